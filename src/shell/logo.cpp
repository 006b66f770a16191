/*
 * Shows the logo, turned a quarter turn, under a black overlay. The overlay fades out over 32
 * frames, stays clear until frame 128, and then fades back in. Pressing shot, bomb, Escape or
 * Return before frame 128 jumps straight to the fade. The function returns 1 when the logo runs to
 * its end and 0 when presentFrame asks the scene to end.
 */
#include <algorithm>
#include <numbers>

#include "audio/sound.h"
#include "input/buttons.h"
#include "input/input.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "shell/presentation.h"
#include "shell/scene_loops.h"

namespace {

constexpr int32_t kSkipUntil = 128;  // the logo can be skipped while it fades in and shows
constexpr int32_t kFadeInFrames = 32;

bool skipPressed() {
    const Options& o = game.options;
    return keyCounter(kKeyEscape) == 1 || keyCounter(kKeyReturn) == 1 ||
           padCounter(o.padConfig[kPadShot]) == 1 || padCounter(o.padConfig[kPadBomb]) == 1;
}

// Opacity of the black overlay at logo frame t: fading in, clear, then fading out.
int32_t overlayAlpha(int32_t t) {
    // t = 0 gives min(256, 255) = 255, and t = 31 gives 8.
    if (t < kFadeInFrames) return std::min((kFadeInFrames - t) * 8, 255);
    if (t <= kSkipUntil) return 0;
    // t = 129 gives 8, and t = 160 gives 256, which ends the loop in showLogo.
    return t * 8 - 1024;
}

}  // namespace

uint8_t showLogo() {
    game.scene.sceneFrame = 0;
    game.scene.screenFade = 0;
    const int logo = loadImage("data/demo/logo.bmp");
    bool presented = true;
    for (;;) {
        readInput(false, true);
        if (game.scene.sceneFrame < kSkipUntil && skipPressed()) game.scene.sceneFrame = kSkipUntil;
        const int32_t alpha = overlayAlpha(game.scene.sceneFrame);
        // The test comes before drawing, so the last frame shown is t = 159 with an alpha of 248.
        if (game.scene.sceneFrame > kSkipUntil && alpha >= 255) break;  // faded out

        drawImageRotated(320, 240, 1.0, std::numbers::pi / 2, logo, 1, 0);
        setBlendMode(kBlendAlpha, alpha);
        drawBox(0, 0, 640, 480, makeColor(0, 0, 0), 1);
        setBlendMode(kBlendOpaque, 0);
        updateSounds();
        presented = presentFrame();
        if (!presented) break;
        game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
    }
    releaseHandle(logo);
    game.scene.screenFade = 255;
    return presented ? 1 : 0;
}
