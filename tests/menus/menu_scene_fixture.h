// Test fixture for the menu scenes: a started headless platform in a fresh game folder, and a
// driver that plays a list of key taps into a scene, one tap and then a wait of some frames.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "persist/save_slots.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/temp_game_folder.h"

// A key down for one frame, then `wait` frames without a tap. A menu item acts 23 frames after
// the confirm and a new screen takes input from its third frame, so confirms wait 30 frames;
// cursor moves wait 3 so that the key is seen released between taps.
struct Tap {
    int key;
    int wait;
    bool keepHeld = false;  // the key stays down for the rest of the run
};
constexpr int kMoveWait = 3;
constexpr int kConfirmWait = 30;

class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        enableHeadless(HeadlessConfig{.noPixels = true});
        headlessReleaseAllKeys();
        headlessSetJoypadBits(0);
        setWindowMode(1);
        ASSERT_EQ(initLibrary(), 0);
    }
    void TearDown() override {
        headlessSetFrameHook(nullptr, nullptr);
        headlessReleaseAllKeys();
        headlessSetJoypadBits(0);
        endLibrary();
        disableHeadless();
    }

    // Runs the scene while the taps are played in; after the last one the scene has
    // `framesAfter` frames to end by itself, then the window is closed on it.
    template <typename Scene>
    auto runWithTaps(std::vector<Tap> taps, Scene scene, int framesAfter = 60) {
        taps_ = std::move(taps);
        next_ = 0;
        wait_ = 2;  // a scene takes input from its third frame
        framesAfter_ = framesAfter;
        frames = 0;
        closedByDriver = false;
        headlessSetFrameHook(&onFrame, this);
        auto result = scene();
        headlessSetFrameHook(nullptr, nullptr);
        headlessReleaseAllKeys();
        return result;
    }

    // Called after each frame, before the next tap is considered.
    std::function<void(int frame)> everyFrame;
    int frames = 0;
    bool closedByDriver = false;  // the scene ran on past the taps and was closed
    TempGameFolder folder;

private:
    static void onFrame(int, void* user) {
        auto* self = static_cast<MenuSceneTest*>(user);
        ++self->frames;
        if (self->tapped_ >= 0) headlessSetKey(self->tapped_, false);
        self->tapped_ = -1;
        if (self->everyFrame) self->everyFrame(self->frames);
        if (self->wait_ > 0) {
            --self->wait_;
            return;
        }
        if (self->next_ < self->taps_.size()) {
            const Tap& tap = self->taps_[self->next_++];
            headlessSetKey(tap.key, true);
            if (!tap.keepHeld) self->tapped_ = tap.key;
            self->wait_ = tap.wait;
            return;
        }
        if (self->framesAfter_-- <= 0) {
            self->closedByDriver = true;
            headlessCloseWindow();
        }
    }

    std::vector<Tap> taps_;
    size_t next_ = 0;
    int wait_ = 0;
    int tapped_ = -1;
    int framesAfter_ = 0;
};

inline std::vector<Tap> operator+(std::vector<Tap> a, const std::vector<Tap>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A slot file as the game writes it.
inline void writeSlotFile(int slot, const SaveSlotRecord& record) {
    char path[32];
    std::snprintf(path, sizeof path, "Option/sav/save%02d.dat", slot);
    char text[kSlotTextCapacity];
    const int length = formatSaveSlotText(record, text, sizeof text);
    writeTextFile(path, std::string(text, length));
}

inline Tap move(int key) {
    return {key, kMoveWait};
}
inline Tap confirm(int key) {
    return {key, kConfirmWait};
}
