// korvanth-demogen: records the demonstration replay. It plays a new game on NORMAL headless
// with a scripted input (weaving across the field while firing, a bomb now and then) until
// the demo would end, and writes the input record as the replay file. The record is made by
// the game of this build, so the demo always plays back in step with it.
//
// usage: korvanth-demogen GAME_FOLDER OUTPUT
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "input/replay_state.h"
#include "persist/atomic_write.h"
#include "platform/headless.h"
#include "platform/keycodes.h"
#include "shell/game_globals.h"
#include "shell/program.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTitleFrameLimit = 2000;
// The demo shows at most the first three stages, and this stand-in run one minute of them:
// the file holds just the recorded frames, and the demo ends where its record ends.
constexpr int kLastDemoStage = 3;
constexpr int32_t kMaxRecordedFrames = 60 * 60;
constexpr int kPhaseFrames = 75;
// The weave: one pair of arrows (or none) per phase, cycling. Each direction is held as long
// as its opposite, straight and diagonal alike, so the ship weaves about where it started.
constexpr int kWeave[][2] = {{kKeyUp, 0},        {kKeyRight, 0},        {kKeyDown, 0},
                             {kKeyLeft, 0},      {kKeyUp, kKeyRight},   {kKeyDown, kKeyLeft},
                             {kKeyUp, kKeyLeft}, {kKeyDown, kKeyRight}, {0, 0}};
constexpr int kWeavePhases = sizeof kWeave / sizeof kWeave[0];
constexpr int kBombEvery = 1800;

struct Recording {
    int presented = 0;
    bool inGame = false;
    bool done = false;
    int32_t length = 0;  // bytes of the record: the difficulty and the frames played
    uint8_t record[kReplayBufferSize];
};
Recording recording;

void releaseArrows() {
    for (int key : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyX})
        headlessSetKey(key, false);
}

// Enter every tenth frame at the title: NEW GAME, then NORMAL.
void stepTitle(int frame) {
    headlessSetKey(kKeyReturn, frame % 10 == 0);
}

void stepGame() {
    const int32_t gameFrame = game.replay.replayFrame;
    releaseArrows();
    headlessSetKey(kKeyZ, true);
    const int* pair = kWeave[(gameFrame / kPhaseFrames) % kWeavePhases];
    for (int i = 0; i < 2; ++i)
        if (pair[i] != 0) headlessSetKey(pair[i], true);
    if (gameFrame % kBombEvery == kBombEvery - 1) headlessSetKey(kKeyX, true);
}

void onFrame(int frame, void*) {
    Recording& r = recording;
    ++r.presented;
    if (r.done) return;
    const bool stageRunning = game.play.stage >= 1;
    if (!r.inGame && stageRunning) {
        r.inGame = true;
        headlessSetKey(kKeyReturn, false);
    }
    if (r.inGame) {
        // The game has ended (back at the title, or past the demo's last stage): keep the
        // record as it stands.
        const bool over = !stageRunning || game.scene.endReason != 0 ||
                          game.play.stage > kLastDemoStage ||
                          game.replay.replayFrame >= kMaxRecordedFrames;
        if (over) {
            std::memcpy(r.record, game.replay.replayBuffer, sizeof r.record);
            r.length = game.replay.replayFrame;
            r.done = true;
            headlessCloseWindow();
            return;
        }
        stepGame();
    } else if (frame < kTitleFrameLimit) {
        stepTitle(frame);
    } else {
        headlessCloseWindow();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvanth-demogen GAME_FOLDER OUTPUT\n");
        return 2;
    }
    const fs::path output = fs::absolute(argv[2]);
    fs::path scratch;
    if (!enterScratchFolder("korvanth_demogen", argv[1], scratch)) {
        std::fprintf(stderr, "korvanth-demogen: cannot prepare a scratch game folder\n");
        return 1;
    }
    enableHeadless(HeadlessConfig{.noPixels = true});
    headlessSetFrameHook(onFrame, nullptr);
    runProgram();
    headlessSetFrameHook(nullptr, nullptr);
    disableHeadless();

    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    if (!recording.done || recording.record[0] != 1) {
        std::fprintf(stderr, "korvanth-demogen: no game was recorded\n");
        return 1;
    }
    if (!writeFileAtomically(output.c_str(), recording.record,
                             static_cast<size_t>(recording.length))) {
        return 1;
    }
    std::printf("korvanth-demogen: %d frames presented, demo written to %s\n", recording.presented,
                output.c_str());
    return 0;
}
