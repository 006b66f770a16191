/*
 * Carries out the shared rules that stage handlers rely on. Bullets get their speed and velocity
 * at launch, and bosses get one frame routed by state. Children, generators, hit circles and part
 * tables are set up through guarded reads. Most helpers work on the global game state: game.map
 * for scroll, loops and cell codes, game.play for stage and rank, and game.stageShared for terrain
 * footprints and boss slots. makeTerrainSolid saves the codes it overwrites in a free footprint,
 * and takeBackStageTerrain restores them newest first. resetStageSharedState runs that take-back
 * before it clears the rest.
 */
#include "stages/stage_rules.h"

#include <algorithm>

#include "audio/sound.h"
#include "audio/sound_files.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_spawn.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/map/map_cells.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/scoring/balance_formulas.h"

namespace {

// Map cells are 32 pixels wide, so column c starts at pixel c * 32 in map space.
constexpr int kCellPixels = 32;
constexpr int kScreenWidth = 640;
// setUpGenerator gives every generator these values as visibleMargin and removeMargin.
constexpr int16_t kGeneratorVisibleMargin = 96;
constexpr int16_t kGeneratorRemoveMargin = 32;
constexpr int16_t kSolid = 18;
constexpr int16_t kOpen = 0;

// A column of the map as the loop in effect folds it; -1 outside the map.
int foldedColumn(int column) {
    // Negative columns are rejected before wrapping, and the folded result must fit both the
    // loaded map width and the cell array.
    if (column < 0) return -1;
    const int folded = wrapMapColumn(column);
    if (folded < 0 || folded >= game.map.mapWidth || folded >= kMapColumns) return -1;
    return folded;
}

bool rowInsideMap(int row) {
    // A row must fit both the array's row count and the loaded map height.
    return row >= 0 && row < kMapRows && row < game.map.mapHeight;
}

TerrainFootprint* freeFootprint() {
    for (TerrainFootprint& footprint : game.stageShared.footprints) {
        // A footprint with zero rows counts as free. When none is free, makeTerrainSolid still
        // writes its block but remembers nothing.
        if (footprint.rows == 0) return &footprint;
    }
    return nullptr;
}

}  // namespace

void requestStageSound(int index) {
    // Indexes outside 0..kStageEffectsPerStage-1 are ignored; index 2 requests effect slot 38.
    if (index >= 0 && index < kStageEffectsPerStage) requestEffect(kFirstStageSoundSlot + index);
}

void keepStageLoop(int index) {
    // The caller must pass an index within the stage sounds, since there is no range check here.
    keepLoopingEffect(kFirstStageSoundSlot + index);
}

int angleIndex(double angle) {
    // The value is truncated toward zero and then masked; with kAngleUnits a power of two, a
    // negative angle wraps into the table, so -1 becomes kAngleUnits - 1.
    return static_cast<int32_t>(angle) & (kAngleUnits - 1);
}

void velocityFromHeading(double direction, double speed, double& velocityX, double& velocityY) {
    const int index = angleIndex(direction);
    velocityX = cosTable[index] * speed;
    velocityY = sinTable[index] * speed;
}

void moveWithGround(double& x) {
    // Adds one frame of map scroll, so it must be called once per frame.
    x += game.map.scrollSpeed;
}

namespace {

// The speed a stage bullet is fired at, scaled by the difficulty and the current rank.
double stageBulletSpeed(const EnemyBullet& b) {
    constexpr int32_t kFollowsRank = 100;
    // The bullet's stored speed is read as the base here; launchStageBullet then overwrites it
    // with the fired speed.
    return 2.0 * bulletSpeed(b.speed, kFollowsRank, game.play.values.rank);
}

void armStageBullet(EnemyBullet& b, int sound, int16_t radius) {
    // Only the first hit circle is set, centred on the bullet.
    requestEffect(sound);
    b.hitRadius[0] = radius;
    b.hitOffsetX[0] = 0;
    b.hitOffsetY[0] = 0;
    b.state = kStateActive;
}

}  // namespace

void launchStageBullet(EnemyBullet& b, int sound, int16_t radius) {
    // Speed must be set before velocityFromHeading reads it; the heading already in b.direction
    // fixes the velocity for later frames.
    b.speed = stageBulletSpeed(b);
    velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
    armStageBullet(b, sound, radius);
}

void launchGatheringBullet(EnemyBullet& b, int sound, int16_t radius, double launchShare) {
    // The full speed stays in workReal1 as the cap: a launchShare of 0.25 with a full speed of 8
    // starts the bullet at 2. No velocity is set until flyGatheringBullet runs.
    b.workReal1 = stageBulletSpeed(b);
    b.speed = b.workReal1 * launchShare;
    armStageBullet(b, sound, radius);
}

