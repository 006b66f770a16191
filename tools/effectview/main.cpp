// effectview: plays the standard explosions headless over a plain ground and saves chosen
// frames as PNG files, to judge how the effects read.
//
//     effectview GAME_DIR OUT_DIR [boss]
#include <cstdio>
#include <cstring>
#include <string>

#include "resources/image_manifest.h"
#include "shell/game_globals.h"
#include "shell/platform/headless.h"
#include "shell/platform/platform.h"
#include "world/effects.h"
#include "world/effects_explosions.h"
#include "world/math/trig_tables.h"
#include "world/random.h"
#include "world/world_draw_images.h"

namespace {

// Where each effect sheet goes in the effect image table.
struct EffectSheetPlace {
    const char* path;
    int8_t row;
    int8_t column;
};
constexpr EffectSheetPlace kPlaces[] = {
    {"data/effect/bak0.png", 0, 0},       {"data/effect/bak1.png", 1, 0},
    {"data/effect/bak2.png", 2, 0},       {"data/effect/bak3.png", 3, 0},
    {"data/effect/boss_death.png", 4, 0}, {"data/effect/bak5.bmp", 5, 0},
    {"data/effect/bak6.bmp", 6, 0},       {"data/effect/bak7.bmp", 7, 0},
    {"data/effect/hibana.png", 9, 0},     {"data/effect/bakkaabe.png", 10, 0},
    {"data/effect/bakkaabe2.png", 11, 0}, {"data/effect/bakkaabe3.png", 12, 0},
    {"data/effect/bak13.bmp", 13, 0},     {"data/effect/bak14.bmp", 14, 0},
    {"data/effect/bak15.bmp", 15, 0},     {"data/effect/bak16.png", 16, 0},
    {"data/effect/bak17.png", 17, 0},     {"data/effect/bak19.png", 19, 0},
    {"data/effect/bak20.png", 20, 0},     {"data/effect/boss_dead1.bmp", 21, 0},
    {"data/effect/biteff.bmp", 25, 0},    {"data/effect/biteff2.bmp", 25, 6},
    {"data/effect/homing_k.png", 26, 0},  {"data/effect/bombthunder.bmp", 27, 0},
    {"data/effect/hiteff_b.bmp", 28, 0},  {"data/effect/hiteff.bmp", 29, 0},
};

std::string gameDir;

void loadEffectSheet(const ImageSheet& sheet, void*) {
    for (const EffectSheetPlace& place : kPlaces) {
        if (std::strcmp(place.path, sheet.path) != 0) continue;
        int32_t* row = worldImages.effectImages[place.row];
        const std::string path = gameDir + "/" + sheet.path;
        if (sheet.count == 1) {
            row[place.column] = loadImage(path.c_str());
        } else {
            loadDividedImage(path.c_str(), sheet.count, sheet.cols, sheet.rows, sheet.cellW,
                             sheet.cellH, row + place.column);
        }
    }
}

// A ground of darker and lighter fields, so additive and blended effects both show.
void drawGround() {
    for (int y = 0; y < 480; y += 40) {
        for (int x = 0; x < 640; x += 40) {
            const bool light = ((x + y) / 40) % 2 == 0;
            drawBox(x, y, x + 40, y + 40, light ? makeColor(86, 96, 70) : makeColor(64, 72, 54), 1);
        }
    }
}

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
}

void runFrames(const std::string& outDir, const char* name, const int* saved, int savedCount) {
    int next = 0;
    for (int frame = 1; next < savedCount; ++frame) {
        setDrawTarget(kBackBuffer);
        drawGround();
        updateEffectLayer(3);
        updateEffectLayer(0);
        updateEffectLayer(1);
        updateEffectLayer(2);
        flipScreen();
        if (frame != saved[next]) continue;
        char file[64];
        std::snprintf(file, sizeof file, "/%s_%03d.png", name, frame);
        headlessSavePresentedPng((outDir + file).c_str());
        ++next;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: effectview GAME_DIR OUT_DIR [boss]\n");
        return 2;
    }
    gameDir = argv[1];
    const std::string outDir = argv[2];
    enableHeadless({});
    if (initLibrary() != 0) return 1;
    setGraphMode(640, 480, 32, 60);
    setTransparentColor(255, 0, 255);
    buildTrigTables();
    seedRandom(1);
    forEachCommonImageSheet(loadEffectSheet, nullptr);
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
