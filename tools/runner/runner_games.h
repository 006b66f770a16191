// Games the runner starts on the title menu itself: one the autoplay pilot plays (--pilot), or
// a replay file played back (--replay). The runner presses the menu keys a player would, keeps
// count of the game, ends the run when the game is over and writes the pilot's record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runner_options.h"

struct GameRun {
    bool started = false;  // a stage of the game has run
    int32_t lastGameFrame = 0;
    int16_t stage = 0;  // the stage being played, and the game frame it began on
    int32_t stageStartFrame = 0;
    int livesLost = 0;
    bool shipWasAlive = true;
    std::vector<uint8_t> record;  // the pilot's record, taken as the run closes
    // A practice game is not recorded by the game: the runner keeps its frame bytes in the
    // layout of a replay file (byte 0 the difficulty, byte n game frame n), and plays such a
    // record back by pressing each byte on the pad as the pilot would.
    std::vector<uint8_t> practiceBytes;
    int32_t lastReplayFrame = 0;
};

// Once inside the game folder: the title-menu taps that start the game, added to the script;
// a replay file is first copied into the replay folder. False with a message when it cannot be.
// A practice record to play back is read here.
bool planGameStart(RunnerOptions& options, GameRun& run, std::string& error);

// Once per presented frame: the menu settings the start chose, the pilot's buttons, the count
// of lives lost; true on the frame the game is over and the run should end.
bool stepGameRun(GameRun& run, const RunnerOptions& options);

// On each frame from the one that asked the window to close: the record as it stands, so the
// record written holds the last frame played.
void takeRecord(GameRun& run);

// The game frame just played, when this presented frame showed one; else 0.
int32_t gameFramePresented(GameRun& run);

// Writes the pilot's record as a replay file; false with a message on stderr.
bool writeRecord(const GameRun& run, const std::string& path);
