// The menu scenes the program loops call: title menu, game-over screen, save and load dialogs,
// and the cursor rule every menu shares.
#pragma once

#include <cstdint>

// The scene between games: 1 with a game set up in GameGlobals (stage, difficulty, playMode,
// practice or slot values), 0 when the program must stop or restart the display.
uint8_t runTitleMenu();

// After a game over (false) or a game end (true): stage 0 back to the title, or CONTINUE with
// continueUsed 1 and endReason 3. Returns the last presentFrame result.
uint8_t runGameOverScreen(bool gameEnd);

// The pause menu's dialogs; each returns the last presentFrame result. pauseLoadDialog sets
// cancelled false when a slot was read into GameGlobals.
uint8_t pauseSaveDialog();
uint8_t pauseLoadDialog(bool& cancelled);

// The cursor after this frame's "up" / "down" press or repeat, wrapping within first..count-1.
int16_t menuCursor(int16_t cursor, int16_t first, int16_t count);
