// Where the game's files lie.
//
// The game names every file by its place in a game folder: "data/se/hit.wav",
// "data_noenc/map/stage01/map.fmf", "Option/screen.dat", "replay/...", "ScreenShots/...".
// The two data trees ("data/", "data_noenc/") are read from the data folder; every other file
// belongs to the player and lives in the user folder. A portable copy (the build's game folder,
// an unpacked archive) is both folders at once. An installed game reads its data from
// <prefix>/share/korvanth and keeps the player's files under $XDG_DATA_HOME/korvanth.
//
// The platform's own file operations (openFile, loadImage, loadDividedImage, loadSound,
// saveScreenToFile) take game paths. Code that opens files itself (std::fopen, streams,
// std::filesystem) first turns its game path into a file path with gameFilePath.
#pragma once

#include <cstddef>

constexpr size_t kMaxFilePath = 4096;

// The file behind a game path; absolute paths pass unchanged. False, with an empty `out`, when
// the result does not fit or the path names a player's file while nothing can be saved: an
// empty path never opens, so a caller that ignores the result only loses that read or write.
bool gameFilePath(const char* gamePath, char* out, size_t size);

// Points gameFilePath at two folders; "" is the current folder (the state at start), a null
// userFolder means that nothing is read from or written to the player's files. False when a
// folder's name is too long to use (that folder then falls back to the current folder for the
// data, to no saving for the user folder).
bool setGameFolders(const char* dataFolder, const char* userFolder);

enum class FolderSetup {
    kReady,     // data found, the player's files have a home
    kNoSaving,  // data found, but the user folder cannot be made: play without saving
    kNoData,    // the data trees are missing or incomplete: the game cannot start
};

struct FolderSearch {
    const char* programFolder;  // the folder of the running program
    const char* installedData;  // the data folder of an installed game, relative to programFolder
    const char* xdgDataHome;    // the environment's values; null or "" when unset
    const char* home;
    const char* const* requiredFiles;  // game paths the data folder must hold
    int requiredCount;
};

// Finds the data beside the program, or else where an installed game keeps it; takes the
// program's folder for the player's files when the data lies beside a writable program,
// otherwise $XDG_DATA_HOME/korvanth (default ~/.local/share/korvanth), which on its first use
// gets the folders the game writes into and a copy of the option files shipped with the data.
// Points gameFilePath at the result. Anything but kReady leaves one line for the player in
// `message`.
FolderSetup setUpGameFolders(const FolderSearch& search, char* message, size_t size);

// setUpGameFolders for the running program: its own folder, the installed layout this build
// was made for, and the environment.
FolderSetup setUpProgramFolders(const char* const* requiredFiles, int requiredCount, char* message,
                                size_t size);

// A problem that stops the game before its window opens: on the terminal and in a message box.
void showStartupError(const char* message);
