// The stage's generators: invisible map placements that feed ground vehicles onto the road
// while the mid-boss is not around, and one-shot generators that fill a gap in a wave when the
// gunship or the heavy tank it was meant for is missing.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "stages/stage01/stage01.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kGroundVehicleCode = 65;  // layer 2, the path-following ground vehicle
constexpr int32_t kGunshipCode = 165;       // layer 4, the gunship
constexpr int32_t kHeavyTankCode = 71;      // layer 2, the heavy tank
constexpr int16_t kLayer2 = 180;            // first slots of the layers searched
constexpr int16_t kLayer4 = 380;
constexpr int16_t kLayer6 = 580;
constexpr int16_t kGunshipKind = 5;
constexpr int16_t kItemCarrierKind = 3;
constexpr int16_t kHeavyTankKind = 7;
constexpr int16_t kMidBossKind = 30;
constexpr int16_t kMidBossWreckKind = 31;
constexpr int16_t kAlive = 2;
constexpr int16_t kDeathStates = 4;
constexpr double kScreenEdge = 320.0;

struct GeneratorPattern {
    int32_t interval;  // frames between spawns, counted from the first frame on the screen
    int32_t spawns;    // how many before it frees itself; 0 for no limit
    bool waitsForMidBoss;
    double leavesBelowX;  // frees itself once it scrolls past this x
};

// Variants 0..3: a convoy of four, a single vehicle (of image 0 or 1) once the mid-boss is
// gone, and a trickle that pauses while the mid-boss is around.
constexpr GeneratorPattern kPatterns[] = {
    {60, 4, false, -1e9},
    {1, 1, true, 0.0},
    {1, 1, true, 0.0},
    {120, 0, true, -80.0},
};

int16_t count(int16_t layer, int16_t maxState, int16_t kind) {
    return countEnemies(layer, maxState, kind, 0, 0, 0.0);
}

bool midBossPresent() {
    return count(kLayer4, kDeathStates, kMidBossKind) > 0 ||
           count(kLayer6, kDeathStates, kMidBossWreckKind) > 0;
}

// Generator fields: frames on the screen in workInt1, spawns made in workInt2.
void runGenerator(Enemy& e) {
    moveWithGround(e.x);
    const int16_t variant = generatorVariant(e);
    if (variant < 0 || variant >= static_cast<int16_t>(std::size(kPatterns))) {
        e.state = kStateFree;
        return;
    }
    const GeneratorPattern& pattern = kPatterns[variant];
    if (e.x < pattern.leavesBelowX) {
        e.state = kStateFree;
        return;
    }
    if (e.x >= kScreenEdge) return;
    const bool due = e.workInt1 % pattern.interval == 0;
    e.workInt1 += 1;
    if (!due || (pattern.waitsForMidBoss && midBossPresent())) return;
    const int16_t image = variant == 1 || variant == 2 ? variant - 1 : 0;
    spawnChildEnemy(kGroundVehicleCode, e.x + 16.0, e.y, e.drawAngle, image, e.mapColumn, e.mapRow);
    e.workInt2 += 1;
    if (pattern.spawns != 0 && e.workInt2 >= pattern.spawns) e.state = kStateFree;
}

}  // namespace

void stage1Generator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) runGenerator(e);
}

void stage1ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    const int16_t variant = generatorVariant(e);
    if (variant == 0 && count(kLayer4, kAlive, kGunshipKind) == 0 &&
        count(kLayer4, kAlive, kItemCarrierKind) == 0 && !midBossPresent()) {
        spawnChildEnemy(kGunshipCode, e.x, e.y, 512, 0);
    } else if (variant == 1 && count(kLayer2, kAlive, kHeavyTankKind) == 0) {
        spawnChildEnemy(kHeavyTankCode, e.x, e.y, 0, 0);
    }
    e.state = kStateFree;
}
