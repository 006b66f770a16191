// The reserve generator: an invisible map placement that acts once, on its first frame, and
// fills a gap in the defence when what was meant to be there has already been dealt with.
#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "stages/stage05/stage05.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kEngineCode = 36;   // layer 1, stage kind 28
constexpr int32_t kSentryCode = 185;  // layer 4, stage kind 25
constexpr int16_t kLayer1 = 90;       // first slots of the layers searched
constexpr int16_t kLayer4 = 380;
constexpr int16_t kEngineKind = 28;
constexpr int16_t kSentryKind = 25;
constexpr int16_t kRunningOrBurning = 4;
constexpr double kEntryX = 384.0;
constexpr double kSweepRowY = 160.0;
constexpr int16_t kOncomingTrain = 0;
constexpr int16_t kParkingSentry = 0;
constexpr int16_t kSweepingDown = 1;
constexpr int16_t kSweepingUp = 2;

int16_t present(int16_t layer, int16_t kind) {
    return countEnemies(layer, kRunningOrBurning, kind, 0, 0, 0.0);
}

void sendSentry(double y, int16_t variant) {
    spawnChildEnemy(kSentryCode, kEntryX, y, 512, variant);
}

}  // namespace

// Variant 0: an oncoming train on the generator's row when no train is on the line. Variant
// 1: a pair of sweeping sentries when fewer than two are about. Variant 2: a parking sentry on
// the generator's row when none is about.
void stage5ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    const int16_t variant = generatorVariant(e);
    if (variant == 1) {
        if (present(kLayer4, kSentryKind) < 2) {
            sendSentry(-kSweepRowY, kSweepingDown);
            sendSentry(kSweepRowY, kSweepingUp);
        }
    } else if (variant == 2) {
        if (present(kLayer4, kSentryKind) == 0) sendSentry(e.y, kParkingSentry);
    } else if (present(kLayer1, kEngineKind) == 0) {
        spawnChildEnemy(kEngineCode, kEntryX, e.y, 0, kOncomingTrain);
    }
    e.state = kStateFree;
}
