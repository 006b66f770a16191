#include "real_kinds.h"

#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "world/math/random.h"

namespace {

struct Crowd {
    int32_t kindCode;
    int32_t kind;
    int count;
};
// About 500 part records between them: 26 for each four-legged walker, 41 for each six-legged
// one, 4 for each gunship.
constexpr Crowd kCrowds[] = {
    {170, 10, 8},  // four-legged walkers on the ground layer
    {171, 11, 6},  // six-legged walkers
    {69, 5, 10},   // gunships over them
};

int liveOfKind(int32_t kind) {
    int live = 0;
    for (const Enemy& e : enemies)
        live += e.state != 0 && e.kind == kind;
    return live;
}

// Somewhere on screen, walking or flying any of the four ways.
void enter(int32_t kindCode) {
    EnemySpawnBlock block{};
    block.kindCode = kindCode;
    block.x = nextRandom() % 600 - 300;
    block.y = nextRandom() % 440 - 220;
    block.angle = nextRandom() % 4 * 256;
    spawnEnemyAt(block, 0);
}

}  // namespace

void keepRealKindsBusy() {
    // Enemies and their bullets spend their contact on the blinking ship instead of ending the run.
    game.ship.blinkTimer = 100;
    for (const Crowd& crowd : kCrowds) {
        for (int missing = crowd.count - liveOfKind(crowd.kind); missing > 0; --missing)
            enter(crowd.kindCode);
    }
}
