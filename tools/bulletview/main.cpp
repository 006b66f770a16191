// bulletview: plays stage 1 headless while enemy bullets and missiles are fired straight into
// their tables (no enemy needed), the ship holding its fire with lasers on both pods, and saves
// chosen frames as PNG files, to judge how bullets, trails, beam bands and missiles read and
// how the ship's shots and beams meet the missiles.
//
//     bulletview GAME_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "enemies/enemy_bullet.h"
#include "input/buttons.h"
#include "persist/balance.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/images.h"
#include "shell/frame_steps.h"
#include "shell/game_frame.h"
#include "shell/game_globals.h"
#include "world/draw/shadow_pass.h"
#include "world/map/stage_load.h"
#include "world/math/angles.h"
#include "world/math/random.h"
#include "world/math/trig_tables.h"
#include "world/missiles/missiles.h"

namespace {

constexpr int kScrollInFrames = 300;
constexpr int kSavedFrames[] = {20, 45, 70, 100, 140};
constexpr int kTrailRow = 1;  // the streak images of the trailed shots
constexpr int kBandImage = 1;

bool startStage() {
    enableHeadless({});
    if (initLibrary() != 0 || setGraphMode(640, 480, 32, 60) != 0) return false;
    setTransparentColor(255, 0, 255);
    buildTrigTables();
    loadBalance();
    seedRandom(1);
    loadCommonImages();
    createShadowTargets();
    game.play.stage = 1;
    game.play.playMode = 3;
    if (!loadStage()) return false;
    restartAtCheckpoint();
    for (int frame = 0; frame < kScrollInFrames; ++frame)
        updateScroll();
    game.play.values.weaponKind[0] = 1;  // GREEN
    game.play.values.weaponLevel[0] = 3;
    game.play.values.weaponKind[1] = 2;  // BLUE
    game.play.values.weaponLevel[1] = 3;
    game.ship.playerX = -200.0;
    return true;
}

// A ring of one pellet kind around a point, and aimed shots at the ship from the right.
void fireVolleys(int frame) {
    const double aim = aimAngle(250.0, 0.0, game.ship.playerX, game.ship.playerY);
    if (frame % 10 == 0) fireBullet(13, 250.0, -60.0 + frame % 40 * 3, 2.0, aim, 0);
    if (frame % 24 != 1) return;
    const int32_t kinds[] = {4, 5, 6, 12, 0};
    const int32_t kind = kinds[frame / 24 % 5];
    for (int i = 0; i < 16; ++i)
        fireBullet(kind, 120.0, -120.0 + frame % 3 * 120, 1.2, i * 64.0 + frame, 0);
}

void launchMissiles(int frame) {
    if (frame % 30 == 5) spawnMissile(kStraightMissile, 330.0, -160.0 + frame % 90 * 3, 512);
    if (frame % 45 == 10) spawnMissile(kHomingMissile, 300.0, 200.0, kAimAtPlayer);
}

// A pellet dressed with the streak of a trailed shot, and one showing a beam's band: the
// drawing of both, before their own kinds exist.
EnemyBullet* streak = nullptr;
EnemyBullet* band = nullptr;

void dressShowcaseBullets(int frame) {
    if (frame == 1) {
        streak = fireBullet(4, 300.0, 150.0, 3.0, 512.0, 64);
        band = fireBullet(4, 290.0, -150.0, 0.0, 512.0, 0);
    }
    if (streak != nullptr && streak->state == 2) {
        streak->trailRow = kTrailRow;
        updateBulletTrail(8, *streak, 220, 16);
    }
    if (band != nullptr && band->state == 2) {
        band->hitsPlayer = 0;
        band->markImage = kBandImage;
        band->markWidth = 16;
        band->blendParam = 255;
        band->drawAngle = 512;
        band->markX = band->x - 400.0;
        band->markY = band->y;
    }
}

void holdFire() {
    int32_t& held = game.input.padHeld[game.options.padConfig[kPadShot]];
    held = held + 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bulletview GAME_DIR OUT_DIR\n");
        return 2;
    }
    const std::string outDir = std::filesystem::absolute(argv[2]).string();
    std::filesystem::create_directories(outDir);
    std::filesystem::current_path(argv[1]);
    if (!startStage()) {
        std::fprintf(stderr, "bulletview: the game folder or the headless platform failed\n");
        return 1;
    }
    size_t next = 0;
    for (int frame = 1; next < std::size(kSavedFrames); ++frame) {
        game.scene.sceneFrame = advanceFrameCounter(game.scene.sceneFrame);
        game.ship.blinkTimer = 3;  // counted down to 2: the ship shows and cannot be hurt
        holdFire();
        fireVolleys(frame);
        launchMissiles(frame);
        clearDrawTarget();
        gameFrame();
        dressShowcaseBullets(frame);
        flipScreen();
        if (frame != kSavedFrames[next]) continue;
        char file[32];
        std::snprintf(file, sizeof file, "/bullets_%03d.png", frame);
        headlessSavePresentedPng((outDir + file).c_str());
        std::printf("%s%s\n", outDir.c_str(), file);
        ++next;
    }
    endLibrary();
    return 0;
}
