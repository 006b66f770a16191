// The pause picture: the world as it stands, drawn back to front without moving anything.
#include "enemies/enemy_bullet.h"
#include "player/shot_kinds.h"
#include "player/shot_table.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "world/effects/effects.h"
#include "world/draw/hud.h"
#include "world/scoring/items.h"
#include "world/effects/popups.h"
#include "world/effects/wrecks.h"
#include "world/missiles/missiles.h"

namespace {

void drawEffectLayer(int layer) {
    const EffectLayerRange& range = kEffectLayerRanges[layer];
    for (int slot = range.firstSlot; slot <= range.lastSlot; ++slot)
        drawEffect(slot);
}

void drawItems(int first, int end) {
    for (int slot = first; slot < end; ++slot)
        drawItem(slot);
}

}  // namespace

// The same order as the game frame; the enemy layers and the shadow passes join when the
// enemy tables have a draw step of their own that does not advance them.
void drawWorld(int pauseWait) {
    setDrawArea(0, 0, 640, 480);
    drawBackdropLayer(0);
    drawBackdropLayer(1);
    drawMapLayer(0);
    for (const Wreck& wreck : game.fx.wrecks)
        drawWreck(wreck);
    drawItems(0, game.itemTables.lowItemCount);
    drawEffectLayer(3);
    drawMapLayer(2);
    drawEffectLayer(0);
    drawEffectLayer(1);
    drawItems(kLowItemSlots, game.itemTables.highItemCount);
    for (int slot = 0; slot < kShotSlots; ++slot) {
        if (game.ship.shots.state[slot] != kShotFree) drawShot(slot);
    }
    if (game.ship.deathTimer >= 1) drawPlayer();
    drawEffectLayer(2);
    if (game.ship.deathTimer < 1) drawPlayer();
    drawMissiles();
    drawEnemyBullets();
    for (int slot = 0; slot < kPopupSlots; ++slot)
        drawPopup(slot);
    drawShakeBorders();
    drawHud(pauseWait);
}
