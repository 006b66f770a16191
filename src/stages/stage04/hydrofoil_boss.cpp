// The hydrofoil gunship's hull: it rises from the sea where the map places it, hovers over the
// water facing the ship and moves the battle on by its own hit points (the boss record ends the
// fight), makes the afterburner's ramming runs, climbs away when its time is up and, shot down,
// falls burning into the sea.
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage04/hydrofoil.h"
#include "stages/stage04/naval.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

constexpr double kRiseX = 170.0;
constexpr int16_t kFacingShip = 512;
// Scale and fade are stepped together in rise: the fade, at 2 from 40, needs about 108 steps to
// reach 255, and the scale, at 0.25 from 70, needs 120 to reach 100. Only the scale ends the rise.
constexpr double kSubmergedScale = 70.0;
constexpr double kRiseScaleStep = 0.25;
constexpr int16_t kRiseFadeStep = 2;
constexpr int16_t kSubmergedAlpha = 40;
constexpr int16_t kFlyingShadow = 24;
// shipLine clamps the ship's row to this, so the hull never follows the ship further than 200 to
// either side.
constexpr double kFieldEdgeY = 200.0;  // the furthest it goes to either side

constexpr double kStrafeX = 150.0;
constexpr double kStrafeFollow = 0.9;
constexpr double kStormX = 170.0;
constexpr double kStormSway = 150.0;
constexpr int32_t kStormSwayStep = 2;
constexpr double kHoverX = 190.0;
constexpr int32_t kHoverFrames = 90;
constexpr int32_t kChargeFrames = 50;
constexpr double kChargeFollow = 2.0;
constexpr double kRamSpeed = 5.0;
constexpr double kRamTurnX = -60.0;
constexpr double kClimbSpeed = 1.6;
constexpr double kRingSpeed = 1.6;
constexpr double kLeavingTop = 4.0;
constexpr double kLeavingPickUp = 0.05;

constexpr double kFallScaleStep = 0.3;
constexpr double kSunkScale = 55.0;
constexpr int16_t kFallFade = 3;

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
// In the hull's frame +x is its nose, toward the ship. Parents before what hangs on them.
constexpr PartPlacement kParts[] = {
    {U, 0, kHydrofoilPartKind, kJetFlame, -236, -52, 0, kOnOwner},
    {U, 1, kHydrofoilPartKind, kJetFlame, -236, 52, 0, kOnOwner},
    {O, kCanopyEntry, kHydrofoilPartKind, kCanopy, 20, 0, kFacingShip, kOnOwner},
    {O, 1, kHydrofoilPartKind, kNoseTurret, 128, 0, kFacingShip, kOnOwner},
    {O, 2, kHydrofoilPodKind, kPodShut, -20, -150, kFacingShip, kOnOwner},
    {O, 3, kHydrofoilPodKind, kPodShut, -20, 150, kFacingShip, kOnOwner},
    {O, 4, kHydrofoilPartKind, kSideGun, 64, -96, kFacingShip, kOnOwner},
    {O, 5, kHydrofoilPartKind, kSideGun, 64, 96, kFacingShip, kOnOwner},
    {O, 6, kHydrofoilPartKind, kTail, -140, 0, kFacingShip, kOnOwner},
    {O, 7, kGlowKind, 0, 56, 0, 0, 2},
    {O, 8, kGlowKind, 0, 56, 0, 0, 3},
    {O, kCanopyGlowEntry, kGlowKind, 0, 0, 0, 0, kCanopyEntry},
};
// Radius first, then the centre in the hull's frame: a large circle near the middle and a smaller
// one aft.
constexpr HitCircle kHull[] = {{84, 10, 0}, {52, -120, 0}};

// Every phase change restarts the per-step frame count in workInt2 and puts the ramming cycle back
// at hovering. workInt3 is left running, so the sway carries on.
void enterPhase(Enemy& e, HydrofoilPhase phase) {
    e.workInt1 = phase;
    e.workInt2 = 0;
    e.workShort = kHovering;
    // The afterburner plays both sounds.
    if (phase == kIonStorm || phase == kAfterburner) requestStageSound(kTransSound);
    if (phase == kStrafing || phase == kAfterburner) requestStageSound(kJetStartSound);
}

