// The game executable: run from the game folder, whatever folder it was started from.
#include <SDL.h>
#include <cstdio>
#include <unistd.h>

#include "shell/program.h"

int main(int, char**) {
    if (char* base = SDL_GetBasePath()) {
        if (chdir(base) != 0) std::fprintf(stderr, "korvanth: cannot enter the game folder %s\n", base);
        SDL_free(base);
    }
    const int result = runProgram();
    return result == 0 ? 0 : 1;
}
