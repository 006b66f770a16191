/*
 * Runs one play tick by calling each subsystem's step in a fixed back-to-front order. Because
 * every step draws while it updates, a step's place in the list decides what it covers. Two map
 * flags move pieces of that order: groundMode decides whether map layer 0 goes under or over enemy
 * layers 0 and 1, and layer5OnTop lifts enemy layer 5 above the player. The ship's death timer
 * decides whether the player is drawn below or above the high effects. The effect slots 0..599 are
 * split into four ranges that are drawn at separate depths.
 */
#include "shell/game_frame.h"

#include "player/player.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/platform.h"

namespace {

// Index into soundHandles of the looping shot sound, which is stopped once no shot needs it.
constexpr int kShotLoopSoundSlot = 11;

// The four effect layers by slot range.
enum EffectLayer { kEffectsLow, kEffectsMiddle, kEffectsHigh, kEffectsTop };
// Inclusive first and last slots of each layer. The top range covers 21 slots (579..599), and it
// is still drawn early, below enemy layer 2.
constexpr int kEffectLayerSlots[4][2] = {{0, 192}, {193, 385}, {386, 578}, {579, 599}};

void updateEffects(EffectLayer layer) {
    updateEffectRange(kEffectLayerSlots[layer][0], kEffectLayerSlots[layer][1]);
}

void stopShotLoopSoundWhenUnused(bool shotSoundNeeded) {
    const int handle = game.sound.soundHandles[kShotLoopSoundSlot];
    // The sound is stopped only when the SE volume is non-zero and the sound is actually playing.
    if (!shotSoundNeeded && game.options.seVolume != 0 && isSoundPlaying(handle)) {
        stopSound(handle);
    }
}

}  // namespace

void gameFrame() {
    updatePlayerTimers();
    drawBackdropLayer(0);
    drawBackdropLayer(1);
    // In ground mode the low enemy layers fly over the ground; otherwise under the sky tiles.
    if (game.map.groundMode) drawMapLayer(0);
    updateEnemyLayer(0);
    updateEnemyLayer(1);
    if (!game.map.groundMode) drawMapLayer(0);
    updateWrecks();
    updateLowItems();
    updateEffects(kEffectsTop);
    drawShadowPass(1);
    updateEnemyLayer(2);
    drawMapLayer(2);
    updateEnemyLayer(3);
    drawShadowPass(2);
    updateEffects(kEffectsLow);
    updateEnemyLayer(6);
    updateEnemyLayer(4);
    updateEffects(kEffectsMiddle);
    if (!game.map.layer5OnTop) updateEnemyLayer(5);
    updateHighItems();
    stopShotLoopSoundWhenUnused(updateShots());
    // A deathTimer below 0 satisfies both tests, so the player is drawn here and again above the
    // high effects. A value of 0 draws it only above them, and 1 or more draws it not at all.
    if (game.ship.deathTimer < 0) drawPlayer();
    updateEffects(kEffectsHigh);
    if (game.ship.deathTimer < 1) drawPlayer();
    if (game.map.layer5OnTop) updateEnemyLayer(5);
    updateMissiles();
    updateEnemyBullets();
    updatePopups();
    updatePlayer();
    updateDeathExplosion();
    // In control mode 2 the camera is left where it is.
    if (game.ship.controlMode != 2) updateCamera();
    if (game.ship.playerAlive == 1) updateWeapons();
    updateScroll();
    updatePlayerAnimation();
}
