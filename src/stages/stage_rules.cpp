#include "stages/stage_rules.h"

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_spawn.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/map/map_cells.h"
#include "world/math/trig_tables.h"

namespace {

constexpr int kStageSounds = 5;
constexpr int kCellPixels = 32;
constexpr int kScreenWidth = 640;
constexpr int16_t kGeneratorVisibleMargin = 96;
constexpr int16_t kGeneratorRemoveMargin = 32;
constexpr int16_t kSolid = 18;
constexpr int16_t kOpen = 0;

const int16_t* listEntries(const Enemy& owner, PartList list, int& length) {
    if (list == PartList::Under) {
        length = kEnemyPartList;
        return owner.parts;
    }
    length = kEnemyExtraPartList;
    return owner.extraParts;
}

// The cells of a block inside the map, each column folded into the loop in effect.
template <typename Visit>
void forEachMapCell(int column, int row, int width, int height, Visit visit) {
    const MapState& map = game.map;
    for (int c = column; c < column + width; ++c) {
        if (c < 0) continue;
        const int folded = wrapMapColumn(c);
        if (folded < 0 || folded >= map.mapWidth || folded >= kMapColumns) continue;
        for (int r = row; r < row + height; ++r) {
            if (r >= 0 && r < kMapRows && r < map.mapHeight) visit(folded, r);
        }
    }
}

TerrainFootprint* freeFootprint() {
    for (TerrainFootprint& footprint : game.stageShared.footprints) {
        if (footprint.rows == 0) return &footprint;
    }
    return nullptr;
}

}  // namespace

void requestStageSound(int index) {
    if (index >= 0 && index < kStageSounds) requestEffect(kFirstStageSoundSlot + index);
}

int angleIndex(double angle) {
    return static_cast<int32_t>(angle) & (kAngleUnits - 1);
}

void velocityFromHeading(double direction, double speed, double& velocityX, double& velocityY) {
    const int index = angleIndex(direction);
    velocityX = cosTable[index] * speed;
    velocityY = sinTable[index] * speed;
}

void moveWithGround(double& x) {
    x += game.map.scrollSpeed;
}

Enemy* spawnChildEnemy(int32_t kindCode, double x, double y, int32_t angle, int16_t imageIndex,
                       int32_t mapColumn, int32_t mapRow) {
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

bool addPartsFromTable(Enemy& owner, std::span<const PartPlacement> placements) {
    for (const PartPlacement& p : placements) {
        const EnemyPart* parent =
            p.parentEntry >= 0 ? listedPart(owner, PartList::Over, p.parentEntry) : nullptr;
        const int16_t slot =
            p.list == PartList::Under
                ? addPart(p.angle, p.entry, owner, p.kind, parent, p.variant, p.localX, p.localY)
                : addExtraPart(p.angle, p.entry, owner, p.kind, parent, p.variant, p.localX,
                               p.localY);
        if (slot < 0 || owner.state == kStateFree) return false;
    }
    return true;
}

EnemyPart* listedPart(const Enemy& owner, PartList list, int entry) {
    int length = 0;
    const int16_t* entries = listEntries(owner, list, length);
    if (entry < 0 || entry >= length) return nullptr;
    const int16_t slot = entries[entry];
    if (slot < 0 || slot >= kPartSlots) return nullptr;
    EnemyPart& part = enemyParts[slot];
    return part.owner == owner.slotIndex ? &part : nullptr;
}

int16_t listedPartState(const Enemy& owner, PartList list, int entry) {
    const EnemyPart* part = listedPart(owner, list, entry);
    return part == nullptr ? kStateFree : part->state;
}

bool viewInsideLoop(int loop) {
    const MapState& map = game.map;
    if (loop < 0 || loop >= kLoopSections || map.loopStart[loop] < 0) return false;
    return map.loopStart[loop] * kCellPixels <= -map.scrollX &&
           map.loopEnd[loop] * kCellPixels >= kScreenWidth - map.scrollX;
}

void releaseLoop(int loop) {
    if (loop >= 0 && loop < kLoopSections && game.map.loopState[loop] == 0)
        game.map.loopState[loop] = 1;
}

void makeTerrainSolid(int column, int row, int width, int height) {
    TerrainFootprint* footprint = freeFootprint();
    if (footprint != nullptr) {
        *footprint = TerrainFootprint{};
        footprint->firstRow = static_cast<int16_t>(row);
        footprint->rows = static_cast<int16_t>(height);
    }
    int remembered = 0;
    int lastColumn = -1;
    forEachMapCell(column, row, width, height, [&](int c, int r) {
        game.map.cellCodes[r][c] = kSolid;
        if (footprint == nullptr || c == lastColumn || remembered >= kFootprintColumns) return;
        footprint->columns[remembered++] = static_cast<int16_t>(c);
        lastColumn = c;
    });
}

void clearTerrain(int column, int row, int width, int height) {
    forEachMapCell(column, row, width, height,
                   [](int c, int r) { game.map.cellCodes[r][c] = kOpen; });
}

void takeBackStageTerrain() {
    for (TerrainFootprint& footprint : game.stageShared.footprints) {
        for (const int16_t column : footprint.columns) {
            if (column < 0 || column >= kMapColumns) continue;
            for (int r = footprint.firstRow; r < footprint.firstRow + footprint.rows; ++r) {
                if (r >= 0 && r < kMapRows) game.map.cellCodes[r][column] = kOpen;
            }
        }
    }
    forgetStageTerrain();
}

void forgetStageTerrain() {
    for (TerrainFootprint& footprint : game.stageShared.footprints)
        footprint = TerrainFootprint{};
}

void resetStageSharedState() {
    takeBackStageTerrain();
    StageSharedState& shared = game.stageShared;
    for (int i = 0; i < kBossInstances; ++i) {
        shared.bossPhaseShared[i] = 0;
        shared.bossTimeShared[i] = 0;
    }
}
