// Walking an enemy's two part lists: `parts` (drawn under it) first, then `extraParts` (drawn
// over it), in list order, skipping empty entries. Counts and entries are bounded by the
// lists and the table, whatever a record holds.
#pragma once

#include <algorithm>

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"

// The first listed part for which found(part) is true, or null.
template <typename Found>
EnemyPart* findListedPart(const Enemy& e, Found found) {
    const int16_t* lists[] = {e.parts, e.extraParts};
    const int counts[] = {std::clamp<int>(e.partCount, 0, kEnemyPartList),
                          std::clamp<int>(e.extraPartCount, 0, kEnemyExtraPartList)};
    for (int list = 0; list < 2; ++list) {
        for (int i = 0; i < counts[list]; ++i) {
            const int16_t slot = lists[list][i];
            if (slot < 0 || slot >= kPartSlots) continue;
            if (found(enemyParts[slot])) return &enemyParts[slot];
        }
    }
    return nullptr;
}

template <typename Visit>
void forEachListedPart(const Enemy& e, Visit visit) {
    findListedPart(e, [&](EnemyPart& p) {
        visit(p);
        return false;
    });
}
