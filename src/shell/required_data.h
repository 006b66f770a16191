// The files without which the game does not start: one from each part of the data trees
// (tuning text, pictures, sound effects, music, stage maps), so that a missing or half-copied
// data folder is named at start-up instead of showing up as a silent, empty game.
#pragma once

inline constexpr const char* kRequiredDataFiles[] = {
    "data/balance.txt",
    "data/demo/logo.bmp",
    "data/se/menu/ok.wav",
    "data/music/titl.ogg",
    "data_noenc/map/stage01/map.fmf",
};
inline constexpr int kRequiredDataFileCount =
    static_cast<int>(sizeof kRequiredDataFiles / sizeof kRequiredDataFiles[0]);
