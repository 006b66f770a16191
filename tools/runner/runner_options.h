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
    std::vector<ScriptEvent> script;  // sorted by frame
    std::vector<FrameShot> shots;     // sorted by frame
    std::vector<EnemyPlacement> spawns;  // sorted by frame
    std::string statePath;            // where the state printout goes ("-": stdout); "" none
    int digestEvery = 0;              // print the state digest every this many frames; 0 never
    std::string wavPath;              // where the recorded mix goes; "" none
    bool showHelp = false;
};

// false with a message for the user; options keeps what was parsed so far.
bool parseRunnerOptions(int argc, char** argv, RunnerOptions& options, std::string& error);

const char* runnerUsage();
