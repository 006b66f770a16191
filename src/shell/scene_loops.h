// The nested loops of the program below runProgram: display-pass state, logo, title/game loop,
// stage loop and the per-frame loop of a stage.
#pragma once

#include <cstdint>

// At each display pass: tables built, counters, handles and scene fields to their start values.
void initProgramState();

// The start-up logo; 1 when it ended normally, 0 when the program must stop.
uint8_t showLogo();

// Logo once, then title menu and game, until keepRunning falls to 0.
void runTitleGameLoop();

// One game: stage entries until stage is 0.
void runStageLoop();

// The frames of one stage entry, until stageLoopEnd is set or keepRunning falls to 0.
void runStageFrames();
