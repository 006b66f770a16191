// The stage's generators, invisible map placements that act once their column is on the
// screen: the swarm generator sends cave drones down the shaft; the reserve generator fills in
// a gunship when none is around; the rockfall controller (enemy kinds 33 and 34) shakes rocks
// loose from the cave roof across the width of the shaft for a while, the larger ones first.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "stages/stage08/stage08.h"
#include "stages/stage08/stage08_kinds.h"
#include "stages/stage_rules.h"

namespace {

constexpr double kScreenEdge = 320.0;
constexpr double kEntryX = 352.0;  // just above the screen's top edge
constexpr int32_t kDown = 512;

// A swarm: `count` drones, one every `interval` frames; drone i starts at the generator's y plus
// offsets[i % 4] and heads along headings[i % 2].
struct Swarm {
    int32_t count;
    int32_t interval;
    double offsets[4];
    int32_t headings[2];
};
// 0 a column of five down the middle; 1 pairs from both flanks, angled in; 2 a wide line of
// eight sweeping across.
constexpr Swarm kSwarms[] = {
    {5, 18, {0, 0, 0, 0}, {kDown, kDown}},
    {8, 14, {-180, 180, -150, 150}, {kDown - 48, kDown + 48}},
    {8, 10, {-180, -60, 60, 180}, {kDown + 24, kDown - 24}},
};

template <typename Row, size_t N>
const Row& rowOf(const Row (&rows)[N], int16_t variant) {
    return variant >= 0 && variant < static_cast<int16_t>(N) ? rows[variant] : rows[0];
}

// Fields: frames on the screen in workInt1, children sent in workInt2. True when due.
bool stepOnScreen(Enemy& e, int32_t interval) {
    moveWithGround(e.x);
    if (e.x >= kScreenEdge) return false;
    const bool due = e.workInt1 % interval == 0;
    e.workInt1 += 1;
    return due;
}

void runSwarm(Enemy& e) {
    const Swarm& swarm = rowOf(kSwarms, generatorVariant(e));
    if (!stepOnScreen(e, swarm.interval)) return;
    const int32_t i = e.workInt2;
    spawnChildEnemy(kCaveDroneCode, kEntryX, e.y + swarm.offsets[i % 4], swarm.headings[i % 2], 0);
    e.workInt2 += 1;
    if (e.workInt2 >= swarm.count) e.state = kStateFree;
}

// A rockfall: rocks of the listed sizes one after another, every `interval` frames, at places
// across the shaft that step by a stride, so they never fall twice in the same lane running.
struct Rockfall {
    int32_t interval;
    int16_t sizes[8];
    int32_t count;
};
// 0 a light fall of small stones; 1 two large rocks breaking ahead of medium ones; 2 the heavy
// fall, every size.
constexpr Rockfall kRockfalls[] = {
    {28, {2, 5, 3, 6, 4, 5, 2, 6}, 8},
    {45, {0, 1, 5, 1, 0, 6, 1, 5}, 8},
    {22, {0, 2, 1, 5, 3, 0, 4, 6}, 8},
};
constexpr double kLaneStride = 137.0;
constexpr double kShaftHalfWidth = 200.0;
constexpr int32_t kFallSpread = 20;  // angle units to either side of straight down

void runRockfall(Enemy& e) {
    const Rockfall& fall = rowOf(kRockfalls, generatorVariant(e));
    if (!stepOnScreen(e, fall.interval)) return;
    const int32_t i = e.workInt2;
    double lane = -kShaftHalfWidth + static_cast<double>(i) * kLaneStride;
    while (lane > kShaftHalfWidth) lane -= 2.0 * kShaftHalfWidth;
    const int32_t heading = kDown + (i % 2 == 0 ? -kFallSpread : kFallSpread);
    spawnChildEnemy(kCaveRockCode, kEntryX + 40.0, lane, heading, fall.sizes[i % 8]);
    e.workInt2 += 1;
    if (e.workInt2 >= fall.count) e.state = kStateFree;
}

constexpr int16_t kLayer2 = 180;
constexpr int16_t kDeathStates = 4;
constexpr int16_t kGunshipKind = 29;
constexpr int32_t kGunshipCode = 93;  // layer 2, kind 29

}  // namespace

void stage8Generator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) runSwarm(e);
}

// A gunship from the top when none is around; it acts on its first active frame and frees
// itself.
void stage8ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    if (countEnemies(kLayer2, kDeathStates, kGunshipKind, 0, 0, 0.0) == 0)
        spawnChildEnemy(kGunshipCode, kEntryX + 32.0, e.y, 0, 0);
    e.state = kStateFree;
}

void stage8Enemy33(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) runRockfall(e);
}
