#include "walker_sheets.h"

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_spawn.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/draw/shadow_pass.h"
#include "world/math/visibility.h"
#include "picture_file.h"

namespace {

constexpr int kGroundLayer = 4;
constexpr int kCell = 32;
// Frames walked before the first picture (past the pause at the start), and between pictures.
constexpr int kWalkIn = 60;
constexpr int kBetweenPictures = 6;
constexpr int kPictures = 4;

struct WalkerView {
    int32_t kindCode;
    int kind;
    double startX;
};
constexpr WalkerView kWalkerViews[] = {{170, 10, 200.0}, {171, 11, 240.0}};

// Plain ground with the map's cell lines, which scroll as the map does.
void drawGrid() {
    drawBox(0, 0, 640, 480, makeColor(70, 84, 64), 1);
    const uint32_t line = makeColor(86, 102, 78);
    const int first = static_cast<int>(-game.map.scrollX) / kCell;
    for (int column = first; column <= first + 21; ++column) {
        const int x = toScreenX(column * kCell - 320.0 + game.map.scrollX);
        drawBox(x, 0, x + 1, 480, line, 1);
    }
    for (int y = 0; y < 480; y += kCell)
        drawBox(0, y, 640, y + 1, line, 1);
}

// One frame of the walker's layer drawn over the ground, then the map scrolls on.
void walkOneFrame() {
    drawGrid();
    drawShadowPass(1);
    updateEnemyLayer(kGroundLayer);
    game.map.scrollX += game.map.scrollSpeed;
}

bool walkAndPicture(const WalkerView& view, const std::string& outDir) {
    resetAllEnemies();
    resetEnemyLayerCounts();
    resetAllParts();
    game.map.scrollX = 0.0;
    EnemySpawnBlock block{};
    block.kindCode = view.kindCode;
    block.x = view.startX;
    block.angle = 512;  // toward the player's end of the field
    spawnEnemyAt(block, 0);
    for (int frame = 0; frame < kWalkIn; ++frame)
        walkOneFrame();
    for (int picture = 1; picture <= kPictures; ++picture) {
        for (int frame = 0; frame < kBetweenPictures; ++frame) {
            clearDrawTarget();
            walkOneFrame();
            flipScreen();
        }
        const std::string path =
            outDir + "/walker" + std::to_string(view.kind) + "_step" + std::to_string(picture) +
            ".png";
        if (!savePresentedPicture(path)) return false;
    }
    return true;
}

}  // namespace

bool saveWalkerSheets(const std::string& outDir) {
    loadSharedEnemyImages(1);  // the walkers of stages 1 to 6
    const double scrollSpeed = game.map.scrollSpeed;
    game.map.scrollSpeed = -1.0;
    bool ok = true;
    for (const WalkerView& view : kWalkerViews)
        ok = walkAndPicture(view, outDir) && ok;
    game.map.scrollSpeed = scrollSpeed;
    resetAllEnemies();
    resetEnemyLayerCounts();
    resetAllParts();
    return ok;
}
