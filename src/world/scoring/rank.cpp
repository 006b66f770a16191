/*
 * Keeps game.play.values.rank: a clock steps it one toward kRankMax every 250 scene frames, and
 * raiseRank adds an amount capped at kRankMax.
 */
#include "world/scoring/rank.h"

#include <algorithm>

#include "shell/game_globals.h"

namespace {
constexpr int32_t kRankClockPeriod = 250;
}

void updateRankClock() {
    int16_t& rank = game.play.values.rank;
    if (game.scene.sceneFrame % kRankClockPeriod != 0 || rank == kRankMax) return;
    // A rank already above the maximum steps down by one instead.
    rank += rank < kRankMax ? 1 : -1;
}

void raiseRank(int16_t amount) {
    int16_t& rank = game.play.values.rank;
    rank = static_cast<int16_t>(std::min<int32_t>(rank + amount, kRankMax));
}
