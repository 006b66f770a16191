// Frames rehearsed on a copy of the game state leave no trace: a run that stops at every frame
// to try other inputs ahead and restores the copy plays exactly as the run that never looked.
#include "shell/rehearsal.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_spawn.h"
#include "input/buttons.h"
#include "input/replay.h"
#include "platform/headless.h"
#include "shell/game_globals.h"
#include "shell/program.h"
#include "shell/resets.h"
#include "shell/state_digest.h"
#include "shell/state_tables.h"
#include "shell/temp_game_folder.h"
#include "world/map/map_files.h"
#include "world/math/random.h"

namespace {

constexpr int kSpawnFrame = 240;
constexpr int kLastFrame = 620;
constexpr int kLookAhead = 12;
// Tried ahead: fire while steering every way, and bombs.
constexpr uint8_t kTried[] = {0x12, 0x19, 0x34, 0x16, 0x30, 0x00};

struct PlayedRun {
    bool rehearse = false;
    std::vector<uint64_t> digests;
    std::vector<uint8_t> copy;
    int rehearsalsThatPlayed = 0;  // rehearsals that moved the state on
    int restoresThatDiffered = 0;
    int livesAtEnd = 0;
};

void spawn(int32_t code, double x, double y, int32_t angle, int16_t image) {
    EnemySpawnBlock block{};
    block.kindCode = code;
    block.x = x;
    block.y = y;
    block.angle = angle;
    block.imageIndex = image;
    spawnEnemyAt(block, 0);
}

void rehearseAhead(PlayedRun& run, int frame) {
    const uint64_t before = stateDigest();
    copyGameState(run.copy.data());
    for (int ahead = 0; ahead < kLookAhead; ++ahead) {
        const uint8_t byte = kTried[(frame + ahead) % sizeof kTried];
        headlessSetJoypadBits(padBitsForFrameByte(byte));
        if (!rehearseGameFrame()) break;
    }
    if (stateDigest() != before) run.rehearsalsThatPlayed += 1;
    restoreGameState(run.copy.data());
    headlessSetJoypadBits(0);
    if (stateDigest() != before) run.restoresThatDiffered += 1;
}

// Stage 1 from the title (NEW GAME, NORMAL); from frame 240 three diving fighters and a
// carrier, the gun held and the ship weaving until the window closes after frame 620.
PlayedRun play(bool rehearse) {
    TempGameFolder folder;
    resetGameState();
    resetEntityTables();
    randomState = RandomState{};
    enableHeadless(HeadlessConfig{.noPixels = true});
    writeBlankStageMaps();
    headlessReleaseAllKeys();
    headlessSetJoypadBits(0);
    PlayedRun run;
    run.rehearse = rehearse;
    run.copy.resize(gameStateBytes());
    headlessSetFrameHook(
        [](int frame, void* user) {
            PlayedRun& r = *static_cast<PlayedRun*>(user);
            const bool inStage = game.scene.activeScene == kSceneStage && game.play.stage >= 1;
            if (r.rehearse && inStage && frame >= kSpawnFrame) rehearseAhead(r, frame);
            r.digests.push_back(stateDigest());
            headlessSetKey(kKeyReturn, frame == 2 || frame == 170 || frame == 200);
            if (frame == kSpawnFrame) {
                spawn(64, 300, -150, 512, 2);
                spawn(64, 300, 150, 512, 2);
                spawn(64, 300, 0, 512, 3);
                spawn(67, 200, 0, 0, 0);
            }
            headlessSetKey(kKeyZ, frame >= kSpawnFrame);
            headlessSetKey(kKeyUp, frame >= kSpawnFrame && frame / 40 % 2 == 0);
            headlessSetKey(kKeyDown, frame >= kSpawnFrame && frame / 40 % 2 == 1);
            if (frame == kLastFrame) headlessCloseWindow();
            r.livesAtEnd = game.play.values.livesStock;
        },
        &run);
    runProgram();
    headlessSetFrameHook(nullptr, nullptr);
    headlessReleaseAllKeys();
    disableHeadless();
    return run;
}

TEST(Rehearsal, FramesTriedAheadAndRestoredLeaveThePlayAsItWas) {
    const PlayedRun plain = play(false);
    const PlayedRun looking = play(true);
    ASSERT_EQ(plain.digests.size(), looking.digests.size());
    for (size_t frame = 0; frame < plain.digests.size(); ++frame)
        ASSERT_EQ(plain.digests[frame], looking.digests[frame]) << "frame " << frame;
    EXPECT_GT(looking.rehearsalsThatPlayed, kLastFrame - kSpawnFrame - 10);
    EXPECT_EQ(looking.restoresThatDiffered, 0);
    // The fighters' fire reached the ship: losing it was rehearsed and restored too.
    EXPECT_LT(plain.livesAtEnd, 3);
}

}  // namespace
