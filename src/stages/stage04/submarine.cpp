// The submarine: it runs under the surface, a dim shape that shots pass through, surfaces with a
// rush of water, opens its deck hatch and throws two volleys of ion shots at the ship, then
// dives again and may come up once more further down the screen. Only while it is up can it be
// hurt; sunk, it leaves its broken hull to fade under the waves.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage04/naval.h"
#include "stages/stage04/stage04.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"

namespace {

// The boat's phase, in workShort.
constexpr int16_t kRunningDeep = 0;
constexpr int16_t kSurfacing = 1;
constexpr int16_t kSurfaced = 2;
constexpr int16_t kDiving = 3;

constexpr int16_t kSubmergedAlpha = 70;
constexpr int16_t kFullAlpha = 255;
constexpr int16_t kRiseStep = 4;
constexpr int32_t kFirstSurfacing = 30;  // frames on the screen before it first comes up
constexpr int32_t kNextSurfacing = 150;  // frames under before it comes up again
constexpr int32_t kTimeUp = 170;         // frames surfaced
constexpr double kSurfacesAboveX = 260.0;
constexpr double kStaysDownBelowX = -160.0;
constexpr double kCreepSpeed = 0.5;
constexpr int16_t kSunkImage = 1;
constexpr int16_t kSinkingState = 4;
constexpr int16_t kSinkFade = 4;

// The hatch's images: shut (0) to open (5), one step every five frames.
constexpr int32_t kHatchShut = 0;
constexpr int32_t kHatchOpen = 5;
constexpr int32_t kHatchStepFrames = 5;
constexpr int32_t kVolleyGap = 40;
constexpr int kVolleys = 2;
constexpr double kIonSpeed = 2.2;
constexpr double kVolleySpread = 28.0;

constexpr HitCircle kHull[] = {{28, -26, 0}, {28, 26, 0}};
constexpr PartPlacement kHatch[] = {
    {PartList::Over, 0, kDeckGunKind, kHatchShut, 12, 0, 0, kOnOwner}};

void setUpSubmarine(Enemy& e) {
    placeAtMapEdge(64.0, e);
    e.imageIndex = 0;
    e.hitClass = 0;
    e.ignoreTerrain = 1;
    e.visibleMargin = 64;
    e.removeMargin = 128;
    e.blendMode = 2;
    e.blendParam = kSubmergedAlpha;
    e.speed = kCreepSpeed;
    if (!addPartsFromTable(e, kHatch)) return;
    setEnemyHitPoints(e.rankAtSpawn, e, 420);
    setHitCircles(e, kHull);
    e.state = kStateActive;
}

// Fields: frames in the current phase in workInt1.
void runSubmarine(Enemy& e) {
    sail(e);
    e.workInt1 += 1;
    switch (e.workShort) {
        case kRunningDeep: {
            const bool onScreen = e.x < kSurfacesAboveX && e.x > kStaysDownBelowX;
            const int32_t wait = e.workInt2 == 0 ? kFirstSurfacing : kNextSurfacing;
            if (!onScreen) e.workInt1 = 0;
            if (onScreen && e.workInt1 >= wait) {
                e.workShort = kSurfacing;
                e.workInt1 = 0;
                requestStageSound(kWaterInSound);
            }
            break;
        }
        case kSurfacing:
            keepStageLoop(kWaterLoopSound);
            e.blendParam = static_cast<int16_t>(e.blendParam + kRiseStep);
            if (e.blendParam >= kFullAlpha) {
                e.blendParam = kFullAlpha;
                e.blendMode = 0;
                e.hitClass = 3;
                e.workShort = kSurfaced;
                e.workInt1 = 0;
                e.workInt2 += 1;
            }
            break;
        case kSurfaced:
            if (e.workInt1 >= kTimeUp) {
                e.workShort = kDiving;
                e.workInt1 = 0;
                e.hitClass = 0;
                e.blendMode = 2;
                requestStageSound(kWaterInSound);
            }
            break;
        default:
            e.blendParam = static_cast<int16_t>(e.blendParam - kRiseStep);
            if (e.blendParam <= kSubmergedAlpha) {
                e.blendParam = kSubmergedAlpha;
                e.workShort = kRunningDeep;
                e.workInt1 = 0;
            }
            break;
    }
}

void fireVolley(EnemyPart& p) {
    double muzzleX = 0.0, muzzleY = 0.0;
    muzzleOf(p, 8.0, muzzleX, muzzleY);
    fireFanUnlessBlocked(kIonShotKind, muzzleX, muzzleY, kIonSpeed, aimAtShip(p.x, p.y),
            fanWidth(3, p.rankAtSpawn), kVolleySpread);
}

}  // namespace

// The hatch shows what the hull does: it opens while the boat is up and fires once open; it is
// as dim as the hull under water. Fields: frames open in workInt1.
void runSubmarineHatch(EnemyPart& p) {
    attachToOwner(p);
    const Enemy* boat = partOwner(p);
    if (boat == nullptr) return;
    p.drawAngle = boat->drawAngle;
    p.blendMode = boat->blendMode;
    p.blendParam = boat->blendParam;
    const bool up = boat->workShort == kSurfaced && boat->state == kStateActive;
    if (p.age % kHatchStepFrames == 0) {
        if (up && p.imageIndex < kHatchOpen) p.imageIndex += 1;
        if (!up && p.imageIndex > kHatchShut) p.imageIndex -= 1;
    }
    if (!up || p.imageIndex != kHatchOpen) {
        p.workInt1 = 0;
        return;
    }
    if (p.workInt1 % kVolleyGap == 0 && p.workInt1 < kVolleyGap * kVolleys) fireVolley(p);
    p.workInt1 += 1;
}

void stage4Submarine(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpSubmarine(e);
    } else if (e.state == kStateActive) {
        runSubmarine(e);
    } else if (e.state == kStateDestroyed) {
        explodeMedium(kGroundEffects, true, true, e.x, e.y);
        requestStageSound(kWaterInSound);
        e.imageIndex = kSunkImage;
        e.blendMode = 2;
        e.blendParam = kFullAlpha;
        e.state = kSinkingState;
    } else if (e.state == kSinkingState) {
        sinkAway(e, kSinkFade);
    }
}
