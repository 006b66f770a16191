// The autoplay pilot: a player that decides the buttons of each game frame by looking ahead.
// It copies the whole game state, rehearses a handful of inputs for a short while each, keeps
// the one that survives longest and plays best, and puts the state back exactly. It reads only
// the game state and gives only the frame byte (pressed on the pad), so every run it plays is a
// valid replay, and the same start gives the same run. Headless mode only.
#pragma once

#include <cstdint>

// Makes the pilot's copy of the game state; call before play (no allocation during play).
void startPilot();
void stopPilot();

// While a frame is shown (the headless frame hook): the frame byte the next game frame plays,
// pressed on the pad. Nothing is pressed while the ship cannot be steered (outside a stage,
// launching, lost, flown out at the stage end), so no menu sees a press of the pilot's.
uint8_t pilotFrameByte();

// Work done so far, for speed figures: decisions taken and game frames rehearsed.
struct PilotCounters {
    int64_t decisions = 0;
    int64_t rehearsedFrames = 0;
};
PilotCounters pilotCounters();
