// Command line of the headless runner: what to run, what to feed in, what to record.
#pragma once

#include <string>
#include <vector>

#include "input_script.h"
#include "runner_spawns.h"

// A PNG of the picture presented as frame `frame` (counted from 0).
struct FrameShot {
    int frame = 0;
    std::string path;  // absolute, so that entering the game folder does not move it
};

struct RunnerOptions {
    int maxFrames = 0;  // the window is closed once this many frames were presented; 0: no limit
    bool noPixels = false;
    std::string gameDir;
    bool installed = false;  // find the folders as the game does, from where the runner lies
    std::vector<ScriptEvent> script;     // sorted by frame
    std::vector<FrameShot> shots;        // sorted by frame
    std::vector<EnemyPlacement> spawns;  // sorted by frame
    std::string statePath;               // where the state printout goes ("-": stdout); "" none
    int digestEvery = 0;                 // print the state digest every this many frames; 0 never
    std::string wavPath;                 // where the recorded mix goes; "" none
    bool showHelp = false;
    // A game the runner starts on the title menu itself and plays with the pilot, or the replay
    // file it plays back; either ends the run when the game is over.
    bool pilot = false;
    int startStage = 1;  // 1 a new game; above 1 a practice game of that stage
    int lastStage = 0;   // the pilot stops once this stage is cleared; 0: the start stage
    int difficulty = 1;
    // The practice screen's settings for a practice game: the rank setting (the game's rank is
    // ten times it), the bomb stock, and the left and right weapon kinds and levels.
    struct Loadout {
        int rank = 0;
        int bombs = 3;
        int weaponKind[2] = {0, 0};
        int weaponLevel[2] = {0, 0};
    } loadout;
    int stageFrameLimit = 0;  // a stage not ended after this many game frames ends the run
    std::string recordPath;   // the pilot's game written as a replay file; "" none
    std::string replayPath;   // "" none
    bool attract = false;     // wait on the title for the attract demo; the run ends with it

    bool playsGame() const { return pilot || !replayPath.empty() || attract; }
};

// false with a message for the user; options keeps what was parsed so far.
bool parseRunnerOptions(int argc, char** argv, RunnerOptions& options, std::string& error);

const char* runnerUsage();