void setUp(Enemy& e) {
    // When setUpBoss gives no record, the hull sets 12800 hit points itself, passing its rank at
    // spawn.
    if (setUpBoss(e) == nullptr) setEnemyHitPoints(e.rankAtSpawn, e, 12800);
    e.x = kRiseX;
    e.y = 0.0;
    e.drawAngle = kFacingShip;
    e.direction = kFacingShip;
    e.imageIndex = 0;
    e.hitClass = 0;  // under water
    e.ignoreTerrain = 1;
    e.visibleMargin = 192;
    e.removeMargin = -1;
    e.scalePercent = kSubmergedScale;
    e.blendMode = 2;
    e.blendParam = kSubmergedAlpha;
    // If the parts cannot be added, the hull stays spawned, with no hit circles and no sound.
    if (!addPartsFromTable(e, kParts)) return;
    setHitCircles(e, kHull);
    requestStageSound(kWaterInSound);
    e.state = kStateActive;
}

void rise(Enemy& e) {
    keepStageLoop(kWaterLoopSound);
    e.scalePercent = approach(e.scalePercent, kRiseScaleStep, 100.0);
    // Here the step comes first and the current value second, the other way round from approach on
    // the line above.
    e.blendParam = approachShort(kRiseFadeStep, e.blendParam, 255);
    if (e.scalePercent < 100.0) return;
    e.blendMode = 0;
    // Forced to full opacity, because the scale and not the fade decides when the rise ends.
    e.blendParam = 255;
    e.hitClass = 2;
    e.shadowOffset = kFlyingShadow;
    enterPhase(e, kStrafing);
}

// The ship's row clamped to 200 either side: a ship at 250 gives 200, one at -30 gives -30.
double shipLine() {
    const double y = game.ship.playerY;
    return y > kFieldEdgeY ? kFieldEdgeY : (y < -kFieldEdgeY ? -kFieldEdgeY : y);
}

// Hover, charge (lining up on the ship), ram down its line, drop a ring, climb back.
void ramCycle(Enemy& e) {
    // workInt2 counts frames within each step, since fly raises it every frame and each change
    // here resets it. The hull hovers for 90 frames and charges for 50. It then dashes at 5 a
    // frame to x -60 and climbs at 1.6 a frame back to 190, about 157 frames from the turn.
    switch (e.workShort) {
        case kHovering:
            e.x = approach(e.x, 1.0, kHoverX);
            e.y = approach(e.y, 1.2, shipLine());
            if (e.workInt2 >= kHoverFrames) {
                e.workShort = kCharging;
                e.workInt2 = 0;
            }
            break;
        case kCharging:
            e.y = approach(e.y, kChargeFollow, shipLine());
            if (e.workInt2 >= kChargeFrames) {
                e.workShort = kRamming;
                e.workInt2 = 0;
                requestStageSound(kJetStartSound);
            }
            break;
        case kRamming:
            e.x -= kRamSpeed;
            if (e.x <= kRamTurnX) {
                e.workShort = kClimbing;
                e.workInt2 = 0;
                // A full ring: the spread is 1024 divided by the fan's width. At rank 0, sixteen
                // pellets sit 64 apart; at rank 1000, twenty sit 51.2 apart.
                fireFanUnlessBlocked(kPelletShot, e.x, e.y, kRingSpeed, 0.0, fanWidth(16, e.rankAtSpawn),
                        1024.0 / fanWidth(16, e.rankAtSpawn));
            }
            break;
        default:
            e.x += kClimbSpeed;
            if (e.x >= kHoverX) {
                e.workShort = kHovering;
                e.workInt2 = 0;
            }
            break;
    }
}

