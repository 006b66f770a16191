// The game-state side of every stage entry, run by loadStage once the stage has loaded.
#pragma once

// Stage 1 starts the replay record (in recorded play) and seeds the random generator with 1;
// a normal game raises the highest stage reached; stageStartReset takes the snapshot; the
// continue and retry marks are cleared.
void enterStageState();
