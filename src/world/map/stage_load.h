// Entering a stage: loading its map and resources, and restarting at a checkpoint.
#pragma once

// Loads the stage in game.play.stage (1..11) and runs enterStageState. false when a map file
// is missing or damaged, after one line on standard error naming the file.
bool loadStage();

// Puts the map at the current restart position: entity tables reset, camera centred, the ship
// at (-160, 0). Runs after every loadStage and after a death that leaves lives.
void restartAtCheckpoint();
