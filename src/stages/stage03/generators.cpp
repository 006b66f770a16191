// The stage's generators: invisible map placements. The wave generator sends small craft in
// from the top of the screen once its column is on the screen; the reserve generator fills in
// a gunboat or a crawler when the one a stretch was built around has already gone.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "stages/stage03/stage03.h"
#include "stages/stage03/stage03_kinds.h"
#include "stages/stage_rules.h"

namespace {

constexpr double kScreenEdge = 320.0;
constexpr double kEntryX = 352.0;  // just above the screen's top edge
constexpr int32_t kDown = 512;

// A wave: `count` craft of one flight plan, one every `interval` frames; craft i starts at the
// generator's y plus offsets[i % 3] and heads along headings[i % 2].
struct Wave {
    int32_t count;
    int32_t interval;
    int16_t plan;
    double offsets[3];
    int32_t headings[2];
};

// 0 a column of four strafers straight down; 1 six strafers crossing from both sides toward
// the centre; 2 three hovering craft abreast.
constexpr Wave kWaves[] = {
    {4, 30, kCraftStrafe, {0, 0, 0}, {kDown, kDown}},
    {6, 20, kCraftStrafe, {-170, 170, -170}, {kDown - 64, kDown + 64}},
    {3, 30, kCraftDartAndHover, {-130, 0, 130}, {kDown, kDown}},
};

const Wave& waveOf(const Enemy& e) {
    const int16_t variant = generatorVariant(e);
    return variant >= 0 && variant < static_cast<int16_t>(std::size(kWaves)) ? kWaves[variant]
                                                                               : kWaves[0];
}

// Fields: frames on the screen in workInt1, craft sent in workInt2.
void runWave(Enemy& e) {
    moveWithGround(e.x);
    if (e.x >= kScreenEdge) return;
    const Wave& wave = waveOf(e);
    const bool due = e.workInt1 % wave.interval == 0;
    e.workInt1 += 1;
    if (!due) return;
    const int32_t i = e.workInt2;
    spawnChildEnemy(kSmallCraftCode, kEntryX, e.y + wave.offsets[i % 3], wave.headings[i % 2],
                    wave.plan);
    e.workInt2 += 1;
    if (e.workInt2 >= wave.count) e.state = kStateFree;
}

constexpr int16_t kLayer2 = 180;
constexpr int16_t kLayer4 = 380;
constexpr int16_t kDeathStates = 4;
constexpr int16_t kGunboatKind = 28;
constexpr int16_t kCrawlerKind = 29;

bool present(int16_t layerFirstSlot, int16_t kind) {
    return countEnemies(layerFirstSlot, kDeathStates, kind, 0, 0, 0.0) > 0;
}

}  // namespace

void stage3Generator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) runWave(e);
}

// Variant 1: a crawler at its place when none is around; 0 (and any other): a gunboat from the
// top when none is around. It acts on its first active frame and frees itself.
void stage3ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    const bool crawler = generatorVariant(e) == 1;
    if (!crawler && !present(kLayer2, kGunboatKind)) {
        spawnChildEnemy(kGunboatCode, kEntryX, e.y, kDown, 0);
    } else if (crawler && !present(kLayer4, kCrawlerKind)) {
        spawnChildEnemy(kCrawlerCode, e.x + 64.0, e.y, kDown, 0, e.mapColumn, e.mapRow);
    }
    e.state = kStateFree;
}
