// The state digest follows play: the same run gives the same digest every time, a run played
// differently a different one, and the scene name follows the loops.
#include "shell/state_digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/buttons.h"
#include "platform/headless.h"
#include "shell/program.h"
#include "shell/resets.h"
#include "shell/temp_game_folder.h"
#include "world/map/map_files.h"
#include "world/math/random.h"

namespace {

struct Sample {
    uint64_t digest;
    std::string scene;
};

// The frames of one headless run: logo skipped, stage 1 started through the title menu (NEW
// GAME, NORMAL), `key` held from frame 260 to 290, window closed at frame 320. Returns a sample
// per frame.
std::vector<Sample> runWithKey(int key) {
    TempGameFolder folder;
    // The tables as a fresh program has them; the stage entry resets them, the title does not.
    resetGameState();
    resetEntityTables();
    randomState = RandomState{};
    enableHeadless(HeadlessConfig{.noPixels = true});
    writeBlankStageMaps();
    headlessReleaseAllKeys();
    struct Run {
        int key;
        std::vector<Sample> samples;
    } run{key, {}};
    headlessSetFrameHook(
        [](int frame, void* user) {
            Run& r = *static_cast<Run*>(user);
            r.samples.push_back({stateDigest(), sceneName()});
            headlessSetKey(kKeyReturn, frame == 2 || frame == 170 || frame == 200);
            if (r.key != 0) headlessSetKey(r.key, frame >= 460 && frame < 490);
            if (frame == 520) headlessCloseWindow();
        },
        &run);
    runProgram();
    headlessSetFrameHook(nullptr, nullptr);
    headlessReleaseAllKeys();
    disableHeadless();
    return run.samples;
}

TEST(StateDigest, RepeatsWithThePlayAndPartsWhereThePlayParts) {
    const std::vector<Sample> first = runWithKey(kKeyUp);
    const std::vector<Sample> again = runWithKey(kKeyUp);
    const std::vector<Sample> other = runWithKey(kKeyDown);
    ASSERT_EQ(first.size(), again.size());
    ASSERT_EQ(first.size(), other.size());
    ASSERT_EQ(first.back().scene, "stage");

    int firstDifference = -1;
    for (size_t frame = 0; frame < first.size(); ++frame) {
        EXPECT_EQ(first[frame].digest, again[frame].digest) << "frame " << frame;
        if (firstDifference < 0 && first[frame].digest != other[frame].digest)
            firstDifference = static_cast<int>(frame);
    }
    // The keys differ from frame 461 on; the ship answers once the carrier has launched it.
    EXPECT_GE(firstDifference, 461);
    EXPECT_NE(first.back().digest, other.back().digest);
}

TEST(StateDigest, SceneNamesFollowTheLoops) {
    const std::vector<Sample> samples = runWithKey(0);
    std::vector<std::string> scenes;
    for (const Sample& s : samples) {
        if (scenes.empty() || scenes.back() != s.scene) scenes.push_back(s.scene);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"logo", "title", "loading", "stage"}));
}

}  // namespace
