// The hull of the runway boss: it drives in, moves to its fighting places on the runway, steps
// through its three phases as its hit points fall, lunges in the last one, backs away up the
// runway when its time is up, and leaves its wreck on the ground when destroyed. Its engine
// runs as a kept loop while it is active and catches audibly as it arrives, at each phase
// change and before each lunge. Positions are kept on the screen: the hull drives against the
// scroll to stand still, so its treads run while it holds its place.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/track_step.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage03/boss.h"
#include "stages/stage03/stage03.h"
#include "stages/stage03/stage03_kinds.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/stepping.h"

namespace {

constexpr double kStartX = 560.0;
constexpr double kInPlaceX = 170.0;
constexpr double kDriveInSpeed = -2.0;  // screen pixels a frame, toward the player
constexpr double kLeaveSpeed = 2.5;     // back up the runway
constexpr double kSpeedStep = 0.05;
constexpr double kFollowGain = 0.03;
constexpr int16_t kEffectLayer = 2;
constexpr int16_t kWreckImage = 1;
constexpr int16_t kShadow = 12;
constexpr int16_t kTreadPerPixel = 19;
constexpr double kTreadScale = 300.0;

// The siege shuttles between two places; the core holds one.
constexpr double kSiegePlaces[] = {170.0, 110.0};
constexpr int32_t kSiegeShuttleFrames = 260;
constexpr double kExposedPlace = 140.0;
constexpr double kSiegeSpeed = 1.0;

// A lunge: it stalks, its engines flare, it charges, holds, and backs off.
enum LungeStep : int32_t { kStalk = 0, kFlare = 1, kCharge = 2, kHold = 3, kBackOff = 4 };
struct LungeRow {
    double place;
    double maxSpeed;
    int32_t frames;  // how long the step lasts; 0 until it reaches its place
};
constexpr LungeRow kLunge[] = {
    {170.0, 1.0, 150}, {170.0, 1.0, 50}, {0.0, 3.4, 0}, {0.0, 0.5, 40}, {170.0, 1.3, 0}};
constexpr double kPlaceReached = 10.0;

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
// Local +x is the hull's front, toward the player; the core lies under the front armour.
constexpr PartPlacement kParts[] = {
    {U, 0, kTrackKind, 0, 0, -136, 512, kOnOwner},
    {U, 1, kTrackKind, 0, 0, 136, 512, kOnOwner},
    {O, 0, kArmourKind, kEngineBlock, -104, 0, 512, kOnOwner},
    {O, 1, kCoreKind, kIonCore, 96, 0, 512, kOnOwner},
    {O, 2, kArmourKind, kArmourShut, 112, 0, 512, kOnOwner},
    {O, 3, kTurretKind, kTurretAlive, -8, 0, 512, kOnOwner},
    {O, 4, kHatchKind, kHatchShut, 40, -96, 512, kOnOwner},
    {O, 5, kHatchKind, kHatchShut, 40, 96, 512, kOnOwner},
    {O, 6, kHatchKind, kHatchShut, -56, -96, 512, kOnOwner},
    {O, 7, kHatchKind, kHatchShut, -56, 96, 512, kOnOwner},
    {O, 8, kCoreKind, kFlameFirst, -176, -44, 0, kOnOwner},
    {O, 9, kCoreKind, kFlameFirst, -176, 44, 0, kOnOwner},
    {O, 10, kCoreKind, kSponsonIdle, 72, -150, 512, kOnOwner},
    {O, 11, kCoreKind, kSponsonIdle, 72, 150, 512, kOnOwner},
};

// After it falls, fires keep breaking out over the wreck: offsets from its centre, one every
// eight frames.
constexpr double kAfterBlasts[][2] = {{60, -90}, {-70, 80}, {20, 40}, {-40, -60}, {90, 100}};
constexpr int32_t kAfterBlastGap = 8;

void setUp(Enemy& e) {
    setUpBoss(e);
    e.hitClass = 3;
    e.ignoreTerrain = 1;
    e.x = kStartX;
    e.y = 0.0;  // the runway's centre line
    e.imageIndex = 0;
    e.visibleMargin = 176;
    e.removeMargin = -1;
    e.shadowOffset = kShadow;
    e.drawAngle = 512;
    e.direction = 512;
    setHitCircles(e, {});  // shots reach it through its turret, hatches, sponsons and core
    if (!addPartsFromTable(e, kParts)) return;
    e.workReal2 = kDriveInSpeed;
    requestStageSound(kEngineStartSound);
    e.state = kStateActive;
}

// The hit points it enters a phase with are kept in workReal1: during the phase's lull, while the
// change shows, it cannot be worn down below them.
void enterPhase(Enemy& e, RunwayBossPhase phase) {
    e.workInt1 = phase;
    e.workReal1 = e.hitPoints;
    e.workInt2 = 0;
    e.phase = kStalk;
    e.workInt3 = 0;
    requestStageSound(kEngineStartSound);
}

void followHitPoints(Enemy& e) {
    const int32_t lost = thirdsLost(e.hitPoints, e.maxHitPoints);
    if (e.workInt1 == kSiege && lost >= 1) enterPhase(e, kExposed);
    if (e.workInt1 == kExposed && lost >= 2) enterPhase(e, kRampage);
    if (e.workInt1 != kSiege && e.workInt2 < kPhaseLull)
        e.hitPoints = std::max(e.hitPoints, static_cast<int32_t>(e.workReal1));
    e.workInt2 += 1;
}

// The lunge's step in phase, its clock in workInt3.
void stepLunge(Enemy& e) {
    const LungeRow& row = kLunge[e.phase];
    e.workInt3 += 1;
    const bool timed = row.frames > 0;
    const bool done = timed ? e.workInt3 >= row.frames
                            : std::abs(e.x - row.place) <= kPlaceReached || e.workInt3 >= 120;
    if (!done) return;
    e.phase = (e.phase + 1) % static_cast<int32_t>(std::size(kLunge));
    e.workInt3 = 0;
    if (e.phase == kFlare) requestStageSound(kEngineStartSound);
}

// Where it wants to be and how fast it may go there, by phase.
void fightingPlace(Enemy& e, double& place, double& maxSpeed) {
    if (e.workInt1 == kSiege) {
        place = kSiegePlaces[(e.workInt2 / kSiegeShuttleFrames) % 2];
        maxSpeed = kSiegeSpeed;
    } else if (e.workInt1 == kExposed) {
        place = kExposedPlace;
        maxSpeed = kSiegeSpeed;
    } else {
        if (e.workInt2 >= kPhaseLull) stepLunge(e);
        place = kLunge[e.phase].place;
        maxSpeed = kLunge[e.phase].maxSpeed;
    }
}

// Screen velocity in workReal2; it drives against the scroll to keep it.
void move(Enemy& e) {
    double target = 0.0;
    double step = kSpeedStep;
    if (e.workShort == kDrivingIn) {
        target = kDriveInSpeed;
        if (e.x <= kInPlaceX) e.workShort = kFighting;
    } else if (e.workShort == kFighting) {
        double place = 0.0;
        double maxSpeed = 0.0;
        fightingPlace(e, place, maxSpeed);
        target = std::clamp((place - e.x) * kFollowGain, -maxSpeed, maxSpeed);
        if (e.workInt1 == kRampage && e.phase == kCharge) step = 0.2;
    } else if (e.workShort == kStopping) {
        if (e.workReal2 == 0.0) {
            e.workShort = kLeaving;
            requestStageSound(kEngineStartSound);
        }
    } else {
        target = kLeaveSpeed;
    }
    e.workReal2 = approach(e.workReal2, step, target);
    e.velocityX = e.workReal2;
    e.velocityY = 0.0;
    e.speed = game.map.scrollSpeed - e.workReal2;  // over the ground, along its heading
    e.x += e.workReal2;
}

void live(Enemy& e) {
    keepLoopingEffect(kEngineLoopSlot);
    if (e.timeLimit == 0 && e.workShort < kStopping) e.workShort = kStopping;
    if (e.workShort == kFighting) followHitPoints(e);
    move(e);
    if (e.workShort == kLeaving) removeWhenAllOutside(e);
}

// Destroyed: the wreck stays on the ground and scrolls away; the wreck state counts as fallen
// for the stage targets, so the stage clear starts here.
void fall(Enemy& e) {
    explodeLarge(true, true, e.x, e.y, kEffectLayer);
    explodeMedium(kEffectLayer, true, true, e.x + 80.0, e.y - 100.0);
    explodeMedium(kEffectLayer, true, true, e.x - 80.0, e.y + 100.0);
    moveWithGround(e.x);
    e.imageIndex = kWreckImage;
    e.workInt3 = 0;
    e.state = kStateFallenTarget;
}

void burnOut(Enemy& e) {
    moveWithGround(e.x);
    e.workInt3 += 1;
    const int32_t blast = e.workInt3 / kAfterBlastGap;
    if (e.workInt3 % kAfterBlastGap == 0 && blast < static_cast<int32_t>(std::size(kAfterBlasts)))
        explodeMedium(kEffectLayer, true, false, e.x + kAfterBlasts[blast][0],
                      e.y + kAfterBlasts[blast][1]);
    removeWhenAllOutside(e);
}

}  // namespace

Enemy* runwayBossOf(const EnemyPart& part) {
    return partOwner(part);
}

RunwayBossView runwayBossView(const EnemyPart& part) {
    RunwayBossView view;
    const Enemy* boss = runwayBossOf(part);
    if (boss == nullptr) return view;
    view.phase = boss->workInt1;
    view.phaseFrames = boss->workInt2;
    view.mayFire = boss->state == kStateActive && boss->workShort == kFighting &&
                   boss->workInt2 >= kPhaseLull;
    view.flaring = boss->workInt1 == kRampage && boss->phase == kFlare;
    return view;
}

void blowUpWithRunwayBoss(EnemyPart& p) {
    explodeSmall(kEffectLayer, true, true, p.x, p.y);
    p.state = kStateFree;
}

void stage3Boss(Enemy& e) {
    runBossFrame(e, {&setUp, &live, &fall, &burnOut});
}

// The two treads, three times their size; they run with the ground the boss covers.
void stage3BossTrack(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = 160;
        p.hitPoints = -1;
        p.hitClass = 0;
        p.workInt3 = 0;
        p.imageIndex = 0;
    }
    trackStep(kTreadPerPixel, false, kTreadScale, p);
}
