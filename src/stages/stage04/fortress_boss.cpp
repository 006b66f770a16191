// The floating fortress's hull: it steams in from ahead, holds station in the basin swaying on
// the swell, moves the battle through its phases, steams off ahead when its time is up, and
// burns and sinks once its core has fallen. Its own record is never hit: shots reach the fight
// through the core and the guns. Also the hull's fixed pieces: the bridge, the wake it leaves
// and the bow cannon.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage04/fortress.h"
#include "stages/stage04/naval.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/map/map_state.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

constexpr double kStartX = 560.0;
constexpr double kStationX = 120.0;
constexpr double kSteamInStep = 2.0;
constexpr double kSwaySlow = 48.0;  // pixels either side of the centre line
constexpr double kSwayWide = 120.0;
constexpr int32_t kSwayStepSlow = 2;  // angle units of the swell per frame
constexpr int32_t kSwayStepWide = 3;
constexpr double kSwayCatchUp = 2.5;        // pixels a frame
constexpr int32_t kBroadsideFrames = 1500;  // the shutters open after this, turrets or not
constexpr double kLeavingTop = 3.0;
constexpr double kLeavingPickUp = 0.03;
constexpr int16_t kWreckImage = 1;
constexpr int32_t kBurningFrames = 150;
constexpr int16_t kSinkFade = 2;
constexpr int16_t kHullShadow = 12;
constexpr double kChaseScrollSpeed = -2.0;

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
// Parents before the parts that hang on them.
constexpr PartPlacement kParts[] = {
    {U, 0, kFortressHullKind, kWake, -396, 0, 0, kOnOwner},
    {O, kCoreEntry, kFortressCoreKind, kCore, -24, 0, 0, kOnOwner},
    {O, 1, kFortressCoreKind, kShutter, -24, -32, 0, kOnOwner},
    {O, 2, kFortressCoreKind, kShutter, -24, 32, 512, kOnOwner},
    {O, 3, kFortressCoreKind, kMissileHatch, -128, -120, 0, kOnOwner},
    {O, 4, kFortressCoreKind, kMissileHatch, -128, 120, 0, kOnOwner},
    {O, 5, kFortressCoreKind, kMissileHatch, 88, -136, 0, kOnOwner},
    {O, 6, kFortressCoreKind, kMissileHatch, 88, 136, 0, kOnOwner},
    {O, 7, kFortressGunKind, kHeavyTurret, 100, -84, 0, kOnOwner},
    {O, 8, kFortressGunKind, kHeavyTurret, 100, 84, 0, kOnOwner},
    {O, 9, kFortressGunKind, kLightGun, -150, -156, 0, kOnOwner},
    {O, 10, kFortressGunKind, kLightGun, -150, 156, 0, kOnOwner},
    {O, 11, kFortressGunKind, kLightGun, 150, -156, 0, kOnOwner},
    {O, 12, kFortressGunKind, kLightGun, 150, 156, 0, kOnOwner},
    {O, 15, kFortressHullKind, kBridge, 60, 0, 0, kOnOwner},
    {O, 13, kFortressGunKind, kRadar, 0, 0, 0, 15},
    {O, kDockGateEntry, kFortressGunKind, kDockGate, -180, 0, 256, kOnOwner},
    {O, 16, kFortressHullKind, kBowCannon, 160, 0, 0, kOnOwner},
};

bool heavyTurretsGone(const Enemy& e) {
    for (const int16_t entry : kHeavyTurretEntries) {
        if (listedPartState(e, PartList::Over, entry) == kStateActive) return false;
    }
    return true;
}

const EnemyPart* corePart(const Enemy& e) {
    return listedPart(e, PartList::Over, kCoreEntry);
}

void enterPhase(Enemy& e, FortressPhase phase) {
    e.workInt1 = phase;
    e.workInt2 = 0;
    if (phase == kCoreOpen || phase == kLastStand) requestStageSound(kTransSound);
    if (phase == kLastStand) requestStageSound(kJetStartSound);
}

void setUp(Enemy& e) {
    setUpBoss(e);
    e.hitClass = 0;
    e.hitPoints = -1;
    e.ignoreTerrain = 1;
    e.x = kStartX;
    e.y = 0.0;
    e.drawAngle = 0;
    e.imageIndex = 0;
    e.visibleMargin = 192;
    e.removeMargin = -1;
    e.shadowOffset = kHullShadow;
    if (!addPartsFromTable(e, kParts)) return;
    e.state = kStateActive;
}

