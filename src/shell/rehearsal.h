// Trying game frames out ahead of time, for a player that looks ahead (the pilot): the caller
// copies the state (state_tables.h), rehearses a few frames with the inputs it weighs, looks at
// the outcome and restores the copy. Only in headless mode.
#pragma once

// Runs, unseen and unheard (headlessSetRehearsing), what the stage loop runs between two
// presented game frames: the end of the frame just presented, the devices read (set them
// first: headlessSetJoypadBits), and the next game frame. False, with no game frame run, when
// the stage would not go on: it was completed or left, or the game ended.
bool rehearseGameFrame();
