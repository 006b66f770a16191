/*
 * Creates enemy parts in the shared part table and links them to their owner. addPart and
 * addExtraPart check the list index, take the lowest free slot through spawnPart, record it in the
 * owner's list and raise the list count. partOwner and parentPartOf turn stored slot numbers back
 * into records, giving null for numbers outside the tables.
 */
#include <algorithm>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"

namespace {

int16_t firstFreePart() {
    for (int slot = 0; slot < kPartSlots; ++slot) {
        // State 0 marks a free slot. The scan runs from slot 0, so the lowest free slot is always
        // taken.
        if (enemyParts[slot].state == 0) return static_cast<int16_t>(slot);
    }
    return -1;
}

int32_t wholeTurn(int32_t angle) {
    // Reduces negative angles into 0..1023 as well: -1 gives (-1 + 1024) % 1024 = 1023, and 2050
    // gives 2.
    return (angle % 1024 + 1024) % 1024;
}

// Spawns into entry listIndex of one of the owner's lists and raises the list's count.
int16_t addToList(int16_t* list, int16_t& count, int16_t capacity, int32_t angle,
                  int16_t listIndex, Enemy& owner, int32_t kind, const EnemyPart* parentPart,
                  int32_t imageIndex, double localX, double localY) {
    if (listIndex < 0 || listIndex >= capacity) return -1;
    const int16_t slot = spawnPart(listIndex, kind, localX, localY, wholeTurn(angle), parentPart,
                                   imageIndex, owner);
    if (slot < 0) {
        // A full table frees the owner. Its parts then vanish with it on their next update, since
        // they follow a freed owner.
        owner.state = 0;
        return -1;
    }
    list[listIndex] = slot;
    // The count is the highest filled index plus one. Filling entry 5 and then entry 2 leaves the
    // count at 6, and the skipped entries below it are counted too.
    count = std::max(count, static_cast<int16_t>(listIndex + 1));
    return slot;
}

}  // namespace

int16_t spawnPart(int16_t listIndex, int32_t kind, double localX, double localY, int32_t angle,
                  const EnemyPart* parentPart, int32_t imageIndex, Enemy& owner) {
    const int16_t slot = firstFreePart();
    if (slot < 0) return -1;
    EnemyPart& p = enemyParts[slot];
    initPart(p);
    p.kind = kind;
    p.state = 1;
    p.x = owner.x;
    p.y = owner.y;
    p.listIndex = listIndex;
    p.owner = owner.slotIndex;
    p.localX = localX;
    p.localY = localY;
    p.parentPart = parentPart != nullptr ? parentPart->slotIndex : -1;
    p.imageIndex = imageIndex;
    p.direction = p.drawAngle = angle;
    p.visibleMargin = 32.0;
    p.shadowOffset = owner.shadowOffset;
    p.shadowScale = owner.shadowScale;
    return slot;
}

int16_t addPart(int32_t angle, int16_t listIndex, Enemy& owner, int32_t kind,
                const EnemyPart* parentPart, int32_t imageIndex, double localX, double localY) {
    return addToList(owner.parts, owner.partCount, kEnemyPartList, angle, listIndex, owner, kind,
                     parentPart, imageIndex, localX, localY);
}

int16_t addExtraPart(int32_t angle, int16_t listIndex, Enemy& owner, int32_t kind,
                     const EnemyPart* parentPart, int32_t imageIndex, double localX,
                     double localY) {
    return addToList(owner.extraParts, owner.extraPartCount, kEnemyExtraPartList, angle,
                     listIndex, owner, kind, parentPart, imageIndex, localX, localY);
}

Enemy* partOwner(const EnemyPart& p) {
    return p.owner >= 0 && p.owner < kEnemySlots ? &enemies[p.owner] : nullptr;
}

EnemyPart* parentPartOf(const EnemyPart& p) {
    return p.parentPart >= 0 && p.parentPart < kPartSlots ? &enemyParts[p.parentPart] : nullptr;
}
