// The menu scenes the program loops call: title menu, game-over screen, the replay browser and
// the save and load dialogs.
#pragma once

#include <cstdint>

// The scene between games: 1 with a game set up in GameGlobals (stage, difficulty, playMode,
// practice or slot values), 0 when the program must stop or restart the display.
uint8_t runTitleMenu();

// After a game over (false) or a game end (true): stage 0 back to the title, or CONTINUE with
// continueUsed 1 and endReason 3. Returns the last presentFrame result.
uint8_t runGameOverScreen(bool gameEnd);

// The list dialogs; each returns the last presentFrame result. pauseLoadDialog sets cancelled
// false when a slot was read into GameGlobals, replayBrowser when a replay was loaded.
uint8_t pauseSaveDialog();
uint8_t pauseLoadDialog(bool& cancelled);
uint8_t replayBrowser(bool& cancelled);
