// The stage's generators. The formation generator sends flights of the shared aircraft in at
// the screen's leading edge; it spawns only shared kinds, so its variants mean the same in every
// stage that uses it (stage 5 runs it too):
//   0  a line of five small fighters along the generator's row, one every 16 frames
//   1  three pairs of diving fighters, 96 pixels either side of its row, every 40 frames
//   2  six fighters from alternating sides, 128 pixels either side of its row, every 30 frames
//   3  a small fighter every 90 frames while the generator's column is on the screen
// An unknown variant flies formation 0. The reserve generator fills a gap once: a gunboat when
// no patrol boat is afloat (variant 0), a submarine in place when none is about (variant 1).
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kSmallFighterCode = 79;   // layer 2, shared kind 15
constexpr int32_t kDivingFighterCode = 64;  // layer 2, shared kind 0
constexpr int32_t kFighterCode = 72;        // layer 2, shared kind 8
constexpr int32_t kPatrolBoatCode = 188;    // layer 4, stage kind 28
constexpr int32_t kSubmarineCode = 189;     // layer 4, stage kind 29
constexpr int16_t kGroundLayer = 380;
constexpr int16_t kPatrolBoatKind = 28;
constexpr int16_t kSubmarineKind = 29;
constexpr int16_t kAfloat = 4;  // states 2..4: active or going down
constexpr double kScreenEdge = 320.0;
constexpr double kLeadingEdge = 352.0;  // just past the edge, where the flights come in
constexpr int32_t kTowardShip = 512;

struct Formation {
    int32_t kindCode;
    int32_t interval;   // frames between spawns, from the first frame on the screen
    int32_t spawns;     // how many before it frees itself; 0: until it leaves the screen
    double sideOffset;  // each spawn this far to one side of the row, sides alternating
    bool inPairs;       // two at a time, one either side
    double leavesBelowX;
};

constexpr Formation kFormations[] = {
    {kSmallFighterCode, 16, 5, 0.0, false, -1e9},
    {kDivingFighterCode, 40, 3, 96.0, true, -1e9},
    {kFighterCode, 30, 6, 128.0, false, -1e9},
    {kSmallFighterCode, 90, 0, 0.0, false, -160.0},
};

void launch(const Formation& f, double y) {
    spawnChildEnemy(f.kindCode, kLeadingEdge, y, kTowardShip, 0);
}

// Fields: frames on the screen in workInt1, spawns made in workInt2.
void runFormation(Enemy& e) {
    moveWithGround(e.x);
    int16_t variant = generatorVariant(e);
    if (variant < 0 || variant >= static_cast<int16_t>(std::size(kFormations))) variant = 0;
    const Formation& f = kFormations[variant];
    if (e.x < f.leavesBelowX) {
        e.state = kStateFree;
        return;
    }
    if (e.x >= kScreenEdge) return;
    const bool due = e.workInt1 % f.interval == 0;
    e.workInt1 += 1;
    if (!due) return;
    const double side = e.workInt2 % 2 == 0 ? -1.0 : 1.0;
    if (f.inPairs) {
        launch(f, e.y - f.sideOffset);
        launch(f, e.y + f.sideOffset);
    } else {
        launch(f, e.y + side * f.sideOffset);
    }
    e.workInt2 += 1;
    if (f.spawns != 0 && e.workInt2 >= f.spawns) e.state = kStateFree;
}

bool noneAfloat(int16_t kind) {
    return countEnemies(kGroundLayer, kAfloat, kind, 0, 0, 0.0) == 0;
}

}  // namespace

void stage4Generator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) runFormation(e);
}

void stage4ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    if (generatorVariant(e) == 1) {
        if (noneAfloat(kSubmarineKind)) spawnChildEnemy(kSubmarineCode, e.x, e.y, kTowardShip, 0);
    } else if (noneAfloat(kPatrolBoatKind)) {
        spawnChildEnemy(kPatrolBoatCode, kLeadingEdge + 32.0, e.y, kTowardShip, 0);
    }
    e.state = kStateFree;
}
