// The end of a hit that enemies and parts with hit points of their own share.
#pragma once

#include <cstdint>

#include "audio/sound.h"
#include "enemies/enemy_hits.h"
#include "world/scoring/score.h"

// The hit sounds; a record that survives flashes, one brought to 0 or below is destroyed and
// its points are scored.
template <typename Record>
void takeHit(Record& record, int32_t amount) {
    record.hitPoints -= amount;
    requestEffect(kHitSound);
    if (record.hitPoints > 0) {
        record.hitFlash = kHitFlash;
        return;
    }
    record.state = 3;
    addScore(record.scoreValue, true);
}
