#include "world/scoring/balance_formulas.h"

#include <algorithm>

#include "persist/balance.h"
#include "shell/game_globals.h"

namespace {

enum BalanceIndex : int {
    kPacingAtMix0 = 0,
    kPacingAtMix100 = 1,
    kPacingLarge = 2,
    kIntervalBoss = 3,
    kSpeedAtMix0 = 4,
    kSpeedAtMix100 = 5,
};

constexpr int32_t kBossMix = 2000;
constexpr int32_t kOrdinaryMixMax = 100;
constexpr int32_t kHardestDifficulty = kBalanceDifficulties - 1;

// Weight in percent of the next harder difficulty's value on stages 0..11: the later stages
// lean further toward it; the first two and the ending do not.
constexpr int32_t kHarderShare[12] = {0, 0, 0, 5, 10, 15, 20, 25, 30, 35, 40, 0};

int32_t blend(int32_t v, int32_t w, int stage) {
    if (stage < 0 || stage > 11) return v;
    const int32_t share = kHarderShare[stage];
    return (share * w + (100 - share) * v) / 100;
}

// The pacing divisor: mixed linearly between the mix-0 and mix-100 values for ordinary enemies.
int32_t pacingDivisor(int32_t mix, bool bossIntervalApplies) {
    if (bossIntervalApplies && mix >= kBossMix) return balanceValue(kIntervalBoss);
    if (mix > kOrdinaryMixMax) return balanceValue(kPacingLarge);
    const int32_t low = balanceValue(kPacingAtMix0);
    const int32_t high = balanceValue(kPacingAtMix100);
    return static_cast<int32_t>((high - low) * mix / 100.0 + low);
}

}  // namespace

int32_t balanceValue(int index) {
    if (index < 0 || index >= kBalanceValues) return 0;
    // The difficulty may come from a save slot or a replay: kept inside the table.
    const int difficulty = std::clamp<int>(game.play.difficulty, 0, kHardestDifficulty);
    const int32_t v = balanceTable[difficulty][index];
    if (difficulty == kHardestDifficulty) return v;
    return blend(v, balanceTable[difficulty + 1][index], game.play.stage);
}

int32_t fireInterval(int32_t base, int32_t mix, int32_t rank) {
    if (base == 0) return 0;
    const int32_t t = base * pacingDivisor(mix, true) / 1000;
    const int32_t u = (1000 - rank) * t / 1000;
    return std::max(t + t / 2 + (t + u) / 4, 2);
}

double fireRate(double x, int32_t mix, int32_t rank) {
    if (x == 0.0) return 0.0;
    const int32_t d = pacingDivisor(mix, false);
    // A balance file may hold 0 for a divisor: no rate rather than an infinite one.
    if (d == 0) return 0.0;
    return x * (1750 + rank / 4) / d;
}

double bulletSpeed(double speed, int32_t mix, int32_t rank) {
    const int32_t c = balanceValue(kSpeedAtMix0);
    const int32_t factor =
        static_cast<int32_t>((balanceValue(kSpeedAtMix100) - c) * mix / 100.0 + c);
    const double v = factor * speed / 850;
    return v + v * rank / 1000 / 6;
}

int32_t scaleHitPoints(int32_t base, int32_t rank) {
    if (base == 1) return 1;
    const int32_t t = rank * base / 1000;
    const int32_t b = static_cast<int32_t>(t * 0.25 + base);
    const int16_t* levels = game.play.values.weaponLevel;
    const int32_t s = (levels[0] + levels[1]) * b / 20;
    return static_cast<int32_t>(s + b * 0.5) * 100;
}
