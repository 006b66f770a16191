// Screenshots: one BMP file per press of the SCREEN SHOT input.
#include <cstdint>
#include <cstdio>

#include "shell/game_globals.h"
#include "platform/platform.h"
#include "shell/presentation.h"

namespace {
constexpr int kScreenshotButton = 6;  // SCREEN SHOT in the pad mapping
constexpr int kPadInputs = 16;

bool screenshotPressed() {
    // The mapping comes from an option file, so it is checked before it indexes the counters.
    const int32_t input = game.options.padConfig[kScreenshotButton];
    return input >= 0 && input < kPadInputs && game.input.padHeld[input] == 1;
}
}  // namespace

void takeScreenshot(bool fromFrameTarget) {
    int32_t& number = game.options.screenshotNumber;
    if (game.scene.screenshotBlocked == 1 || !screenshotPressed() || number < 0) return;

    char path[32];
    std::snprintf(path, sizeof path, "ScreenShots/SS%04d.bmp", static_cast<int>(number));
    // The number advances even when the file cannot be written; the last number stops the
    // screenshots instead of overflowing.
    number = number == INT32_MAX ? -1 : number + 1;

    if (fromFrameTarget) {
        setDrawTarget(game.present.rotatedTarget);
        drawVerticalFrame(0, 480, 640);
        saveScreenToFile(0, 0, 480, 640, path);
    } else {
        saveScreenToFile(0, 0, 640, 480, path);
    }
}
