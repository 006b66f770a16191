// The boss's guns. The two wing guns throw aimed fans of needles, and in the last phase sweep
// spirals that turn against each other; the nose cannon, quiet in the first phase, opens in the
// second to send rings of slow orbs that gather speed, with a gap that follows the player.
// None can be hit: shots hurt the body behind them.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage09/boss.h"
#include "stages/stage09/stage09.h"
#include "stages/stage_rules.h"
#include "world/math/angles.h"
#include "world/math/fire_hold.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kNeedleKind = 16;
constexpr int32_t kOrbKind = 17;
constexpr int16_t kShotMargin = 32;
constexpr int32_t kFanSpread[] = {-40, -20, 0, 20, 40};
constexpr int32_t kSpiralTurn = 23;  // angle units between spiral shots
constexpr int32_t kRingOrbs = 16;

int32_t aimAtPlayer(const EnemyPart& p) {
    return aimAngle(p.x, p.y, game.ship.playerX, game.ship.playerY);
}

// workInt1 the spiral's turning angle.
void runWingGun(EnemyPart& p) {
    const int32_t aim = aimAtPlayer(p);
    p.direction = turnToward(aim, p.direction, 6.0);
    p.drawAngle = p.direction;
    if (!stage9BossGunsFree(p)) {
        p.fireTimer = 0;
        return;
    }
    if (stage9BossPhase(p) == kStage9Spirals) {
        const int32_t every = fireInterval(8, 60, p.rankAtSpawn);
        if (p.age % every != 0 || fireBlocked(p.x, p.y, 8)) return;
        const int32_t sense = p.imageIndex == 0 ? 1 : -1;
        p.workInt1 = (p.workInt1 + sense * kSpiralTurn + 1024) % 1024;
        fireBullet(kNeedleKind, p.x, p.y, 2.2, p.workInt1, kShotMargin);
        fireBullet(kNeedleKind, p.x, p.y, 2.2, (p.workInt1 + 512) % 1024, kShotMargin);
        return;
    }
    if (!partFireReady(80, p, 110, p.imageIndex * 40, p.rankAtSpawn) || fireBlocked(p.x, p.y, 8))
        return;
    const bool wide = stage9BossPhase(p) == kStage9NeedleFans;
    for (const int32_t spread : kFanSpread) {
        if (!wide && (spread == -40 || spread == 40)) continue;
        fireBullet(kNeedleKind, p.x, p.y, 2.8, aim + spread, kShotMargin);
    }
}

// The two orbs either side of the player's bearing are left out: the gap to slip through.
void fireRing(EnemyPart& p) {
    const int32_t step = 1024 / kRingOrbs;
    const int32_t aim = aimAtPlayer(p);
    for (int32_t i = 1; i < kRingOrbs - 1; ++i)
        fireBullet(kOrbKind, p.x, p.y, 2.0, aim + step / 2 + i * step, kShotMargin);
}

void runNoseCannon(EnemyPart& p) {
    p.imageIndex = stage9BossPhase(p) == kStage9NeedleFans ? 0 : 1;  // shut, then open
    if (!stage9BossGunsFree(p) || stage9BossPhase(p) == kStage9NeedleFans) {
        p.fireTimer = 0;
        return;
    }
    const int32_t base = stage9BossPhase(p) == kStage9Spirals ? 170 : 120;
    if (partFireReady(70, p, base, 30, p.rankAtSpawn) && !fireBlocked(p.x, p.y, 8)) fireRing(p);
}

}  // namespace

void stage9BossPart24(EnemyPart& p) {
    if (stage9FollowOwner(p, 40.0)) runWingGun(p);
}

void stage9BossPart25(EnemyPart& p) {
    if (stage9FollowOwner(p, 40.0)) runNoseCannon(p);
}
