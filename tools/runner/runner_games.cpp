#include "runner_games.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "input/replay.h"
#include "persist/replay_files.h"
#include "pilot/pilot.h"
#include "platform/headless.h"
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

bool practiceGame(const RunnerOptions& options) {
    return options.startStage > 1;
}

bool practicePlayback(const RunnerOptions& options) {
    return !options.replayPath.empty() && practiceGame(options);
}

// A practice record: the difficulty in byte 0, which the playback chooses on the menu.
bool readPracticeRecord(RunnerOptions& options, GameRun& run, std::string& error) {
    std::FILE* in = std::fopen(options.replayPath.c_str(), "rb");
    run.practiceBytes.assign(kReplayBufferSize, 0);
    const size_t length =
        in != nullptr ? std::fread(run.practiceBytes.data(), 1, run.practiceBytes.size(), in) : 0;
    if (in != nullptr) std::fclose(in);
    run.practiceBytes.resize(length);
    if (length < 2 || run.practiceBytes[0] > 3) {
        error = "cannot read a practice record (the difficulty, then a byte a game frame) from " +
                options.replayPath;
        return false;
    }
    options.difficulty = run.practiceBytes[0];
    return true;
}

bool inStage() {
    return game.scene.activeScene == kSceneStage && game.play.stage >= 1;
}

// After each presented frame of the pilot's practice game: the byte of the game frame just
// played, read back from the game buttons it drove.
void keepPracticeByte(GameRun& run) {
    const int32_t frame = game.replay.replayFrame;
    if (frame == run.lastReplayFrame) return;
    run.lastReplayFrame = frame;
    const int32_t played = frame - 1;
    if (played < 1 || played >= kReplayBufferSize) return;
    uint8_t byte = 0;
    for (int bit = 0; bit < kGameButtonCount; ++bit) {
        if (gameButtonCounter(bit) > 0) byte |= static_cast<uint8_t>(1u << bit);
    }
    if (run.practiceBytes.size() <= static_cast<size_t>(played))
        run.practiceBytes.resize(static_cast<size_t>(played) + 1, 0);
    run.practiceBytes[static_cast<size_t>(played)] = byte;
}

// Before each game frame of a practice record's playback: its byte, pressed on the pad.
void pressRecordedByte(const GameRun& run) {
    const int32_t frame = game.replay.replayFrame;
    const bool recorded = inStage() && frame >= 1 &&
                          static_cast<size_t>(frame) < run.practiceBytes.size();
    headlessSetJoypadBits(
        padBitsForFrameByte(recorded ? run.practiceBytes[static_cast<size_t>(frame)] : 0));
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
    const int32_t recordEnd = practicePlayback(options)
                                  ? static_cast<int32_t>(run.practiceBytes.size())
                                  : game.replay.recordEnd;
    return game.replay.replayFrame >= recordEnd - 2;
}

}  // namespace

void takeRecord(GameRun& run) {
    const ReplayState& replay = game.replay;
    const int32_t length = std::min(replay.replayFrame + 1, kReplayBufferSize);
    if (run.practiceBytes.empty()) {
        run.record.assign(replay.replayBuffer, replay.replayBuffer + length);
    } else {
        keepPracticeByte(run);  // the frames played after the run began to close
        run.record = run.practiceBytes;
        run.record.resize(static_cast<size_t>(length), 0);
    }
}

bool planGameStart(RunnerOptions& options, GameRun& run, std::string& error) {
    if (!options.playsGame()) return true;
    int row = 0;
    if (practicePlayback(options)) {
        if (!readPracticeRecord(options, run, error)) return false;
    } else if (!options.replayPath.empty() && !placeReplay(options.replayPath, row, error)) {
        return false;
    }
    if (options.pilot && practiceGame(options)) {
        run.practiceBytes.reserve(kReplayBufferSize);
        run.practiceBytes.assign(1, static_cast<uint8_t>(options.difficulty));
    }
    TapPlan plan{options.script, kLogoSkipFrame};
    plan.tap(kKeyReturn);
    plan.frame = kMainMenuFrame;
    if (options.attract) {
        // The title starts the demo by itself once left alone.
    } else if (!options.replayPath.empty() && !practiceGame(options)) {
        plan.taps(kKeyDown, kReplayItem);
        plan.choose();
        plan.taps(kKeyDown, row);
        plan.choose();
    } else if (!practiceGame(options)) {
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
        run.started = inStage();
    }
    if (options.pilot && practiceGame(options)) keepPracticeByte(run);
    if (options.pilot) pilotFrameByte();
    if (practicePlayback(options)) pressRecordedByte(run);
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
    const bool shown = inStage() && game.scene.paused == 0 && frame != run.lastGameFrame;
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
