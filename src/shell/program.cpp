#include "shell/program.h"

int runProgram() { return 0; }
