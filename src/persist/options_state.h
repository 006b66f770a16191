// Player options kept in the option files: display, control mode, volumes, key and pad mapping.
#pragma once

#include <cstdint>

struct Options {
    uint8_t windowed = 0;
    uint8_t largeScreen = 1;      // 1024 x 768 instead of 640 x 480
    int16_t aspectRatio = 0;      // 0 "4:3", 1 "16:10", 2 "16:9"
    uint8_t verticalScreen = 1;   // SCREEN MODE: 1 VERTICAL, 0 SIDE
    uint8_t verticalControl = 1;  // CONTROL MODE: 1 VERTICAL, 0 SIDE
    // Percent. A game with no volume files starts at the level the game folder ships with.
    int16_t seVolume = 50;
    int16_t musicVolume = 50;
    // LEFT, UP, RIGHT, DOWN, SHOT, BOMB, SCREEN SHOT, RESET, PAUSE
    int32_t keyConfig[9] = {30, 17, 32, 31, 44, 45, 25, 19, 29};
    // LEFT, UP, RIGHT, DOWN, SHOT, BOMB, SCREEN SHOT, PAUSE
    int32_t padConfig[8] = {1, 3, 2, 0, 4, 5, 10, 7};
    int32_t screenshotNumber = 0;  // number of the next screenshot file
};
