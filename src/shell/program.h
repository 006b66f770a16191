// The whole life of the program: options, window, display passes and the scene loops.
#pragma once

// 0 after a normal end, -1 when the platform could not start, 1 when a stage map is missing
// or damaged.
int runProgram();
