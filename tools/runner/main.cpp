// korvanth-runner: runs the whole program headless, feeds it timed input through the frame
// hook, saves chosen frames as PNG files, reports how fast the frames went and, when asked,
// the state the run ended in and the state digest along the way.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "mix_recording.h"
#include "pilot/pilot.h"
#include "platform/game_folders.h"
#include "platform/headless.h"
#include "runner_games.h"
#include "runner_options.h"
#include "runner_state.h"
#include "shell/program.h"
#include "shell/required_data.h"
#include "shell/state_digest.h"

namespace {
using Clock = std::chrono::steady_clock;

struct RunProgress {
    const RunnerOptions* options = nullptr;
    size_t nextEvent = 0;
    size_t nextShot = 0;
    size_t nextSpawn = 0;
    int failedShots = 0;
    int stagesCleared = 0;
    StateReport lastState;  // after the last presented frame
    GameRun game;           // the pilot's game or the replay played back
    bool closing = false;   // the window was asked to close
    // When the run began, showed its first frame, and showed the first frame of its game.
    Clock::time_point start, firstFrame, gameStart;
};

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void applyEvent(const ScriptEvent& event) {
    switch (event.action) {
        case ScriptAction::kKeyDown:
            headlessSetKey(event.value, true);
            break;
        case ScriptAction::kKeyUp:
            headlessSetKey(event.value, false);
            break;
        case ScriptAction::kReleaseAllKeys:
            headlessReleaseAllKeys();
            break;
        case ScriptAction::kJoypadBits:
            headlessSetJoypadBits(static_cast<uint32_t>(event.value));
            break;
        case ScriptAction::kCloseWindow:
            headlessCloseWindow();
            break;
    }
}

void applyEventsDue(RunProgress& run, int framesPresented) {
    const auto& script = run.options->script;
    while (run.nextEvent < script.size() && script[run.nextEvent].frame <= framesPresented) {
        applyEvent(script[run.nextEvent++]);
    }
}

bool savePng(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return headlessSavePresentedPng(path.c_str());
}

void placeEnemiesDue(RunProgress& run, int framesPresented) {
    const auto& spawns = run.options->spawns;
    for (; run.nextSpawn < spawns.size() && spawns[run.nextSpawn].frame <= framesPresented;
         ++run.nextSpawn) {
        if (!placeEnemy(spawns[run.nextSpawn]))
            std::fprintf(stderr, "korvanth-runner: no room for the enemy of frame %d\n",
                         spawns[run.nextSpawn].frame);
    }
}

// The state is read here, while the frame is on screen: once the window closes, the loops
// unwind and put the game back to the title.
void recordState(RunProgress& run, int presented) {
    const RunnerOptions& options = *run.options;
    if (stageCompletesThisFrame()) run.stagesCleared += 1;
    // A game the runner plays counts its own frames: the title before it may take longer or
    // shorter, as it does between a recording and its playback.
    const int32_t gameFrame = options.playsGame() ? gameFramePresented(run.game) : 0;
    // Such a game ends only when the runner closes the window, so it needs the digest only from
    // the frame that asked for that on.
    if (!options.statePath.empty()) {
        const bool digest = !options.playsGame() || run.closing;
        run.lastState = captureState(presented, run.stagesCleared, digest);
        run.lastState.livesLost = run.game.livesLost;
        run.lastState.gameFrames = run.game.lastGameFrame;
    }
    const int every = options.digestEvery;
    if (every <= 0) return;
    if (!options.playsGame() && presented % every == 0)
        std::printf("frame %d digest %016" PRIx64 "\n", presented, stateDigest());
    if (gameFrame > 0 && gameFrame % every == 0)
        std::printf("game frame %d digest %016" PRIx64 "\n", gameFrame, stateDigest());
}

bool writeState(const RunProgress& run) {
    const std::string& path = run.options->statePath;
    if (path == "-") {
        writeStateJson(stdout, run.lastState);
        return true;
    }
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) {
        std::fprintf(stderr, "korvanth-runner: could not write %s\n", path.c_str());
        return false;
    }
    writeStateJson(out, run.lastState);
    return std::fclose(out) == 0;
}

// The build's game folder, or the folders an installed game would use.
bool enterFolders(const RunnerOptions& options) {
    if (!options.installed) {
        if (chdir(options.gameDir.c_str()) == 0) return true;
        std::fprintf(stderr, "korvanth-runner: cannot enter the game folder %s\n",
                     options.gameDir.c_str());
        return false;
    }
    char message[2 * kMaxFilePath + 256];
    const FolderSetup setup =
        setUpProgramFolders(kRequiredDataFiles, kRequiredDataFileCount, message, sizeof message);
    if (setup != FolderSetup::kReady) std::fprintf(stderr, "korvanth-runner: %s\n", message);
    return setup != FolderSetup::kNoData;
}

