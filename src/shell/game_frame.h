// One tick of play: every table updated and drawn in one fixed back-to-front order.
#pragma once

// Runs only on unpaused frames of a stage, after updateScreenShake. The order of the steps is
// also the order in which random numbers are drawn, which replays depend on.
void gameFrame();
