// The pause picture: the world as it stands, drawn back to front without moving anything.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_lists.h"
#include "player/shot_kinds.h"
#include "player/shot_table.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "world/draw/world_draw.h"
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

// What drawing writes back into a record: whether it was on screen, and its fading flash.
struct DrawMarks {
    uint8_t onScreen;
    int16_t hitFlash;
};

// Drawing an enemy marks it and its parts on screen and fades their hit flashes; hit tests and
// the next game frame read both, so the still picture puts them back as it found them.
void drawEnemyStill(Enemy& e) {
    EnemyPart* parts[kEnemyPartList + kEnemyExtraPartList];
    DrawMarks partMarks[kEnemyPartList + kEnemyExtraPartList];
    int listed = 0;
    forEachListedPart(e, [&](EnemyPart& part) {
        parts[listed] = &part;
        partMarks[listed] = {part.onScreen, part.hitFlash};
        ++listed;
    });
    const DrawMarks own{e.onScreen, e.hitFlash};
    drawEnemy(e);
    e.onScreen = own.onScreen;
    e.hitFlash = own.hitFlash;
    for (int i = 0; i < listed; ++i) {
        parts[i]->onScreen = partMarks[i].onScreen;
        parts[i]->hitFlash = partMarks[i].hitFlash;
    }
}

void drawEnemyLayer(int layer) {
    const int first = kEnemyLayerRanges[layer].firstSlot;
    for (int slot = first; slot < game.enemyTables.layerCount[layer]; ++slot) {
        if (enemies[slot].state >= 2) drawEnemyStill(enemies[slot]);
    }
}

// The second pass eases its opacity toward the ground's or the sky's each time it is drawn.
void drawShadowPassStill(int pass) {
    const int16_t opacity = game.map.secondShadowAlpha;
    drawShadowPass(pass);
    game.map.secondShadowAlpha = opacity;
}

}  // namespace

// The same order as the game frame.
void drawWorld(int pauseWait) {
    const MapState& map = game.map;
    setDrawArea(0, 0, 640, 480);
    drawBackdropLayer(0);
    drawBackdropLayer(1);
    if (map.groundMode) drawMapLayer(0);
    drawEnemyLayer(0);
    drawEnemyLayer(1);
    if (!map.groundMode) drawMapLayer(0);
    for (const Wreck& wreck : game.fx.wrecks)
        drawWreck(wreck);
    drawItems(0, game.itemTables.lowItemCount);
    drawEffectLayer(3);
    drawShadowPassStill(1);
    drawEnemyLayer(2);
    drawMapLayer(2);
    drawEnemyLayer(3);
    drawShadowPassStill(2);
    drawEffectLayer(0);
    drawEnemyLayer(6);
    drawEnemyLayer(4);
    drawEffectLayer(1);
    if (!map.layer5OnTop) drawEnemyLayer(5);
    drawItems(kLowItemSlots, game.itemTables.highItemCount);
    for (int slot = 0; slot < kShotSlots; ++slot) {
        if (game.ship.shots.state[slot] != kShotFree) drawShot(slot);
    }
    if (game.ship.deathTimer >= 1) drawPlayer();
    drawEffectLayer(2);
    if (game.ship.deathTimer < 1) drawPlayer();
    if (map.layer5OnTop) drawEnemyLayer(5);
    drawMissiles();
    drawEnemyBullets();
    for (int slot = 0; slot < kPopupSlots; ++slot)
        drawPopup(slot);
    drawShakeBorders();
    drawHud(pauseWait);
}