void fly(Enemy& e) {
    // Both counters run from the first frame, the rise included.
    e.workInt2 += 1;
    e.workInt3 += 1;  // the swell and the sway run on through the phases
    if (e.workInt1 == kRising) {
        rise(e);
        return;
    }
    // Entered only once; without the guard, each frame would reset workInt2 and workShort.
    if (e.timeLimit == 0 && e.workInt1 != kClimbingAway) enterPhase(e, kClimbingAway);
    const int32_t lost = thirdsLost(e.hitPoints, e.maxHitPoints);
    // Checked in this order, so a hull that has lost two thirds while still strafing passes
    // through the ion storm into the afterburner in the same frame, with both phases' sounds.
    // Phases only move forward, and climbing away is never left.
    if (e.workInt1 == kStrafing && lost >= 1) enterPhase(e, kIonStorm);
    if (e.workInt1 == kIonStorm && lost >= 2) enterPhase(e, kAfterburner);
    if (e.workInt1 != kClimbingAway) keepStageLoop(kJetLoopSound);
    switch (e.workInt1) {
        case kStrafing:
            e.x = approach(e.x, 1.0, kStrafeX);
            e.y = approach(e.y, kStrafeFollow, shipLine());
            break;
        case kIonStorm:
            e.x = approach(e.x, 1.0, kStormX);
            // The target row swings on the sine table with workInt3, 150 to either side, and the
            // hull chases it at 1.5 a frame.
            e.y =
                approach(e.y, 1.5, sinTable[angleIndex(e.workInt3 * kStormSwayStep)] * kStormSway);
            break;
        case kAfterburner:
            ramCycle(e);
            break;
        default:
            // Speed picks up by 0.05 a frame toward 4, and the hull flies off in +x, away from the
            // ship, until it is fully outside.
            e.workReal1 = approach(e.workReal1, kLeavingPickUp, kLeavingTop);
            e.x += e.workReal1;
            removeWhenAllOutside(e);
            break;
    }
}

void shotDown(Enemy& e) {
    // Three large blasts along the hull, 100 apart.
    for (const double along : {-100.0, 0.0, 100.0})
        explodeLarge(true, true, e.x + along, e.y, kAirEffects);
    e.blendMode = 2;
    // Full alpha in blend mode 2 marks the fall's first frame at the water, because fall splashes
    // only while the alpha is still 255.
    e.blendParam = 255;
    e.hitClass = 0;
    e.workInt2 = 0;
    e.state = kStateFallenTarget;
}

// Burning, it drops toward the water, shrinking as it falls, and goes under with a splash.
void fall(Enemy& e) {
    e.workInt2 += 1;
    // From 100 to 55 at 0.3 a frame takes 150 frames. The shadow shrinks in proportion: 24 at
    // scale 100, 12 at 77.5 and 0 at 55.
    e.scalePercent = approach(e.scalePercent, kFallScaleStep, kSunkScale);
    e.shadowOffset =
        static_cast<int16_t>(kFlyingShadow * (e.scalePercent - kSunkScale) / (100.0 - kSunkScale));
    // Every 8 frames a blast goes off at a scattered point within 100 along and 120 across. At
    // frame 8, 232 % 200 gives -68 along and 376 % 240 gives 16 across.
    if (e.workInt2 % 8 == 0)
        explodeMedium(kAirEffects, true, true, e.x + (e.workInt2 * 29 % 200) - 100.0,
                      e.y + (e.workInt2 * 47 % 240) - 120.0);
    if (e.scalePercent > kSunkScale) return;
    // sinkAway lowers the alpha by 3 each frame from here, so the splash plays once and the wreck
    // fades out over 85 frames.
    if (e.blendParam == 255) {
        requestStageSound(kWaterInSound);
        explodeLarge(true, false, e.x, e.y, kGroundEffects);
    }
    sinkAway(e, kFallFade);
}

}  // namespace

void followHydrofoilLook(EnemyPart& p, double ownScale) {
    const Enemy* hull = partOwner(p);
    if (hull == nullptr) return;
    // Parts scale with the hull: a part drawn at 100 on a hull at 70 shows at 70. Without a hull,
    // the part keeps its own look.
    p.scalePercent = ownScale * hull->scalePercent / 100.0;
    p.blendMode = hull->blendMode;
    p.blendParam = hull->blendParam;
}

void stage4Hydrofoil(Enemy& e) {
    runBossFrame(e, {&setUp, &fly, &shotDown, &fall});
}
