// effectview: plays the standard explosions headless over a plain ground and saves chosen
// frames as PNG files, to judge how the effects read.
//
//     effectview GAME_DIR OUT_DIR [boss]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "gallery.h"
#include "resources/images.h"
#include "shell/game_globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/effects/effects.h"
#include "world/effects/effects_explosions.h"
#include "world/math/trig_tables.h"
#include "world/math/random.h"
#include "world/effects/wrecks.h"

namespace {

// A ground of darker and lighter fields, so additive and blended effects both show.
void drawGround() {
    // Squares of 40 pixels tile the 640 by 480 screen. Since x and y step by 40, (x + y) / 40 is
    // column plus row, so its parity alternates like a chessboard: (0,0) is light, (40,0) dark and
    // (40,40) light.
    for (int y = 0; y < 480; y += 40) {
        for (int x = 0; x < 640; x += 40) {
            const bool light = ((x + y) / 40) % 2 == 0;
            drawBox(x, y, x + 40, y + 40, light ? makeColor(86, 96, 70) : makeColor(64, 72, 54), 1);
        }
    }
}

// Everything is spawned before the first frame, so each saved frame shows all these effects at the
// same age.
void spawnStandardSet() {
    explodeLarge(true, false, -170, -120, 2);
    explodeMedium(2, true, false, 40, -140);
    explodeMediumSmall(2, false, 200, -130);
    explodeSmall(2, true, false, -170, 90);
    explodeTiny(0, 120, 2);
    explodePlayer(190, 100);
    crumbleWallLarge(-20, 20);
    spawnEffect(29, 120, 10, 0, 0, 1, 1, 0);
    spawnEffect(9, 240, -20, 256, 1.0, 1, 1, 0);
    spawnWreck(1, -60, 170);
    spawnWreck(6, 90, 180);
}

// Frames count from 1, and the loop ends only once the last entry is saved. So saved must be
// strictly ascending and start at 1 or later: an entry not above the one before it is never
// matched, and the loop never stops.
void runFrames(const std::string& outDir, const char* name, const int* saved, int savedCount) {
    int next = 0;
    for (int frame = 1; next < savedCount; ++frame) {
        setDrawTarget(kBackBuffer);
        drawGround();
        updateWrecks();
        updateEffectLayer(3);
        updateEffectLayer(0);
        updateEffectLayer(1);
        updateEffectLayer(2);
        flipScreen();
        // This check comes after flipScreen, so the saved PNG is the picture just presented.
        if (frame != saved[next]) continue;
        char file[64];
        std::snprintf(file, sizeof file, "/%s_%03d.png", name, frame);
        headlessSavePresentedPng((outDir + file).c_str());
        ++next;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outDir = openGallery(argc, argv, "effectview GAME_DIR OUT_DIR [boss]");
    if (outDir.empty()) return 1;
    // A fixed seed gives each run the same random sequence, so repeated runs can be compared.
    seedRandom(1);
    game.map.scrollSpeed = -1.0;

    if (argc > 3 && std::strcmp(argv[3], "boss") == 0) {
        spawnEffect(4, 0, 0, 0, 0, 2.0, 1, 0);
        const int frames[] = {8, 30, 60, 100, 140};
        runFrames(outDir, "boss", frames, 5);
    } else {
        spawnStandardSet();
        const int frames[] = {3, 8, 16, 26, 40, 56, 80};
        runFrames(outDir, "set", frames, 7);
    }
    endLibrary();
    return 0;
}