// The swell rocks it across the basin; in its last stand its thrusters push it further.
void sway(Enemy& e) {
    const bool wide = e.workInt1 == kLastStand;
    e.workInt3 += wide ? kSwayStepWide : kSwayStepSlow;
    const double line = sinTable[angleIndex(e.workInt3)] * (wide ? kSwayWide : kSwaySlow);
    e.y = approach(e.y, kSwayCatchUp, line);  // no jump when the swell widens
}

void fight(Enemy& e) {
    e.workInt2 += 1;
    if (e.timeLimit == 0 && e.workInt1 != kOutOfTime) enterPhase(e, kOutOfTime);
    switch (e.workInt1) {
        case kSteamingIn:
            e.x = approach(e.x, kSteamInStep, kStationX);
            if (e.x == kStationX) enterPhase(e, kBroadside);
            break;
        case kBroadside:
            if (heavyTurretsGone(e) || e.workInt2 >= kBroadsideFrames) enterPhase(e, kCoreOpen);
            break;
        case kCoreOpen: {
            const EnemyPart* core = corePart(e);
            if (core != nullptr && core->hitPoints * 2 <= core->maxHitPoints)
                enterPhase(e, kLastStand);
            break;
        }
        case kLastStand:
            keepStageLoop(kJetLoopSound);
            break;
        default:
            // Out of time: it steams off ahead and lets the basin go once it is out of sight.
            e.workReal1 = approach(e.workReal1, kLeavingPickUp, kLeavingTop);
            e.x += e.workReal1;
            if (removeWhenAllOutside(e)) releaseBasinLoop();
            return;
    }
    sway(e);
}

void startSinking(Enemy& e) {
    explodeLarge(true, true, e.x, e.y, kGroundEffects);
    requestStageSound(kWaterInSound);
    e.imageIndex = kWreckImage;
    e.blendMode = 2;
    e.blendParam = 255;
    e.workInt2 = 0;
    e.state = kStateFallenTarget;
    releaseBasinLoop();
}

// Blasts run over the deck while it burns, then it settles under the surface.
void sink(Enemy& e) {
    e.workInt2 += 1;
    if (e.workInt2 >= kBurningFrames) {
        sinkAway(e, kSinkFade);
        return;
    }
    moveWithGround(e.x);
    if (e.workInt2 % 10 == 0) {
        const double along = 150.0 - (e.workInt2 * 37 % 300);
        const double across = (e.workInt2 * 53 % 300) - 150.0;
        explodeMedium(kGroundEffects, true, true, offsetX(e.x, along, across, e.drawAngle),
                      offsetY(e.y, along, across, e.drawAngle));
    }
}

// --- the hull's fixed pieces. The wake churns between its two images; the bow cannon opens
// its cover for the last stand's volleys (its firing is the core file's business: see
// runBowCannon).
void runHullPiece(EnemyPart& p) {
    attachToOwner(p);
    if (p.imageIndex == kWake || p.imageIndex == kWake + 1) {
        p.imageIndex = kWake + (p.age / 6) % 2;
        p.blendMode = 2;
        p.blendParam = 210;
    } else if (p.imageIndex == kBowCannon || p.imageIndex == kBowCannonOpen) {
        runBowCannon(p);
    }
}

}  // namespace

int32_t fortressPhaseAge(const EnemyPart& p) {
    const Enemy* hull = partOwner(p);
    return hull != nullptr ? hull->workInt2 : 0;
}

void fortressCoreFallen() {
    game.map.targetScrollSpeed = kChaseScrollSpeed;
    releaseBasinLoop();
}

void releaseBasinLoop() {
    const MapState& map = game.map;
    for (int loop = 0; loop < kLoopSections; ++loop) {
        if (map.loopStart[loop] < 0 || map.loopState[loop] >= 2) continue;
        if (map.loopEnd[loop] * 32.0 <= -map.scrollX) continue;  // behind the view already
        releaseLoop(loop);
        return;
    }
}

void stage4FloatingFortress(Enemy& e) {
    runBossFrame(e, {&setUp, &fight, &startSinking, &sink});
}

void stage4FortressHull(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.visibleMargin = p.imageIndex == kWake ? 240 : 80;
        p.hitClass = 0;
        p.state = kStateActive;
    }
    if (p.state == kStateActive) {
        runHullPiece(p);
    } else {
        p.state = kStateFree;
    }
}
