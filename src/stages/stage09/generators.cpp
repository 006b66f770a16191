// The stage's generators: a squadron generator that sends lancers out of one point of the map in
// a line, fanned across the rows or alternating above and below it, and a reserve generator that
// drops a cluster of mines when the sky has gone quiet.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "stages/stage09/stage09.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kLancerCode = 92;  // layer 2, kind 28
constexpr int32_t kMineCode = 95;    // layer 2, kind 31
constexpr int16_t kFlyerLayer = 180;
constexpr int16_t kAlive = 2;
constexpr int16_t kLancerKind = 28;
constexpr double kScreenEdge = 320.0;
constexpr double kEntryX = 344.0;

struct Squadron {
    int32_t interval;  // frames between lancers
    int32_t count;
    double rowStep;  // each lancer this far from the last, alternating side when negative
};

// Variants 0..2: a line of five from one point, a fan of six stepping down the rows, and a
// zipper of eight alternating above and below the generator's row.
constexpr Squadron kSquadrons[] = {
    {14, 5, 0.0},
    {10, 6, 28.0},
    {8, 8, -36.0},
};

double rowOffset(const Squadron& s, int32_t made) {
    if (s.rowStep >= 0.0) return s.rowStep * made;
    return made % 2 == 0 ? s.rowStep : -s.rowStep;
}

// Fields: frames on the screen in workInt1, lancers made in workInt2.
void runSquadron(Enemy& e) {
    moveWithGround(e.x);
    const int16_t variant = generatorVariant(e);
    if (variant < 0 || variant >= static_cast<int16_t>(std::size(kSquadrons))) {
        e.state = kStateFree;
        return;
    }
    if (e.x >= kScreenEdge) return;
    const Squadron& s = kSquadrons[variant];
    const bool due = e.workInt1 % s.interval == 0;
    e.workInt1 += 1;
    if (!due) return;
    spawnChildEnemy(kLancerCode, kEntryX, e.y + rowOffset(s, e.workInt2), 512, 0);
    e.workInt2 += 1;
    if (e.workInt2 >= s.count) e.state = kStateFree;
}

constexpr double kMineRows[] = {-60.0, 0.0, 60.0};

}  // namespace

void stage9Generator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) runSquadron(e);
}

// Mines only when no lancer is about, three across the rows.
void stage9ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    moveWithGround(e.x);
    if (e.x >= kScreenEdge) return;
    if (countEnemies(kFlyerLayer, kAlive, kLancerKind, 0, 0, 0.0) == 0) {
        for (const double row : kMineRows) spawnChildEnemy(kMineCode, kEntryX, e.y + row, 512, 0);
    }
    e.state = kStateFree;
}
