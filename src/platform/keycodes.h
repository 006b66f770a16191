// Names of the PC keyboard scan codes the game tests directly (the key state's indices).
#pragma once

constexpr int kKeyEscape = 1;
constexpr int kKeyReturn = 28;
constexpr int kKeyLeftControl = 29;
constexpr int kKeyW = 17;
constexpr int kKeyR = 19;
constexpr int kKeyP = 25;
constexpr int kKeyA = 30;
constexpr int kKeyS = 31;
constexpr int kKeyD = 32;
constexpr int kKeyZ = 44;
constexpr int kKeyX = 45;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;
