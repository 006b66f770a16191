#include "runner_games.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "persist/replay_files.h"
#include "pilot/pilot.h"
#include "platform/keycodes.h"
#include "shell/game_globals.h"

namespace {

namespace fs = std::filesystem;

// The title's timing from a fresh start: the logo is skipped on frame 2 and the main menu
// takes input from frame 170; a chosen item acts 23 frames after its press and the next screen
// takes input from its third frame, so each new screen is given 30 frames.
constexpr int kLogoSkipFrame = 2;
constexpr int kMainMenuFrame = 170;
constexpr int kNextScreenFrames = 30;
constexpr int kTapFrames = 2;  // a press, then a frame released

enum MainItem { kNewGame = 0, kReplayItem = 2, kPracticeItem = 3 };
// On the practice screen the cursor starts on STAGE; two steps up (past RETURN) is START.
constexpr int kPracticeStartStepsUp = 2;

struct TapPlan {
    std::vector<ScriptEvent>& script;
    int frame;

    void tap(int key) {
        script.push_back({frame, ScriptAction::kKeyDown, key});
        script.push_back({frame + 1, ScriptAction::kKeyUp, key});
        frame += kTapFrames;
    }
    void taps(int key, int count) {
        for (int i = 0; i < count; ++i)
            tap(key);
    }
    // Confirms the item under the cursor and waits for the screen it opens.
    void choose() {
        tap(kKeyReturn);
        frame += kNextScreenFrames - kTapFrames;
    }
};

// The row of the replay browser that lists the file, once it is in the replay folder.
bool placeReplay(const std::string& source, int& row, std::string& error) {
    const std::string name = fs::path(source).filename().string();
    std::error_code failed;
    fs::copy_file(source, fs::path("replay") / name, fs::copy_options::overwrite_existing, failed);
    if (failed) {
        error = "cannot copy " + source + " into the replay folder: " + failed.message();
        return false;
    }
    const int count = listReplayFiles();
    for (row = 0; row < count; ++row) {
        if (name == replayList.names[row]) return true;
    }
    error = "the replay browser does not list " + name + " (a name of 4..28 characters, .rpy)";
    return false;
}

// The settings a player would have chosen on earlier visits: the difficulty the difficulty
// screen starts on, and the practice screen's stage and loadout.
void chooseMenuSettings(const RunnerOptions& options) {
    MenuSettings& menu = game.menu;
    const RunnerOptions::Loadout& loadout = options.loadout;
    menu.lastDifficultyCursor = static_cast<int16_t>(options.difficulty);
    menu.practiceStageIndex = static_cast<int16_t>(options.startStage - 1);
    menu.practiceRank = static_cast<int16_t>(loadout.rank);
    menu.practiceBombs = static_cast<int16_t>(loadout.bombs);
    for (int pod = 0; pod < 2; ++pod) {
        menu.practiceWeaponKind[pod] = static_cast<int16_t>(loadout.weaponKind[pod]);
        menu.practiceWeaponLevel[pod] = static_cast<int16_t>(loadout.weaponLevel[pod]);
    }
}

bool shipAlive() {
    return game.ship.playerAlive == 1 && game.ship.deathTimer == 0;
}

bool gameOver(const GameRun& run, const RunnerOptions& options) {
    const uint8_t scene = game.scene.activeScene;
    if (options.attract) return scene == kSceneTitle;
    if (scene != kSceneStage || game.scene.endReason != 0) return true;
    if (options.pilot) {
        const int32_t inStage = game.replay.replayFrame - run.stageStartFrame;
        return game.play.lastClearedStage >= options.lastStage ||
               (options.stageFrameLimit > 0 && inStage >= options.stageFrameLimit);
    }
    // A replay's last frame is the one after this: its record ends there.
    return game.replay.replayFrame >= game.replay.recordEnd - 2;
}

}  // namespace

void takeRecord(GameRun& run) {
    const ReplayState& replay = game.replay;
    const int32_t length = std::min(replay.replayFrame + 1, kReplayBufferSize);
    run.record.assign(replay.replayBuffer, replay.replayBuffer + length);
}

bool planGameStart(RunnerOptions& options, std::string& error) {
    if (!options.playsGame()) return true;
    int row = 0;
    if (!options.replayPath.empty() && !placeReplay(options.replayPath, row, error)) return false;
    TapPlan plan{options.script, kLogoSkipFrame};
    plan.tap(kKeyReturn);
    plan.frame = kMainMenuFrame;
    if (options.attract) {
        // The title starts the demo by itself once left alone.
    } else if (!options.replayPath.empty()) {
        plan.taps(kKeyDown, kReplayItem);
        plan.choose();
        plan.taps(kKeyDown, row);
        plan.choose();
    } else if (options.startStage == 1) {
        plan.choose();  // NEW GAME
        plan.choose();  // the difficulty, under the cursor
    } else {
        plan.taps(kKeyDown, kPracticeItem);
        plan.choose();
        plan.choose();  // the difficulty
        plan.taps(kKeyUp, kPracticeStartStepsUp);
        plan.choose();  // START
    }
    const auto byFrame = [](const ScriptEvent& a, const ScriptEvent& b) {
        return a.frame < b.frame;
    };
    std::stable_sort(options.script.begin(), options.script.end(), byFrame);
    if (options.pilot) startPilot();
    return true;
}

bool stepGameRun(GameRun& run, const RunnerOptions& options) {
    if (!run.started) {
        if (game.scene.activeScene == kSceneTitle) chooseMenuSettings(options);
        run.started = game.scene.activeScene == kSceneStage && game.play.stage >= 1;
    }
    if (options.pilot) pilotFrameByte();
    if (!run.started) return false;
    if (game.play.stage != run.stage) {
        run.stage = game.play.stage;
        run.stageStartFrame = game.replay.replayFrame;
    }
    const bool alive = shipAlive();
    if (run.shipWasAlive && !alive) run.livesLost += 1;
    run.shipWasAlive = alive;
    return gameOver(run, options);
}

int32_t gameFramePresented(GameRun& run) {
    const int32_t frame = game.replay.replayFrame;
    const bool shown = game.scene.activeScene == kSceneStage && game.play.stage >= 1 &&
                       game.scene.paused == 0 && frame != run.lastGameFrame;
    if (!shown) return 0;
    run.lastGameFrame = frame;
    return frame;
}

bool writeRecord(const GameRun& run, const std::string& path) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool written = out != nullptr && std::fwrite(run.record.data(), 1, run.record.size(),
                                                       out) == run.record.size();
    if (out != nullptr && std::fclose(out) != 0) return false;
    if (!written || run.record.empty())
        std::fprintf(stderr, "korvanth-runner: could not write the record to %s\n", path.c_str());
    return written && !run.record.empty();
}
