// Stand-in until the stage map is built: no map is loaded yet, so every stage loads.
#include "shell/game_globals.h"
#include "shell/resets.h"
#include "shell/stage_entry.h"
#include "world/stage_load.h"

bool loadStage() {
    enterStageState();
    return true;
}

void restartAtCheckpoint() {
    resetEntityTables();
    game.ship.cameraY = -320.0;
    game.ship.playerX = -160.0;
    game.ship.playerY = 0.0;
    game.ship.playerAlive = 1;
}
