// enemyview: sets up the shared enemy kinds with their parts and lays them out on contact sheets
// over a plain ground, one PNG file per sheet: the small kinds with every variant, the large
// kinds, the late stages' builds and the falling wrecks. Every second enemy is lit by a hit, and
// each enemy's hit circles are dotted over it, to judge how the kinds read side by side and
// whether their circles cover their pictures. Then the walkers are pictured mid-step.
//
//     enemyview GAME_DIR OUT_DIR
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "gallery.h"
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_spawn.h"
#include "persist/balance.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/draw/shadow_pass.h"
#include "world/math/local_offset.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"
#include "picture_file.h"
#include "walker_sheets.h"

namespace {

constexpr int32_t kFirstLayer2Code = 64;  // layer 2 takes kind = code - 64
constexpr int32_t kWreckCode = 1022;      // layer 6, kind 22
constexpr int kSettleFrames = 3;          // parts set themselves up and attach in these

// One enemy on a sheet: its kind code, the map variant it is spawned with, its heading, and an
// image to show after its set-up (-1 keeps the one it chose).
struct Exhibit {
    int32_t code;
    int16_t variant;
    int32_t heading;
    int16_t image;
};

constexpr Exhibit kind(int32_t k, int16_t variant = 0, int16_t image = -1) {
    return {kFirstLayer2Code + k, variant, 512, image};
}

constexpr Exhibit wreckOf(int32_t k) {
    return {kWreckCode, static_cast<int16_t>(k), 512, -1};
}

struct Sheet {
    const char* name;
    bool lateSet;
    int columns, rows;
    std::span<const Exhibit> exhibits;
};

// The fighters, the hunters, the heavy and small fighters at rest and opened up, the medal box,
// both emplacements, the tracked vehicle's six variants and the wheeled vehicle's three sizes.
constexpr Exhibit kSmallKinds[] = {
    kind(0),        kind(8),    kind(9),    kind(12),    kind(15),    kind(15, 0, 5), kind(14),
    kind(14, 0, 5), kind(2),    kind(4),    kind(4, 1),  kind(1, 0),  kind(1, 1),     kind(1, 2),
    kind(1, 3),     kind(1, 4), kind(1, 5), kind(13, 0), kind(13, 1), kind(13, 2),
};

constexpr Exhibit kLargeKinds[] = {kind(3), kind(5), kind(6), kind(7)};

constexpr Exhibit kLateKinds[] = {kind(5), kind(7), kind(13), kind(13, 2)};

constexpr Exhibit kWrecks[] = {wreckOf(0), wreckOf(3), wreckOf(5),
                               wreckOf(8), wreckOf(9), wreckOf(12)};

constexpr Sheet kSheets[] = {
    {"small_kinds", false, 5, 4, kSmallKinds},
    {"large_kinds", false, 2, 2, kLargeKinds},
    {"wrecks", false, 3, 2, kWrecks},
    {"late_kinds", true, 2, 2, kLateKinds},
};

void drawGround() {
    drawBox(0, 0, 640, 480, makeColor(70, 84, 64), 1);
}

// The enemy's own circles as rings of dots.
void dotHitCircles(const Enemy& e) {
    const uint32_t colour = makeColor(255, 240, 64);
    for (int i = 0; i < kEnemyHitCircles && e.hitRadius[i] >= 0; ++i) {
        const double cx = offsetX(e.x, e.hitOffsetX[i], e.hitOffsetY[i], e.drawAngle);
        const double cy = offsetY(e.y, e.hitOffsetX[i], e.hitOffsetY[i], e.drawAngle);
        for (int a = 0; a < kAngleUnits; a += 32) {
            const int x = toScreenX(cx + cosTable[a] * e.hitRadius[i]);
            const int y = toScreenY(cy + sinTable[a] * e.hitRadius[i]);
            drawBox(x, y, x + 2, y + 2, colour, 1);
        }
    }
}

Enemy* spawnExhibit(const Exhibit& x) {
    EnemySpawnBlock block{};
    block.kindCode = x.code;
    block.imageIndex = x.variant;
    block.angle = x.heading;
    return spawnEnemyAt(block, 0);
}

// Each exhibit set up in the middle of its cell, held still, lit by a hit on every second one.
std::vector<Enemy*> setUpSheet(const Sheet& sheet) {
    std::vector<Enemy*> shown;
    for (const Exhibit& x : sheet.exhibits)
        shown.push_back(spawnExhibit(x));
    for (int layer = 0; layer < kEnemyLayers; ++layer)
        updateEnemyLayer(layer);
    const double cellWidth = 640.0 / sheet.columns;
    const double cellHeight = 480.0 / sheet.rows;
    for (size_t i = 0; i < shown.size(); ++i) {
        Enemy* e = shown[i];
        const int column = static_cast<int>(i) % sheet.columns;
        const int row = static_cast<int>(i) / sheet.columns;
        if (e == nullptr || e->state < 2) {
            std::printf("%s cell %d, %d: kind code %d did not set up\n", sheet.name, column, row,
                        sheet.exhibits[i].code);
            if (e != nullptr) e->state = 0;
            shown[i] = nullptr;
            continue;
        }
        e->x = -320.0 + cellWidth * (column + 0.5);
        e->y = -240.0 + cellHeight * (row + 0.5);
        e->removeMargin = -1;
        if (sheet.exhibits[i].image >= 0) e->imageIndex = sheet.exhibits[i].image;
        e->hitFlash = i % 2 == 1 ? 144 : 0;
        std::printf("%s cell %d, %d: kind %d variant %d\n", sheet.name, column, row, e->kind,
                    sheet.exhibits[i].variant);
    }
    return shown;
}

// A few frames with every enemy put back in its cell before it draws, so the parts settle.
void holdStill(const std::vector<Enemy*>& shown) {
    std::vector<std::pair<double, double>> places;
    for (const Enemy* e : shown)
        places.emplace_back(e ? e->x : 0.0, e ? e->y : 0.0);
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        drawGround();
        drawShadowPass(1);
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == nullptr) continue;
            shown[i]->x = places[i].first;
            shown[i]->y = places[i].second;
            shown[i]->speed = 0.0;
        }
        for (int layer = 0; layer < kEnemyLayers; ++layer)
            updateEnemyLayer(layer);
        if (frame + 1 < kSettleFrames) flipScreen();
    }
    for (const Enemy* e : shown)
        if (e != nullptr) dotHitCircles(*e);
    flipScreen();
}

bool saveSheet(const Sheet& sheet, const std::string& outDir) {
    resetAllEnemies();
    resetEnemyLayerCounts();
    resetAllParts();
    loadSharedEnemyImages(sheet.lateSet ? 7 : 1);
    holdStill(setUpSheet(sheet));
    return savePresentedPicture(outDir + "/" + sheet.name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outDir = openGallery(argc, argv, "enemyview GAME_DIR OUT_DIR");
    if (outDir.empty()) return 1;
    loadBalance();
    createShadowTargets();
    game.play.stage = 1;
    game.scene.sceneFrame = 1;  // enemies hold their fire in a scene's first frames
    game.map.groundMode = 1;
    game.map.scrollSpeed = 0.0;
    game.ship.playerX = -400.0;  // out of the way, below the picture

    bool ok = true;
    for (const Sheet& sheet : kSheets)
        ok = saveSheet(sheet, outDir) && ok;
    ok = saveWalkerSheets(outDir) && ok;
    releaseEnemyImages();
    releaseShadowTargets();
    releaseCommonImages();
    endLibrary();
    return ok ? 0 : 1;
}
