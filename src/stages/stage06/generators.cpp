// The stage's generators: invisible map placements that send hovercraft in pairs and threes,
// streams of the small craft, or a line of cloud ambushes drifting in from ahead, and one-shot
// generators that fill a gap when the power-up carrier or the hovercraft a wave was built
// around is missing.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "stages/stage06/stage06.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kHovercraftCode = 192;   // layer 4, enemy 32
constexpr int32_t kSmallCraftCode = 89;    // layer 2, enemy 25 (stage 3's small craft)
constexpr int32_t kCloudAmbushCode = 193;  // layer 4, enemy 33
constexpr int32_t kItemCarrierCode = 163;  // layer 4, the shared item carrier
constexpr int16_t kLayer4 = 380;
constexpr int16_t kItemCarrierKind = 3;
constexpr int16_t kHovercraftKind = 32;
constexpr int16_t kAlive = 2;
constexpr double kScreenEdge = 320.0;
constexpr double kEntryX = 352.0;  // just ahead of the screen

struct GeneratorPattern {
    int32_t kindCode;
    int32_t interval;  // frames between spawns, counted from the first frame on the screen
    int32_t spawns;
    int16_t image;
    double rowStep;  // each spawn this much further across, alternating sides
};

// Variants 0..2: hovercraft in a three, a stream of small craft, ambushes across the field.
constexpr GeneratorPattern kPatterns[] = {
    {kHovercraftCode, 110, 3, 0, 130.0},
    {kSmallCraftCode, 22, 6, 0, 0.0},
    {kCloudAmbushCode, 140, 3, 0, 170.0},
};

// The n-th spawn's offset across: 0, +step, -step, +2 step, ...
double across(int32_t n, double step) {
    const int32_t side = n % 2 == 1 ? 1 : -1;
    return side * step * ((n + 1) / 2);
}

// Generator fields: frames on the screen in workInt1, spawns made in workInt2.
void runGenerator(Enemy& e) {
    moveWithGround(e.x);
    const int16_t variant = generatorVariant(e);
    if (variant < 0 || variant >= static_cast<int16_t>(std::size(kPatterns))) {
        e.state = kStateFree;
        return;
    }
    if (e.x >= kScreenEdge) return;
    const GeneratorPattern& pattern = kPatterns[variant];
    const bool due = e.workInt1 % pattern.interval == 0;
    e.workInt1 += 1;
    if (!due) return;
    spawnChildEnemy(pattern.kindCode, kEntryX, e.y + across(e.workInt2, pattern.rowStep), 512,
                    pattern.image);
    e.workInt2 += 1;
    if (e.workInt2 >= pattern.spawns) e.state = kStateFree;
}

int16_t countAlive(int16_t layer, int16_t kind) {
    return countEnemies(layer, kAlive, kind, 0, 0, 0.0);
}

}  // namespace

void stage6Generator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) runGenerator(e);
}

// Variant 0: a power-up carrier when none is about; 1: a hovercraft when none is about.
void stage6ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    const int16_t variant = generatorVariant(e);
    if (variant == 0 && countAlive(kLayer4, kItemCarrierKind) == 0) {
        spawnChildEnemy(kItemCarrierCode, e.x, e.y, 0, 0);
    } else if (variant == 1 && countAlive(kLayer4, kHovercraftKind) == 0) {
        spawnChildEnemy(kHovercraftCode, kEntryX, e.y, 512, 0);
    }
    e.state = kStateFree;
}