void flyGatheringBullet(EnemyBullet& b, double speedStep) {
    // The velocity is recomputed from the direction each frame, so a handler may turn the bullet
    // between frames.
    b.speed = approach(b.speed, speedStep, b.workReal1);
    velocityFromHeading(b.direction, b.speed, b.velocityX, b.velocityY);
    b.x += b.velocityX;
    b.y += b.velocityY;
}

bool runBossStates(Enemy& e, const BossSteps& steps) {
    switch (e.state) {
        case kStateSpawned:
            steps.setUp(e);
            // Only the set-up path can return false, when it freed the record; runBossFrame then
            // skips this frame's count.
            return e.state != kStateFree;
        case kStateActive:
            steps.live(e);
            break;
        case kStateDestroyed:
            steps.fall(e);
            break;
        case kStateDying:
            if (steps.dying != nullptr) steps.dying(e);
            break;
        case kStateFallenTarget:
            if (steps.wreck != nullptr) {
                steps.wreck(e);
            } else {
                // A fallen target with no wreck step drifts with the ground until it and its parts
                // have scrolled out.
                moveWithGround(e.x);
                removeWhenAllOutside(e);
            }
            break;
        // The free state and any handler-defined state above kStateFallenTarget run nothing.
        default:
            break;
    }
    return true;
}

void runBossFrame(Enemy& e, const BossSteps& steps) {
    // The limit counts down in every state and stops at 0.
    if (runBossStates(e, steps) && e.timeLimit > 0) e.timeLimit -= 1;
}

Enemy* spawnChildEnemy(int32_t kindCode, double x, double y, int32_t angle, int16_t imageIndex,
                       int32_t mapColumn, int32_t mapRow) {
    // The block is zero-initialized, so fields not set below stay 0.
    EnemySpawnBlock block{};
    block.kindCode = kindCode;
    block.x = x;
    block.y = y;
    block.imageIndex = imageIndex;
    block.angle = angle;
    block.mapColumn = mapColumn;
    block.mapRow = mapRow;
    block.entryEdge = 0;
    block.placedFromMap = 0;
    return spawnEnemyAt(block, 0);
}

void setUpGenerator(Enemy& e) {
    // The variant must be saved before imageIndex is overwritten with -1, or it would be lost.
    e.workShort2 = e.imageIndex;
    e.imageIndex = -1;
    e.hitClass = 0;
    e.visibleMargin = kGeneratorVisibleMargin;
    e.removeMargin = kGeneratorRemoveMargin;
    e.placedFromMap = 0;
    e.state = kStateActive;
}

int16_t generatorVariant(const Enemy& e) {
    return e.workShort2;
}

namespace {

template <int N>
void writeCircles(int16_t (&radius)[N], int16_t (&x)[N], int16_t (&y)[N],
                  std::span<const HitCircle> circles) {
    for (int i = 0; i < N; ++i) {
        // Rows beyond the given circles get radius -1 and offsets 0; when more than N circles are
        // given, the extra ones are dropped.
        const bool given = i < static_cast<int>(circles.size());
        radius[i] = given ? circles[i].radius : int16_t{-1};
        x[i] = given ? circles[i].x : int16_t{0};
        y[i] = given ? circles[i].y : int16_t{0};
    }
}

}  // namespace

void setHitCircles(Enemy& e, std::span<const HitCircle> circles) {
    writeCircles(e.hitRadius, e.hitOffsetX, e.hitOffsetY, circles);
}

void setHitCircles(EnemyPart& p, std::span<const HitCircle> circles) {
    writeCircles(p.hitRadius, p.hitOffsetX, p.hitOffsetY, circles);
}

bool addPartsFromTable(Enemy& owner, std::span<const PartPlacement> placements) {
    for (const PartPlacement& p : placements) {
        // A parent is read from the Over list by parentEntry, and kOnOwner hangs the part on the
        // owner, so a parent's row must come earlier in the table.
        const EnemyPart* parent =
            p.parentEntry >= 0 ? listedPart(owner, PartList::Over, p.parentEntry) : nullptr;
        // Parts for the Under list go through addPart; parts for every other list go through
        // addExtraPart.
        const int16_t slot =
            p.list == PartList::Under
                ? addPart(p.angle, p.entry, owner, p.kind, parent, p.variant, p.localX, p.localY)
                : addExtraPart(p.angle, p.entry, owner, p.kind, parent, p.variant, p.localX,
                               p.localY);
        // The loop stops at the first negative slot, or as soon as an add has freed the owner.
        if (slot < 0 || owner.state == kStateFree) return false;
    }
    return true;
}

