// The flagship's hull: it flies in from ahead and docks its pods, then fights through its three
// phases as its hit points fall (at two thirds and at one third), each announced by a shudder
// and the docking clunk. When its three minutes are up it stops firing and climbs away; shot
// down, its burning wreck sinks toward the earth in a chain of blasts.
#include "stages/stage07/flagship.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_lists.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage07/battleship.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/random.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
// The flagship faces the ship (-x); its engines are at +x, their flames streaming on past it. The
// beam and its aiming line hang on the core cannon (entry 0), reaching 384 ahead of it.
constexpr PartPlacement kParts[] = {
    {U, 0, kBoosterKind, 7, 312, -100, 0, kOnOwner},
    {U, 1, kBoosterKind, 7, 312, 100, 0, kOnOwner},
    {O, 0, kBossPartKind, kCoreCannon, -60, 0, 512, kOnOwner},
    {O, 1, kBossPartKind, kSideCannon, 10, -170, 512, kOnOwner},
    {O, 2, kBossPartKind, kSideCannon, 10, 170, 512, kOnOwner},
    {O, 3, kBossPartKind, kFlagshipTurret, -150, -80, 512, kOnOwner},
    {O, 4, kBossPartKind, kFlagshipTurret, -150, 80, 512, kOnOwner},
    {O, 5, kBossPartKind, kFlagshipTurret, -40, -124, 512, kOnOwner},
    {O, 6, kBossPartKind, kFlagshipTurret, -40, 124, 512, kOnOwner},
    {O, 7, kBossPartKind, kLeftPod, 120, -330, 0, kOnOwner},
    {O, 8, kBossPartKind, kRightPod, 120, 330, 0, kOnOwner},
    {O, 9, kAimLineKind, 0, 384, 0, 0, 0},
    {O, 10, kBeamKind, 8, 384, 0, 0, 0},
};

constexpr HitCircle kCircles[] = {
    {120, 0, 0}, {80, -40, -150}, {80, -40, 150}, {70, 130, -110}, {70, 130, 110},
};

constexpr double kStartX = 620.0;
constexpr double kStationX = 170.0;
constexpr double kBeamStationX = 200.0;
constexpr double kArrivalEasing = 0.04;
constexpr double kSwing = 150.0;
constexpr double kWideSwing = 190.0;
constexpr double kWithdrawAccel = 0.05;
constexpr double kWithdrawSpeed = 4.0;
constexpr int32_t kSinkFrames = 150;
constexpr int16_t kEffectLayer = 2;
constexpr int16_t kWreckImage = 1;
constexpr int16_t kShudderFrames = 24;

// Fields: the phase in workInt1, frames since it changed in workInt2.
void setUp(Enemy& e) {
    setUpBoss(e);
    setHitCircles(e, kCircles);
    e.hitClass = 0;  // untouchable until docked
    e.ignoreTerrain = 1;
    e.imageIndex = 0;
    e.visibleMargin = 260;
    e.removeMargin = -1;
    e.shadowOffset = -1;
    e.x = kStartX;
    e.y = 0.0;
    e.drawAngle = 0;  // whatever heading the map gave
    e.workInt1 = kDocking;
    e.workInt2 = 0;
    if (!addPartsFromTable(e, kParts)) return;
    e.state = kStateActive;
}

void changePhase(Enemy& e, int32_t phase) {
    enterBossPhase(e, phase, kDockingSound, kShudderFrames);
}

// Its hit points set the phase: at two thirds the beam, at one third the last stand.
void followHitPoints(Enemy& e) {
    const int32_t lost = thirdsLost(e.hitPoints, e.maxHitPoints);
    if (e.workInt1 == kBroadsides && lost >= 1) changePhase(e, kBeamSweeps);
    if (e.workInt1 == kBeamSweeps && lost >= 2) changePhase(e, kLastStand);
}

double swingAt(const Enemy& e, double amplitude, int32_t rate) {
    return amplitude * sinTable[(e.age * rate) & 1023];
}

void fly(Enemy& e) {
    e.workInt2 += 1;
    keepStageLoop(kJetRoarLoop);
    switch (e.workInt1) {
        case kDocking:
            e.x += (kStationX - e.x) * kArrivalEasing;
            if (e.x - kStationX < 2.0) {
                e.hitClass = 3;
                changePhase(e, kBroadsides);
            }
            break;
        case kBroadsides:
            e.y = approach(e.y, 1.2, swingAt(e, kSwing, 2));
            break;
        case kBeamSweeps:
            e.y = approach(e.y, 1.0, 0.0);
            e.x = approach(e.x, 0.5, kBeamStationX);
            break;
        case kLastStand:
            e.y = approach(e.y, 2.0, swingAt(e, kWideSwing, 4));
            e.x = approach(e.x, 1.0, kStationX + swingAt(e, 40.0, 3));
            break;
        default:
            break;
    }
    followHitPoints(e);
}

void withdraw(Enemy& e) {
    if (e.workInt1 != kWithdrawing) {
        e.workInt1 = kWithdrawing;
        e.hitClass = 0;
    }
    e.speed = approach(e.speed, kWithdrawAccel, kWithdrawSpeed);
    e.x += e.speed;
    keepStageLoop(kJetRoarLoop);
    removeWhenAllOutside(e);
}

// Shot down: the wreck sinks toward the earth shrinking, blasts running over it. The wreck
// state counts as fallen for the stage targets, so the stage clear starts at once.
void fall(Enemy& e) {
    explodeLarge(true, true, e.x, e.y, kEffectLayer);
    explodeLarge(true, true, e.x - 80.0, e.y - 120.0, kEffectLayer);
    explodeLarge(true, true, e.x + 60.0, e.y + 130.0, kEffectLayer);
    e.imageIndex = kWreckImage;
    e.hitClass = 0;
    e.workInt2 = 0;
    e.state = kStateFallenTarget;
}

void sink(Enemy& e) {
    e.workInt2 += 1;
    e.x -= 0.8;
    e.scalePercent = approach(e.scalePercent, 0.25, 50.0);
    if (e.workInt2 % 6 == 0 && e.workInt2 < kSinkFrames) {
        const double dx = nextRandom() % 300 - 150.0;
        const double dy = nextRandom() % 300 - 150.0;
        spawnBlast(e.x + dx * e.scalePercent / 100.0, e.y + dy * e.scalePercent / 100.0,
                   e.workInt2 % 12 == 0 ? kLargeBlast : kMediumBlast);
    }
    if (e.workInt2 == kSinkFrames) explodeLarge(true, true, e.x, e.y, kEffectLayer);
    if (e.workInt2 >= kSinkFrames) e.state = kStateFree;
}

// Its active frames: the fight while its time lasts, then the way out.
void flyOrWithdraw(Enemy& e) {
    if (e.timeLimit == 0) {
        withdraw(e);
    } else {
        fly(e);
    }
}

}  // namespace

void stage7Boss(Enemy& e) {
    runBossFrame(e, {&setUp, &flyOrWithdraw, &fall, &sink});
}
