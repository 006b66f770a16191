// A recorded game played back from its replay file reaches the states the recording reached,
// frame for frame, whatever the viewer's keys, pad buttons and control mode, and through the
// pause and the held keys of the recording.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "input/buttons.h"
#include "menus/menu_scene_fixture.h"
#include "persist/replay_files.h"
#include "shell/program.h"
#include "shell/state_digest.h"
#include "world/map/map_files.h"

namespace {

constexpr Tap kSkipLogoAndIntro = {kKeyReturn, 160};
constexpr int32_t kRecordedFrames = 900;
constexpr int32_t kCheckEvery = 100;
constexpr int32_t kPauseAt = 450;
constexpr int kPauseFrames = 40;
constexpr int kArrows[4] = {kKeyUp, kKeyRight, kKeyDown, kKeyLeft};

// The recording's input on the game frame after `frame`: weaving and firing, one bomb.
void scriptedInput(int32_t frame) {
    for (int key : kArrows)
        headlessSetKey(key, false);
    headlessSetKey(kArrows[frame / 60 % 4], true);
    headlessSetKey(kKeyZ, frame % 200 < 150);
    headlessSetKey(kKeyX, frame == 400);
}

}  // namespace

class ReplayPlaybackTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        writeBlankStageMaps();
    }

    // The digest after every kCheckEvery-th game frame; true once all were taken.
    bool noteDigest(std::vector<uint64_t>& digests) {
        const int32_t frame = game.replay.replayFrame;
        const size_t due = static_cast<size_t>(frame / kCheckEvery);
        if (game.play.stage >= 1 && !game.scene.paused && frame % kCheckEvery == 0 &&
            digests.size() + 1 == due)
            digests.push_back(stateDigest());
        return digests.size() == static_cast<size_t>(kRecordedFrames / kCheckEvery);
    }
};

TEST_F(ReplayPlaybackTest, APlayedBackReplayReachesTheRecordedStatesUnderAnyMapping) {
    std::vector<uint64_t> recorded;
    int pauseFramesLeft = -1;
    everyFrame = [&](int) {
        if (game.play.stage < 1 || closedByDriver) return;
        if (noteDigest(recorded)) return headlessCloseWindow();
        const int32_t frame = game.replay.replayFrame;
        // The pause opens for a while with SHOT and an arrow held through it.
        headlessSetKey(kKeyEscape, false);
        if (frame == kPauseAt && pauseFramesLeft < 0) pauseFramesLeft = kPauseFrames;
        if (pauseFramesLeft >= 0) {
            if (pauseFramesLeft == kPauseFrames || pauseFramesLeft == 0)
                headlessSetKey(kKeyEscape, true);
            --pauseFramesLeft;
            if (pauseFramesLeft >= -1) return;
        }
        scriptedInput(frame);
    };
    runWithTaps({kSkipLogoAndIntro, confirm(kKeyReturn), {kKeyReturn, 5000}},
                [] { return runProgram(); });
    ASSERT_EQ(recorded.size(), static_cast<size_t>(kRecordedFrames / kCheckEvery));
    ASSERT_TRUE(writeReplayFile());

    struct Viewer {
        const char* name;
        std::vector<std::pair<const char*, const char*>> optionFiles;
        int menuDown;  // the arrow that moves a menu's cursor down
    };
    const Viewer viewers[] = {
        {"the recording's mapping", {}, kKeyDown},
        // Under SIDE control the arrows follow the turned picture: Left is the menu's down.
        {"SIDE control", {{"Option/screen.dat", "1000"}}, kKeyLeft},
        // SHOT on the pad's sixth button, BOMB on the fifth; Z and X swapped.
        {"SHOT and BOMB moved",
         {{"Option/confPad0.dat", "9"},
          {"Option/confPad1.dat", "8"},
          {"Option/confKey4.dat", "45"},
          {"Option/confKey5.dat", "44"}},
         kKeyDown},
    };
    for (const Viewer& viewer : viewers) {
        SCOPED_TRACE(viewer.name);
        TearDown();
        SetUp();
        for (const auto& [file, text] : viewer.optionFiles)
            writeTextFile(file, text);
        std::vector<uint64_t> played;
        everyFrame = [&](int) {
            if (!closedByDriver && noteDigest(played)) headlessCloseWindow();
        };
        // REPLAY, then the one replay listed.
        runWithTaps({kSkipLogoAndIntro,
                     move(viewer.menuDown),
                     move(viewer.menuDown),
                     confirm(kKeyReturn),
                     {kKeyReturn, 5000}},
                    [] { return runProgram(); });
        EXPECT_EQ(game.play.playMode, 1);
        EXPECT_EQ(played, recorded);
        std::remove("Option/screen.dat");
        for (const auto& [file, text] : viewer.optionFiles)
            std::remove(file);
    }
}
