// The runner's state printout: the game state after a presented frame, as one JSON object.
#pragma once

#include <cstdint>
#include <cstdio>

struct StateReport {
    int frames = 0;  // frames presented so far
    const char* scene = "logo";
    int stage = 0;
    int difficulty = 0;
    int64_t score = 0;
    int64_t hiScore = 0;  // the record of the game's difficulty
    int lives = 0;
    int bombs = 0;
    double shipX = 0.0, shipY = 0.0;  // world coordinates
    int screenX = 0, screenY = 0;     // pixels of the upright 480 x 640 picture, without shake
    int weaponKind[2] = {}, weaponLevel[2] = {};
    int rank = 0;
    int checkpoint = 0;
    int enemies = 0, parts = 0, bullets = 0, missiles = 0;  // live records
    int stagesCleared = 0;                                  // stages cleared in this run
    int livesLost = 0;   // ships lost in the game the runner plays (--pilot, --replay, --attract)
    int gameFrames = 0;  // game frames of that game presented
    uint64_t digest = 0;
};

// Reads the state as it is now, after `framesPresented` frames; the digest (which hashes
// megabytes) only when asked.
StateReport captureState(int framesPresented, int stagesCleared, bool withDigest);

// True on the frame that completes a stage of 1..10 (the ending is not counted); call it once
// per presented frame.
bool stageCompletesThisFrame();

// One line of JSON (see README.md, "State printout").
void writeStateJson(std::FILE* out, const StateReport& report);
