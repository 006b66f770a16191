// The last form's attack forms, one per difficulty, as rows of one table: the attack part on
// the last form's face turns arms of spiral streams, adds rings from the second phase on, and
// its emitters (part 32) circle it firing aimed shots. EASY is slow and sparse; NORMAL is the
// fair but hardest fight of the game; HARD and INSANE add arms, emitters and speed.
#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/part_gun_steps.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage10/attack_forms.h"
#include "stages/stage10/final_boss.h"
#include "stages/stage10/stage10.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"
#include "world/scoring/balance_formulas.h"

namespace {

using namespace stage10;

constexpr int16_t kShotMargin = 64;
constexpr int16_t kEffectLayer = 2;
constexpr double kOrbitRadius = 120.0;

constexpr AttackForm kAttackForms[] = {
    // part, emitters, stream, aimed, ring, arms, stream every, speed, ring count, aimed every
    {28, 2, 21, 22, 23, 2, 12, 1.4, 10, 110},  // EASY
    {29, 2, 21, 22, 24, 3, 8, 1.7, 14, 80},    // NORMAL
    {30, 4, 21, 22, 23, 4, 7, 2.0, 18, 70},    // HARD
    {31, 4, 21, 24, 23, 5, 5, 2.3, 24, 55},    // INSANE
};

int32_t emitterAngle(const EnemyPart& p, int emitters) {
    const int32_t index = p.workInt3;
    return (p.age * 3 + index * 1024 / emitters) & 1023;
}

void setUpAttackPart(EnemyPart& p, int16_t radius) {
    p.workInt3 = p.imageIndex;
    p.visibleMargin = 200.0;
    p.ownHitPoints = 0;  // hits on it hurt the last form
    p.hitClass = radius > 0 ? 3 : 0;
    const HitCircle circle[] = {{radius, 0, 0}};
    setHitCircles(p, circle);
    p.state = kStateActive;
}

// The attack part: spiral arms from the start, rings added in the second phase, everything
// quicker in the third.
void runAttack(EnemyPart& p, const AttackForm& form) {
    attachToOwner(p);
    if (!formGunsFree(p)) {
        p.fireTimer = 0;
        return;
    }
    const int32_t phase = formPhase(p);
    const int32_t streamEvery = fireInterval(form.streamEvery - (phase >= kDesperate ? 2 : 0),
                                             100, p.rankAtSpawn);
    if (p.age % streamEvery == 0) {
        const double turn = p.age * (phase >= kPressing ? -5.0 : 4.0);
        fireRing(form.streamKind, p.x, p.y, form.speed, form.arms, turn);
    }
    if (phase >= kPressing && partFireReady(40, p, 150, 60, p.rankAtSpawn)) {
        fireRing(form.ringKind, p.x, p.y, form.speed * 0.75, form.ringCount,
                 bearingToPlayer(p.x, p.y) + 512.0 / form.ringCount);
    }
}

void runEmitter(EnemyPart& p, const AttackForm& form) {
    const double angle = emitterAngle(p, form.emitters);
    p.localX = kOrbitRadius * cosTable[static_cast<int>(angle)];
    p.localY = kOrbitRadius * sinTable[static_cast<int>(angle)];
    attachToOwner(p);
    p.drawAngle = bearingToPlayer(p.x, p.y);
    if (!formGunsFree(p)) {
        p.fireTimer = 0;
        return;
    }
    const int32_t phase = formPhase(p);
    const int32_t every = form.aimedEvery - 10 * (phase - 1);
    if (partFireReady(40, p, every, 20 + p.workInt3 * 17, p.rankAtSpawn))
        fireFanOf(form.aimedKind, p.x, p.y, form.speed * 1.3, phase, p.drawAngle, 30.0);
}

void endPart(EnemyPart& p) {
    explodeMedium(kEffectLayer, true, true, p.x, p.y);
    p.state = kStateFree;
}

void updateAttack(EnemyPart& p, int difficulty) {
    if (p.state == kStateSpawned) setUpAttackPart(p, 48);
    if (p.state == kStateActive) runAttack(p, kAttackForms[difficulty]);
    if (p.state == kStateDestroyed) endPart(p);
}

}  // namespace

namespace stage10 {

const AttackForm& attackFormOf(int difficulty) {
    return kAttackForms[difficulty < 0 || difficulty > 3 ? 1 : difficulty];
}

}  // namespace stage10

void stage10EasyAttack(EnemyPart& p) {
    updateAttack(p, 0);
}

void stage10NormalAttack(EnemyPart& p) {
    updateAttack(p, 1);
}

void stage10HardAttack(EnemyPart& p) {
    updateAttack(p, 2);
}

void stage10InsaneAttack(EnemyPart& p) {
    updateAttack(p, 3);
}

// The emitters fire the pattern of the difficulty being played.
void stage10AttackPart(EnemyPart& p) {
    if (p.state == kStateSpawned) setUpAttackPart(p, 20);
    if (p.state == kStateActive) runEmitter(p, attackFormOf(game.play.difficulty));
    if (p.state == kStateDestroyed) endPart(p);
}
