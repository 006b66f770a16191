// The stage's generators. A convoy generator sends gunboats up its river from behind the player
// or a flight of small fighters over the canopy from ahead; a reserve generator acts once, on
// its first frame, filling in a walker or a gunboat where the wave it belongs to has none left.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "stages/stage02/stage02.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kGunboatCode = 89;       // layer 2, stage kind 25
constexpr int32_t kSmallFighterCode = 79;  // layer 2, the small fighter
constexpr int32_t kWalkerCode = 171;       // layer 4, the six-legged walker
constexpr int16_t kLayer2 = 180;
constexpr int16_t kLayer4 = 380;
constexpr int16_t kGunboatKind = 25;
constexpr int16_t kFourLeggedKind = 10;
constexpr int16_t kSixLeggedKind = 11;
constexpr int16_t kAlive = 2;
constexpr double kScreenEdge = 320.0;

struct Wave {
    int32_t kindCode;
    int16_t imageIndex;
    double fromX;         // where each one starts: behind the player or ahead of the screen
    double rowStep;       // alternate ones this far to either side of the generator's row
    int32_t angle;        // heading given to each
    int32_t interval;     // frames between them, from the first frame on the screen
    int32_t count;
};

// Variant 0: three gunboats overtaking from behind; 1: four small fighters over the canopy.
constexpr Wave kWaves[] = {
    {kGunboatCode, 0, -384.0, 0.0, 0, 70, 3},
    {kSmallFighterCode, 0, 352.0, 56.0, 512, 24, 4},
};

// Fields: frames on the screen in workInt1, spawns made in workInt2.
void runConvoy(Enemy& e) {
    moveWithGround(e.x);
    if (e.x >= kScreenEdge) return;
    int16_t variant = generatorVariant(e);
    if (variant < 0 || variant >= static_cast<int16_t>(std::size(kWaves))) variant = 0;
    const Wave& wave = kWaves[variant];
    const bool due = e.workInt1 % wave.interval == 0;
    e.workInt1 += 1;
    if (!due) return;
    const double side = e.workInt2 % 2 == 0 ? -1.0 : 1.0;
    spawnChildEnemy(wave.kindCode, wave.fromX, e.y + side * wave.rowStep, wave.angle,
                    wave.imageIndex, e.mapColumn, e.mapRow);
    e.workInt2 += 1;
    if (e.workInt2 >= wave.count) e.state = kStateFree;
}

int16_t alive(int16_t layer, int16_t kind) {
    return countEnemies(layer, kAlive, kind, 0, 0, 0.0);
}

}  // namespace

void stage2Generator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) runConvoy(e);
}

// Variant 0: a six-legged walker steps out where no walker is left; 1: a gunboat drifts down
// to hold the river where no gunboat is left.
void stage2ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    const int16_t variant = generatorVariant(e);
    if (variant == 1) {
        if (alive(kLayer2, kGunboatKind) == 0)
            spawnChildEnemy(kGunboatCode, e.x, e.y, 0, 1, e.mapColumn, e.mapRow);
    } else if (alive(kLayer4, kFourLeggedKind) == 0 && alive(kLayer4, kSixLeggedKind) == 0) {
        spawnChildEnemy(kWalkerCode, e.x, e.y, e.drawAngle, 0, e.mapColumn, e.mapRow);
    }
    e.state = kStateFree;
}
