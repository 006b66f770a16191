// enemyview: sets up every shared enemy kind that has its routine, lays them out in a grid over
// a plain ground with their parts, shadows and a hit flash on every second one, and saves the
// frame as a PNG file, to judge how they read side by side; then pictures the walkers mid-step.
//
//     enemyview GAME_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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
#include "world/math/trig_tables.h"
#include "walker_sheets.h"

namespace {

constexpr int kSharedKinds = 24;
constexpr int32_t kFirstLayer2Code = 64;  // layer 2 takes kind = code - 64
constexpr int kColumns = 4;
constexpr int kRows = 3;

void drawGround() {
    drawBox(0, 0, 640, 480, makeColor(70, 84, 64), 1);
}

// Every shared kind set up once; those that reached their active state and show an image.
std::vector<Enemy*> setUpSharedKinds() {
    std::vector<Enemy*> spawned;
    for (int kind = 0; kind < kSharedKinds; ++kind) {
        EnemySpawnBlock block{};
        block.kindCode = kFirstLayer2Code + kind;
        spawned.push_back(spawnEnemyAt(block, 0));
    }
    updateEnemyLayer(2);
    std::vector<Enemy*> shown;
    for (Enemy* e : spawned) {
        if (e == nullptr) continue;
        if (e->state >= 2 && e->imageIndex >= 0) {
            shown.push_back(e);
        } else {
            e->state = 0;
        }
    }
    return shown;
}

// Cells of 160 x 160 pixels; each enemy stands still in the middle of its cell as its set-up
// turned it, every second one lit by a hit.
void layOut(const std::vector<Enemy*>& shown) {
    for (size_t i = 0; i < shown.size() && i < kColumns * kRows; ++i) {
        Enemy& e = *shown[i];
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        e.x = -320.0 + 160.0 * column + 80.0;
        e.y = -240.0 + 160.0 * row + 80.0;
        e.speed = 0.0;
        e.removeMargin = -1;
        e.hitFlash = i % 2 == 1 ? 144 : 0;
        std::printf("cell %d, %d: kind %d\n", column, row, e.kind);
    }
}

bool saveSheet(const std::string& outDir) {
    const std::vector<Enemy*> shown = setUpSharedKinds();
    layOut(shown);
    for (int frame = 0; frame < 2; ++frame) {
        drawGround();
        drawShadowPass(1);
        updateEnemyLayer(2);
        for (Enemy* e : shown)
            e->speed = 0.0;
        if (frame == 0) flipScreen();
    }
    flipScreen();
    const std::string path = outDir + "/shared_kinds.png";
    if (!headlessSavePresentedPng(path.c_str())) {
        std::fprintf(stderr, "enemyview: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s: %zu kinds\n", path.c_str(), shown.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: enemyview GAME_DIR OUT_DIR\n");
        return 2;
    }
    const std::string outDir = std::filesystem::absolute(argv[2]).string();
    std::filesystem::create_directories(outDir);
    std::filesystem::current_path(argv[1]);

    enableHeadless(HeadlessConfig{});
    if (initLibrary() != 0) return 1;
    setGraphMode(640, 480, 32, 60);
    setTransparentColor(255, 0, 255);
    buildTrigTables();
    loadBalance();
    loadCommonImages();
    createShadowTargets();
    game.play.stage = 1;
    game.scene.sceneFrame = 1;  // enemies hold their fire in a scene's first frames
    game.map.groundMode = 1;
    game.map.scrollSpeed = 0.0;
    game.ship.playerX = -400.0;  // out of the way, below the picture
    loadSharedEnemyImages(1);
    resetAllEnemies();
    resetEnemyLayerCounts();
    resetAllParts();

    const bool ok = saveSheet(outDir) && saveWalkerSheets(outDir);
    releaseEnemyImages();
    releaseShadowTargets();
    releaseCommonImages();
    endLibrary();
    return ok ? 0 : 1;
}
