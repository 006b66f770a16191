// Reading the keyboard and joypad into hold counters, and the queries game and menus use.
#pragma once

#include <cstdint>

// Once per frame in every scene. Game frames pass (true, true); menus (false, true); the key
// configuration screen (false, false), so the keys being reassigned do not act as directions.
// The game frame's own buttons come from takeGameFrameButtons (replay.h).
void readInput(bool gameFrame, bool useConfiguredKeys);

// Every hold counter to 0 (keys, pad inputs and game buttons), so that an input held while a
// game starts counts from 1 again.
void clearHoldCounters();

// A replay or the demo is playing.
bool isPlayback();

// Reads the devices directly, past the counters and the replay: SHOT (true) or BOMB (false).
bool isButtonDown(bool shot);

// The padConfig entry that means a game direction (kPadLeft..kPadDown) under the CONTROL MODE.
int directionSlot(int gameDirection);

// padHeld[input], or -1 for an input that is not one of the 16.
int32_t padCounter(int input);

// keyHeld[code], or 0 for a code outside 0..255.
int32_t keyCounter(int code);
