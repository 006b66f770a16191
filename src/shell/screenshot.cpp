// Screenshots: one BMP file per press of the SCREEN SHOT input, never over an existing one.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "input/buttons.h"
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "shell/game_globals.h"
#include "shell/presentation.h"

namespace {
constexpr int kPathSize = 32;

int32_t screenshotCounter() {
    // The mapping comes from an option file, so it is checked before it indexes the counters.
    const int32_t input = game.options.padConfig[kPadScreenShot];
    return input >= 0 && input < kPadInputCount ? game.input.padHeld[input] : 0;
}

// The last number stops the screenshots instead of overflowing.
int32_t numberAfter(int32_t number) {
    return number == INT32_MAX ? -1 : number + 1;
}

// Takes the first number from `number` on whose file does not exist yet (the counter file may
// be lost or older than the folder); false when the numbers ran out. Without a place to save,
// the first number is taken and the save fails as it would anyway.
bool claimFreePath(int32_t& number, char (&path)[kPathSize]) {
    std::error_code error;
    char file[kMaxFilePath];
    while (number >= 0) {
        std::snprintf(path, sizeof path, "ScreenShots/SS%04d.bmp", static_cast<int>(number));
        number = numberAfter(number);
        if (!gameFilePath(path, file, sizeof file) || !std::filesystem::exists(file, error)) {
            return true;
        }
    }
    return false;
}
}  // namespace

void takeScreenshot(bool fromFrameTarget) {
    // The hold counters restart between scenes (the logo and the title), so a press counts only
    // when the input was up at the previous presented frame as well.
    const int32_t counter = screenshotCounter();
    const bool freshPress = counter == 1 && game.present.screenshotInputDown == 0;
    game.present.screenshotInputDown = counter > 0 ? 1 : 0;

    int32_t& number = game.options.screenshotNumber;
    if (game.scene.screenshotBlocked == 1 || !freshPress || number < 0) return;
    // The number advances even when the file cannot be written.
    char path[kPathSize];
    if (!claimFreePath(number, path)) return;

    if (fromFrameTarget) {
        setDrawTarget(game.present.rotatedTarget);
        drawVerticalFrame(0, 480, 640);
        saveScreenToFile(0, 0, 480, 640, path);
    } else {
        saveScreenToFile(0, 0, 640, 480, path);
    }
}
