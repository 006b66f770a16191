// Replay files: the input record written out whole. Saved replays go to "replay/" named after
// the difficulty and the score; the demonstration replay is "data_noenc/mihon.rpy".
#pragma once

#include <cstdint>
#include <cstdio>

#include "input/replay_state.h"

constexpr int kMaxReplayFiles = 1000;
constexpr int kReplayNameCapacity = 32;  // names of 4..28 characters are listed

// The replay folder's *.rpy files, sorted by name, and whether each can be played (its first
// byte is a difficulty).
struct ReplayList {
    int count;
    char names[kMaxReplayFiles][kReplayNameCapacity];
    uint8_t playable[kMaxReplayFiles];
};
extern ReplayList replayList;

// Rebuilds replayList from "replay/"; returns the count (0 for a missing folder).
int listReplayFiles();

enum class ReplayRead { kLoaded, kUnreadable, kBadDifficulty };

// Reads a replay from an open file into buffer: byte 0 must be a difficulty 0..3 (otherwise
// nothing is changed); bytes past the file read as 0 and bytes past the buffer are ignored.
// length is the number of bytes taken from the file.
ReplayRead readReplayStream(std::FILE* file, uint8_t (&buffer)[kReplayBufferSize], int32_t& length);

// Loads "replay/<name>" or the demonstration replay into the game's record: the buffer, the
// difficulty from byte 0, replayFrame 1 and the end of the record. A refused file changes
// nothing.
ReplayRead readReplayFile(const char* name);
ReplayRead readDemoReplay();

// The name a saved replay gets: "<DIFFICULTY>-<score, 9 digits>pts.rpy", with "-2", "-3", ...
// before ".rpy" when that name is taken, so a saved replay is never overwritten.
bool nextReplayName(int difficulty, int32_t score, char (&name)[kReplayNameCapacity]);

// Writes the whole buffer under nextReplayName; false (noted for the report) when it fails.
bool writeReplayFile();
