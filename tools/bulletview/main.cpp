// bulletview: plays stage 1 headless through a few scenes in which enemy bullets of every shared
// kind are fired or held by test parts (no enemy needed), explosions fling their debris and
// missiles meet the ship's lasers, and saves chosen frames of each as PNG files, to judge how
// bullets, streaks, beams, aiming lines and smoke trails read.
//
//     bulletview GAME_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "gallery.h"
#include "bullet_scenes.h"
#include "input/replay.h"
#include "persist/balance.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "shell/frame_steps.h"
#include "shell/game_frame.h"
#include "shell/game_globals.h"
#include "world/draw/shadow_pass.h"
#include "world/map/stage_load.h"
#include "world/math/random.h"
#include "world/math/trig_tables.h"

namespace {

constexpr int kScrollInFrames = 300;

bool startStageOne() {
    loadBalance();
    createShadowTargets();
    game.play.stage = 1;
    game.play.playMode = 3;
    return loadStage();
}

// Each scene starts from the same stretch of stage 1 with empty tables.
void startScene(const SceneShip& ship) {
    seedRandom(1);
    restartAtCheckpoint();
    for (int frame = 0; frame < kScrollInFrames; ++frame)
        updateScroll();
    game.play.values.weaponKind[0] = 1;  // GREEN
    game.play.values.weaponLevel[0] = 3;
    game.play.values.weaponKind[1] = 2;  // BLUE
    game.play.values.weaponLevel[1] = 3;
    game.ship.playerX = ship.x;
    game.ship.playerY = ship.y;
    game.play.values.bombs = 3;
}

void holdFire() {
    int32_t& held = game.input.gameButtonHeld[kGameShot];
    held = held + 1;
}

void playScene(const BulletScene& scene, const std::string& outDir) {
    startScene(scene.ship);
    size_t next = 0;
    for (int frame = 1; next < std::size(scene.savedFrames) && scene.savedFrames[next] > 0;
         ++frame) {
        game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
        game.ship.blinkTimer = 3;  // counted down to 2: the ship shows and cannot be hurt
        if (scene.ship.fires) holdFire();
        scene.script(frame);
        clearDrawTarget();
        gameFrame();
        flipScreen();
        if (frame != scene.savedFrames[next]) continue;
        char file[64];
        std::snprintf(file, sizeof file, "/%s_%03d.png", scene.name, frame);
        headlessSavePresentedPng((outDir + file).c_str());
        std::printf("%s%s\n", outDir.c_str(), file);
        ++next;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outDir = openGallery(argc, argv, "bulletview GAME_DIR OUT_DIR");
    if (outDir.empty()) return 1;
    if (!startStageOne()) {
        std::fprintf(stderr, "bulletview: stage 1 would not load from the game folder\n");
        return 1;
    }
    for (int i = 0; i < kBulletSceneCount; ++i)
        playScene(kBulletScenes[i], outDir);
    endLibrary();
    return 0;
}
