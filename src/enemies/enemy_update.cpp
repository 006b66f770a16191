#include "enemies/enemy_update.h"

#include "enemies/enemy.h"
#include "enemies/enemy_collisions.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_spawn.h"
#include "enemies/kinds/kind_dispatch.h"
#include "enemies/part_lists.h"
#include "enemies/part_update.h"
#include "player/shot_hits.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/draw/world_draw.h"
#include "world/map/map_cells.h"
#include "world/math/visibility.h"

namespace {

constexpr int32_t kCounterWrap = 268435455;
constexpr int16_t kCoveredCooldown = 48;
constexpr int32_t kMusicCueCode = 87;
constexpr int16_t kStageEndCue = 5;

// The music cue that fades the stage tune out once the last stage target has fallen.
void spawnStageEndCue() {
    EnemySpawnBlock block{};
    block.kindCode = kMusicCueCode;
    block.imageIndex = kStageEndCue;
    block.angle = 512;
    spawnEnemyAt(block, 0);
}

void lowerStageTargets() {
    int16_t& remaining = game.enemyTables.stageTargetsRemaining;
    remaining -= 1;
    if (remaining <= 0 && game.map.stageEndCounter == 0) {
        game.map.stageEndCounter = 1;
        spawnStageEndCue();
    }
}

// A stage target counts as gone once freed or in a withdrawing state (5 and above).
void countFallenTarget(Enemy& e) {
    if (e.isStageTarget != 1 || (e.state != 0 && e.state < 5)) return;
    e.isStageTarget = 0;
    lowerStageTargets();
}

// A slot someone else freed since its last frame: it still owes the stage-target count and its
// parts, which would otherwise live on without an owner. The count comes last, since the music
// cue it may spawn can take this very slot.
void releaseFreedSlot(Enemy& e) {
    const bool wasTarget = e.isStageTarget == 1;
    forEachListedPart(e, [&](EnemyPart& p) {
        if (p.owner == e.slotIndex) initPart(p);
    });
    initEnemy(e);
    if (wasTarget) lowerStageTargets();
}

// Parts listed by this enemy that still belong to it; a reused slot is another enemy's.
void updateParts(const Enemy& e, const HurtingShots& shots) {
    forEachListedPart(e, [&](EnemyPart& p) {
        if (p.owner < 0 || p.owner == e.slotIndex) updatePart(p, shots);
    });
}

void advanceTimers(Enemy& e) {
    e.age = (e.age + 1) % kCounterWrap;
    e.fireTimer = (e.fireTimer + 1) % kCounterWrap;
    if (e.fireCooldown >= 1) e.fireCooldown -= 1;
}

// A ground enemy under terrain can neither be hit nor fire.
void testTerrainCover(Enemy& e) {
    if (e.hitClass < 3 || e.ignoreTerrain != 0) return;
    e.hitClass = terrainHit(e.x, e.y) ? 4 : 3;
    if (e.hitClass == 4) {
        e.fireTimer = 0;
        e.fireCooldown = kCoveredCooldown;
    }
}

}  // namespace

void updateEnemy(Enemy& e) {
    HurtingShots shots;
    listHurtingShots(shots);
    updateEnemy(e, shots);
}

void updateEnemy(Enemy& e, const HurtingShots& shots) {
    if (e.state == 0) {
        releaseFreedSlot(e);
        return;
    }
    drawEnemy(e);
    e.prevX = e.x;
    e.prevY = e.y;
    runEnemyKind(e);
    if (isOutsideFieldX(e.x, e.y, e.removeMargin, -1)) e.state = 0;
    updateParts(e, shots);
    advanceTimers(e);
    testTerrainCover(e);
    if (e.state == 2 && e.scalePercent == 100.0) {
        collideWithPlayer(e);
        if (e.state == 2) collideWithPlayerShots(e, shots);
    }
    countFallenTarget(e);
    if (e.killRequest == 1 && e.state == 2) e.state = 3;
}

void updateEnemyLayer(int layer) {
    if (layer < 0 || layer >= kEnemyLayers) return;
    HurtingShots shots;
    listHurtingShots(shots);
    // The fill mark is read anew each step: an enemy spawned into a higher slot of this layer
    // during the walk runs in this frame.
    for (int slot = kEnemyLayerRanges[layer].firstSlot; slot < game.enemyTables.layerCount[layer];
         ++slot) {
        updateEnemy(enemies[slot], shots);
    }
}
