// The game executable. It finds its data beside itself (a portable copy) or where it was
// installed, and keeps the player's files beside itself when it can, per user otherwise.
#include <cstdio>
#include <cstring>

#include "platform/game_folders.h"
#include "shell/program.h"
#include "shell/required_data.h"

namespace {

constexpr const char* kUsage =
    "usage: korvanth [--help | --version]  (plays the game; it takes no other arguments)\n";

// Both answers are one line and open no window; any other argument is a mistake.
int answerCommandLine(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("korvanth %s\n", KORVANTH_VERSION);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return answerCommandLine(argc, argv);
    char message[2 * kMaxFilePath + 256];
    switch (
        setUpProgramFolders(kRequiredDataFiles, kRequiredDataFileCount, message, sizeof message)) {
        case FolderSetup::kNoData:
            showStartupError(message);
            return 1;
        case FolderSetup::kNoSaving:
            std::fprintf(stderr, "korvanth: %s\n", message);
            break;
        case FolderSetup::kReady:
            break;
    }
    return runProgram() == 0 ? 0 : 1;
}
