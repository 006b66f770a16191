// korvanth-runner: runs the whole program headless, feeds it timed input through the frame
// hook, saves chosen frames as PNG files and reports how fast the frames went.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "runner_options.h"
#include "platform/game_folders.h"
#include "platform/headless.h"
#include "shell/program.h"
#include "shell/required_data.h"

namespace {
struct RunProgress {
    const RunnerOptions* options = nullptr;
    size_t nextEvent = 0;
    size_t nextShot = 0;
    int failedShots = 0;
};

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
    const auto& shots = run.options->shots;
    for (; run.nextShot < shots.size() && shots[run.nextShot].frame <= frameIndex; ++run.nextShot) {
        const FrameShot& shot = shots[run.nextShot];
        if (shot.frame == frameIndex && savePng(shot.path)) continue;
        std::fprintf(stderr, "korvanth-runner: could not write %s\n", shot.path.c_str());
        run.failedShots += 1;
    }
    const int presented = frameIndex + 1;
    applyEventsDue(run, presented);
    if (run.options->maxFrames > 0 && presented >= run.options->maxFrames) headlessCloseWindow();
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
    run.options = &options;
    HeadlessConfig config;
    config.noPixels = options.noPixels;
    enableHeadless(config);
    headlessSetFrameHook(onFramePresented, &run);
    applyEventsDue(run, 0);

    const auto start = std::chrono::steady_clock::now();
    const int result = runProgram();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    headlessSetFrameHook(nullptr, nullptr);
    const int frames = headlessFramesPresented();
    for (size_t i = run.nextShot; i < options.shots.size(); ++i) {
        std::fprintf(stderr, "korvanth-runner: frame %d was never presented, no %s\n",
                     options.shots[i].frame, options.shots[i].path.c_str());
        run.failedShots += 1;
    }
    std::printf("korvanth-runner: %d frames in %.3f s, %.1f frames/s, program result %d\n", frames,
                seconds, seconds > 0.0 ? frames / seconds : 0.0, result);
    return result == 0 && run.failedShots == 0 ? 0 : 1;
}
