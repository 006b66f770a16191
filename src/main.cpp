// The game executable: run from the game folder, whatever folder it was started from.
#include <cstdio>

#include "platform/platform.h"
#include "shell/program.h"

int main(int, char**) {
    if (!enterProgramFolder()) std::fprintf(stderr, "korvanth: cannot enter the game folder\n");
    const int result = runProgram();
    return result == 0 ? 0 : 1;
}
