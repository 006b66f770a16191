// Losing the ship: the hit, the wreck explosions while it is gone, and the restart at the
// checkpoint or the game over when the death counter runs out.
#include "audio/sound.h"
#include "player/player.h"
#include "player/player_sounds.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/effects/effects_explosions.h"
#include "world/math/random.h"
#include "world/map/stage_load.h"

namespace {

// The 193rd frame after the ship was lost brings the checkpoint restart or the game over.
constexpr int32_t kDeathFrames = 192;
constexpr int32_t kHitBlinkFrames = 32;
constexpr int32_t kHitShakeFrames = 16;
constexpr int16_t kWreckBurningFrames = 64;
constexpr int32_t kSmallExplosionPeriod = 8;
constexpr int kSmallExplosionEffect = 2;
constexpr int kSmallExplosionLayer = 2;
constexpr int32_t kTallyStageEnd = 1000;  // the stage-end counter while the tally runs
constexpr int16_t kBombsAfterDeath = 3;
constexpr int32_t kRestartSceneFrame = 8;

// The blink window, a control mode other than normal, or a running tally (stage-end counter at
// 1000 or more) also block the hit, as does a ship already lost.
bool canBeHit() {
    const ShipState& ship = game.ship;
    return ship.playerAlive == 1 && ship.deathTimer == 0 && ship.blinkTimer == 0 &&
           ship.controlMode == 0 && game.map.stageEndCounter < kTallyStageEnd;
}

void dropWeapons() {
    GameValues& values = game.play.values;
    for (int pod = 0; pod < 2; ++pod) {
        // Each pod's kind and level are copied to the saved fields before both are zeroed.
        values.savedWeaponKind[pod] = values.weaponKind[pod];
        values.savedWeaponLevel[pod] = values.weaponLevel[pod];
        values.weaponKind[pod] = 0;
        values.weaponLevel[pod] = 0;
    }
}

int randomOffset() {
    return nextRandom() % 41 - 20;
}

}  // namespace

void hitPlayer() {
    if (!canBeHit()) return;
    ShipState& ship = game.ship;
    GameValues& values = game.play.values;
    game.shake.active = 1;
    game.shake.counter = 0;
    game.shake.duration = kHitShakeFrames;
    ship.blinkTimer = kHitBlinkFrames;
    ship.playerAlive = 0;
    // The timer starts at 1 because 0 means alive to updatePlayerTimers and updateDeathExplosion.
    ship.deathTimer = 1;
    game.map.stageEndCounter = 0;
    explodePlayer(ship.playerX, ship.playerY);
    --values.livesStock;
    dropWeapons();
    values.rank /= 2;
    stopMusic();
    requestEffect(kSoundDeath);
    // The clear count never drops below zero; lifeLostMark records that a loss reduced it.
    if (values.stageClearCount > 0) {
        --values.stageClearCount;
        values.lifeLostMark = 1;
    }
    game.play.smallBonusCount = 0;
    game.play.largeBonusCount = 0;
    values.itemCycle = 0;
}

void updatePlayerTimers() {
    ShipState& ship = game.ship;
    ship.frameStartY = ship.playerY;
    if (ship.blinkTimer > 0) --ship.blinkTimer;
    if (ship.deathTimer == 0) return;
    // After the hit sets 1, each call raises the timer by one; the call that raises it to 193, the
    // 192nd, goes on past this line.
    if (++ship.deathTimer <= kDeathFrames) return;
    // With no lives left the stage loop ends with reason 1, and deathTimer stays positive, so the
    // ship stays down.
    if (game.play.values.livesStock < 1) {
        game.scene.stageLoopEnd = 1;
        game.scene.endReason = 1;
        return;
    }
    ship.deathTimer = 0;
    game.play.values.bombs = kBombsAfterDeath;
    ship.controlMode = 0;
    restartAtCheckpoint();
    // playerAlive is set only after restartAtCheckpoint, so the ship cannot be hit or steered
    // before it is back at the checkpoint.
    ship.playerAlive = 1;
    // A scene frame of 8 is below updatePlayer's 30 quiet frames, so the restarted ship holds
    // still for a while.
    game.scene.sceneFrame = kRestartSceneFrame;
}

void updateDeathExplosion() {
    ShipState& ship = game.ship;
    // Resetting here while alive lets the next death count its wreck frames from zero.
    if (ship.deathTimer < 1) {
        ship.deathExplosionTimer = 0;
        return;
    }
    // From 64 on, the wreck is finished; drawPlayer stops drawing the hull at the same value.
    if (ship.deathExplosionTimer >= kWreckBurningFrames) return;
    // The 64th frame brings a second full ship explosion; before it, a small one appears on every
    // 8th scene frame.
    if (++ship.deathExplosionTimer == kWreckBurningFrames) {
        explodePlayer(ship.playerX, ship.playerY);
    } else if (game.scene.sceneFrame % kSmallExplosionPeriod == 0) {
        const double x = ship.playerX + randomOffset();
        const double y = ship.playerY + randomOffset();
        const int heading = nextRandom() % 1024;
        spawnEffect(kSmallExplosionEffect, x, y, heading, 0.0, 1.0, kSmallExplosionLayer, heading);
    }
}