EnemyPart* listedPart(const Enemy& owner, PartList list, int entry) {
    return fittedPart(owner, list, static_cast<int16_t>(entry));
}

int16_t listedPartState(const Enemy& owner, PartList list, int entry) {
    const EnemyPart* part = listedPart(owner, list, entry);
    // An empty entry reads as kStateFree, so callers can treat state 0 as a part that is gone.
    return part == nullptr ? kStateFree : part->state;
}

bool viewInsideLoop(int loop) {
    const MapState& map = game.map;
    // A loop with a negative start is not defined in this map.
    if (loop < 0 || loop >= kLoopSections || map.loopStart[loop] < 0) return false;
    // -scrollX is taken as the view's left edge. With loopStart 10, loopEnd 40 and scrollX -400,
    // this gives 320 <= 400 and 1280 >= 1040, so the view is inside.
    return map.loopStart[loop] * kCellPixels <= -map.scrollX &&
           map.loopEnd[loop] * kCellPixels >= kScreenWidth - map.scrollX;
}

void releaseLoop(int loop) {
    // Only a loop in state 0 moves to 1; any other state is kept, so calling again has no further
    // effect.
    if (loop >= 0 && loop < kLoopSections && game.map.loopState[loop] == 0)
        game.map.loopState[loop] = 1;
}

void makeTerrainSolid(int column, int row, int width, int height) {
    TerrainFootprint* footprint = freeFootprint();
    if (footprint != nullptr) {
        *footprint = TerrainFootprint{};
        footprint->firstRow = static_cast<int16_t>(row);
        // Rows past kFootprintRows are still made solid but are not remembered, so take-back
        // cannot restore them.
        footprint->rows = static_cast<int16_t>(std::min(height, kFootprintRows));
    }
    for (int i = 0; i < width; ++i) {
        const int c = foldedColumn(column + i);
        // Skipped columns still advance i, so footprint columns keep the block's own positions.
        if (c < 0) continue;
        const bool remembered = footprint != nullptr && i < kFootprintColumns;
        if (remembered) footprint->columns[i] = static_cast<int16_t>(c);
        for (int j = 0; j < height; ++j) {
            const int r = row + j;
            if (!rowInsideMap(r)) continue;
            // The old code is saved before the cell is overwritten.
            if (remembered && j < kFootprintRows) footprint->saved[i][j] = game.map.cellCodes[r][c];
            game.map.cellCodes[r][c] = kSolid;
        }
    }
}

void clearTerrain(int column, int row, int width, int height) {
    for (int i = 0; i < width; ++i) {
        const int c = foldedColumn(column + i);
        // A column outside the map ends the inner loop at once; cleared cells are recorded in no
        // footprint.
        for (int r = row; r < row + height && c >= 0; ++r) {
            if (rowInsideMap(r)) game.map.cellCodes[r][c] = kOpen;
        }
    }
}

// Latest first, so that blocks written over each other give back what lay under the first.
void takeBackStageTerrain() {
    for (int f = kTerrainFootprints - 1; f >= 0; --f) {
        const TerrainFootprint& footprint = game.stageShared.footprints[f];
        for (int i = 0; i < kFootprintColumns; ++i) {
            const int c = footprint.columns[i];
            // Unused or out-of-range column slots are skipped; rows are bounded only by the array,
            // not by the loaded map height.
            if (c < 0 || c >= kMapColumns) continue;
            for (int j = 0; j < footprint.rows; ++j) {
                const int r = footprint.firstRow + j;
                if (r >= 0 && r < kMapRows) game.map.cellCodes[r][c] = footprint.saved[i][j];
            }
        }
    }
    // All footprints are cleared, so a second take-back restores nothing.
    forgetStageTerrain();
}

void forgetStageTerrain() {
    for (TerrainFootprint& footprint : game.stageShared.footprints)
        footprint = TerrainFootprint{};
}

void resetStageSharedState() {
    // Terrain is restored before anything else is reset.
    takeBackStageTerrain();
    // A flame size a stage imposed lasts until the next stage or restart; a stage that wants
    // it after a restart imposes it again (stage 7's keepers do).
    game.ship.forcedFlameSize = -1;
    StageSharedState& shared = game.stageShared;
    // Every boss instance slot's phase and time go back to 0.
    for (int i = 0; i < kBossInstances; ++i) {
        shared.bossPhaseShared[i] = 0;
        shared.bossTimeShared[i] = 0;
    }
    // A game left during the ending must not carry its roll into the next stage it enters.
    shared.staffRoll = StaffRoll{};
}