void onFramePresented(int frameIndex, void* user) {
    RunProgress& run = *static_cast<RunProgress*>(user);
    if (frameIndex == 0) run.firstFrame = Clock::now();
    if (!run.game.started) run.gameStart = Clock::now();
    recordState(run, frameIndex + 1);
    const auto& shots = run.options->shots;
    for (; run.nextShot < shots.size() && shots[run.nextShot].frame <= frameIndex; ++run.nextShot) {
        const FrameShot& shot = shots[run.nextShot];
        if (shot.frame == frameIndex && savePng(shot.path)) continue;
        std::fprintf(stderr, "korvanth-runner: could not write %s\n", shot.path.c_str());
        run.failedShots += 1;
    }
    const int presented = frameIndex + 1;
    if (!run.options->wavPath.empty()) keepRealPace(presented);
    applyEventsDue(run, presented);
    placeEnemiesDue(run, presented);
    const RunnerOptions& options = *run.options;
    if (!run.closing) {
        run.closing = (options.playsGame() && stepGameRun(run.game, options)) ||
                      (options.maxFrames > 0 && presented >= options.maxFrames);
        if (run.closing) headlessCloseWindow();
    }
    if (run.closing && !options.recordPath.empty()) takeRecord(run.game);
}

// The game's own frames, timed from its first: the logic's pace without the program's start.
void reportGame(const RunProgress& run, Clock::time_point end, std::FILE* summary) {
    const int32_t played = run.game.lastGameFrame;
    const double seconds = secondsBetween(run.gameStart, end);
    std::fprintf(summary, "korvanth-runner: game: %d game frames in %.3f s, %.1f game frames/s\n",
                 played, seconds, seconds > 0.0 ? played / seconds : 0.0);
}

// The pilot's work beside the frames played, and its record.
bool finishPilotRun(const RunProgress& run, std::FILE* summary) {
    const RunnerOptions& options = *run.options;
    const PilotCounters counters = pilotCounters();
    stopPilot();
    std::fprintf(summary, "korvanth-runner: pilot: %lld decisions, %lld frames rehearsed\n",
                 static_cast<long long>(counters.decisions),
                 static_cast<long long>(counters.rehearsedFrames));
    return options.recordPath.empty() || writeRecord(run.game, options.recordPath);
}
}  // namespace

int main(int argc, char** argv) {
    RunnerOptions options;
    options.gameDir = KORVANTH_GAME_DIR;
    std::string error;
    if (!parseRunnerOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "korvanth-runner: %s\n%s", error.c_str(), runnerUsage());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(runnerUsage(), stdout);
        return 0;
    }
    if (!enterFolders(options)) return 2;
    RunProgress run;
    if (!planGameStart(options, run.game, error)) {
        std::fprintf(stderr, "korvanth-runner: %s\n", error.c_str());
        return 2;
    }

    run.start = Clock::now();
    run.options = &options;
    HeadlessConfig config;
    config.noPixels = options.noPixels;
    enableHeadless(config);
    headlessSetFrameHook(onFramePresented, &run);
    applyEventsDue(run, 0);
    if (!options.wavPath.empty()) startMixRecording(options.maxFrames);

    const int result = runProgram();
    const Clock::time_point end = Clock::now();
    const double seconds = secondsBetween(run.start, end);

    headlessSetFrameHook(nullptr, nullptr);
    const int frames = headlessFramesPresented();
    for (size_t i = run.nextShot; i < options.shots.size(); ++i) {
        std::fprintf(stderr, "korvanth-runner: frame %d was never presented, no %s\n",
                     options.shots[i].frame, options.shots[i].path.c_str());
        run.failedShots += 1;
    }
    // With the state on standard output, the summary moves aside so the JSON stands alone.
    std::FILE* summary = options.statePath == "-" ? stderr : stdout;
    std::fprintf(summary,
                 "korvanth-runner: %d frames in %.3f s, %.1f frames/s, first frame after %.0f ms, "
                 "program result %d\n",
                 frames, seconds, seconds > 0.0 ? frames / seconds : 0.0,
                 frames > 0 ? 1000.0 * secondsBetween(run.start, run.firstFrame) : 0.0, result);
    if (run.game.started) reportGame(run, end, summary);
    const bool stateWritten = options.statePath.empty() || writeState(run);
    const bool pilotDone = !options.pilot || finishPilotRun(run, summary);
    const bool wavWritten = options.wavPath.empty() || writeMixRecording(options.wavPath);
    if (!wavWritten) std::fprintf(stderr, "korvanth-runner: could not write %s\n", options.wavPath.c_str());
    return result == 0 && run.failedShots == 0 && stateWritten && pilotDone && wavWritten ? 0 : 1;
}
