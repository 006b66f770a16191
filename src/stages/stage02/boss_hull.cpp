// The hull of stage 2's walking boss: it rides in on the ground from beyond the top of the
// screen, then walks against the scroll toward the player's side of the field and falls back
// with the scroll in turns, closer once its front weapons are gone. When its two minutes are up
// it stops, turns toward -x and walks off; when its core is destroyed its wreck settles onto
// the ground in a cloud of dust while the legs burst.
#include <array>
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/walker_legs.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage02/boss.h"
#include "stages/stage02/stage02.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects.h"
#include "world/math/angles.h"
#include "world/math/random.h"
#include "world/math/stepping.h"

namespace {

constexpr double kStartX = 600.0;
constexpr double kStartWalkingX = 208.0;
constexpr int16_t kBossShadow = 12;  // the height the lifted legs rise to
constexpr int16_t kSettledShadow = 4;
constexpr int16_t kWreckImage = 1;
constexpr double kPaceStep = 0.4;
constexpr double kSteerStep = 4.0;
constexpr double kSideLine = 120.0;  // beyond it the boss bends its walk toward the player

// The walking range: it walks forward until past the far mark, stands and falls back with the
// scroll until below the near mark. Weakened, it comes closer.
struct WalkRange {
    double nearX, farX;
};
constexpr WalkRange kFullRange{216.0, 316.0};
constexpr WalkRange kWeakenedRange{100.0, 200.0};

constexpr int kActiveCoversToHold = 5;

// Leg n: the hip on the hull, the leg's angle, and whether its foot is heard.
struct LegPlan {
    double hipX, hipY;
    int32_t angle;
    bool heard;
};
constexpr LegPlan kLegs[6] = {
    {-109, -133, 128, true}, {0, -148, 256, false}, {109, -93, 384, false},
    {-109, 133, 896, true},  {0, 148, 768, false},  {109, 93, 640, false},
};
constexpr double kLegLength = 150.0;

constexpr PartList O = PartList::Over;
constexpr int16_t kNone = kOnOwner;
// The hull's parts in the order they are added (a parent before what hangs on it). The cover
// variants here are the first pair's; the set-up deals them out by a coin toss per pair.
constexpr PartPlacement kHullParts[] = {
    {O, 0, kBossPodKind, 0, 132, -77, 0, kNone},
    {O, 1, kBossPodKind, 0, 132, 77, 0, kNone},
    {O, 2, kBossTwinGunKind, 0, 144, 0, 512, kNone},
    {O, 4, kBossHatchKind, 8, 88, -114, 0, kNone},
    {O, 6, kBossHatchKind, 16, 6, -143, 0, kNone},
    {O, 8, kBossHatchKind, 28, -74, -131, 0, kNone},
    {O, 10, kBossHatchKind, 4, 88, 114, 0, kNone},
    {O, 12, kBossHatchKind, 12, 6, 143, 0, kNone},
    {O, 14, kBossHatchKind, 24, -74, 131, 0, kNone},
    {O, 3, kBossHatchKind, 0, 0, 0, 0, 4},
    {O, 5, kBossHatchKind, 0, 0, 0, 0, 6},
    {O, 7, kBossHatchKind, 0, 0, 0, 0, 8},
    {O, 9, kBossHatchKind, 0, 0, 0, 0, 10},
    {O, 11, kBossHatchKind, 0, 0, 0, 0, 12},
    {O, 13, kBossHatchKind, 0, 0, 0, 0, 14},
    {O, kCoreEntry, kBossCoreKind, kCoreVariant, -40, 0, 0, kNone},
    {O, 15, kBossCoreKind, kBeamGunVariant, 32, 0, 0, kCoreEntry},
    {O, 17, kBossCoreKind, kFanPodClosed, 32, -56, 0, kCoreEntry},
    {O, 18, kBossCoreKind, kFanPodClosed, 32, 56, 0, kCoreEntry},
    {O, 19, kBossCoreKind, kFanGunIdle, -53, 0, 0, kCoreEntry},
};
// Rows of kHullParts holding the covers: front, middle and rear on the -y side, then the +y.
constexpr int kFirstCoverRow = 3;
constexpr int kCoverPairs = 3;
// The opening time of each pair: the larger variant opens 240 frames after the smaller.
constexpr int32_t kCoverPairVariants[kCoverPairs][2] = {{8, 4}, {16, 12}, {28, 24}};

// Each leg from the hip down: the hip on the hull, the leg end and the shins on the hip, the
// foot on the leg end. False once an add has failed (the boss is freed).
bool addLegs(Enemy& e) {
    for (int n = 0; n < 6; ++n) {
        const LegPlan& leg = kLegs[n];
        const auto entry = [n](int role) { return static_cast<int16_t>(6 * n + role); };
        if (addPart(leg.angle, entry(kLegRoot), e, kBossLegKind, nullptr, kHipImage, leg.hipX,
                    leg.hipY) < 0)
            return false;
        const EnemyPart* hip = listedPart(e, PartList::Under, entry(kLegRoot));
        if (addPart(leg.angle, entry(kLegEnd), e, kBossLegKind, hip, kLegEndImage, kLegLength,
                    0.0) < 0)
            return false;
        for (int role = 3; role >= 1; --role) {
            if (addPart(leg.angle, entry(role), e, kBossLegKind, hip, kShinImage, kLegLength,
                        0.0) < 0)
                return false;
        }
        const EnemyPart* legEnd = listedPart(e, PartList::Under, entry(kLegEnd));
        const int32_t foot = leg.heard ? kFootImage + kHeardFootMark : kFootImage;
        if (addPart(leg.angle, entry(kLegFoot), e, kBossLegKind, legEnd, foot, 0.0, 0.0) < 0)
            return false;
    }
    return true;
}

// One coin per pair, front to rear: heads gives the -y cover the later opening.
bool addHull(Enemy& e) {
    std::array<PartPlacement, std::size(kHullParts)> parts{};
    std::copy(std::begin(kHullParts), std::end(kHullParts), parts.begin());
    for (int pair = 0; pair < kCoverPairs; ++pair) {
        const bool heads = nextRandom() % 2 == 1;
        parts[kFirstCoverRow + pair].variant = kCoverPairVariants[pair][heads ? 0 : 1];
        parts[kFirstCoverRow + kCoverPairs + pair].variant = kCoverPairVariants[pair][heads ? 1 : 0];
    }
    return addPartsFromTable(e, parts);
}

void setUp(Enemy& e) {
    setUpBoss(e);
    e.hitPoints = -1;  // only the core can be destroyed
    e.imageIndex = 0;
    e.x = kStartX;
    e.y = 0.0;
    e.drawAngle = 512;
    e.hitClass = 3;
    e.visibleMargin = 224;
    e.removeMargin = -1;
    e.shadowOffset = kBossShadow;
    if (!addLegs(e) || !addHull(e)) return;
    e.speed = 0.0;
    e.direction = 0.0;
    game.map.groundMode = 1;  // the boss and its footprints stand on the ground picture
    e.state = kStateActive;
}

int activeCovers(const Enemy& e) {
    int active = 0;
    for (const int16_t entry : kCoverEntries)
        active += listedPartState(e, PartList::Over, entry) == kStateActive ? 1 : 0;
    return active;
}

void advanceBossStage(Enemy& e) {
    if (e.workInt1 >= kCoreFights) return;
    for (const int16_t entry : kFrontWeaponEntries)
        if (listedPartState(e, PartList::Over, entry) == kStateActive) return;
    e.workInt1 = activeCovers(e) < kActiveCoversToHold ? kCoreFights : kFrontDisarmed;
}

// Toward +x, bent up to an eighth of a turn toward the player's side while the player is
// beyond a side line the boss has not crossed.
void steer(Enemy& e) {
    const double playerY = game.ship.playerY;
    double target = 0.0;
    if (playerY < -kSideLine && e.y > -kSideLine) {
        target = 896.0;
    } else if (playerY > kSideLine && e.y < kSideLine) {
        target = 128.0;
    }
    e.direction = turnToward(target, e.direction, kSteerStep);
}

// Walking (phase 1) it gains half the scroll speed over the ground; standing (phase 0) the
// scroll carries it back.
void pace(Enemy& e) {
    const WalkRange& range = e.workInt1 == kFullyArmed ? kFullRange : kWeakenedRange;
    if (e.phase == 1) {
        e.speed = approach(e.speed, kPaceStep, std::fabs(game.map.scrollSpeed) * 1.5);
        if (e.x > range.farX) e.phase = 0;
    } else {
        e.speed = approach(e.speed, kPaceStep, 0.0);
        if (e.x < range.nearX) e.phase = 1;
    }
}

void live(Enemy& e) {
    advanceBossStage(e);
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    if (e.timeLimit < 1) {
        if (removeWhenAllOutside(e)) return;
        stopThenLeave(e);
    } else {
        e.timeLimit -= 1;
    }
    if (e.workShort == kRidingIn) {
        if (e.x <= kStartWalkingX) e.workShort = kWalking;
        moveWithGround(e.x);
        return;
    }
    steer(e);
    pace(e);
    moveWithGround(e.x);
}

void fall(Enemy& e) {
    constexpr int32_t kBossExplosion = 4;
    spawnEffect(kBossExplosion, e.x, e.y, 0, 0.0, 1.0, 2, 0);
    moveWithGround(e.x);
    e.imageIndex = kWreckImage;
    e.state = kStateFallenTarget;
}

// The hull sinks onto the ground one pixel every fourth frame; as it touches down, dust rises
// all round it.
constexpr std::array<std::array<double, 2>, 4> kDustPoints = {
    {{-160, 108}, {-79, 152}, {64, 182}, {160, 123}}};

void settleWreck(Enemy& e) {
    if (removeWhenAllOutside(e)) return;
    moveWithGround(e.x);
    if (e.age % 4 != 0 || e.shadowOffset <= kSettledShadow) return;
    e.shadowOffset -= 1;
    if (e.shadowOffset != kSettledShadow) return;
    constexpr int32_t kDust = 30;
    constexpr int kDustLayer = 3;
    for (const auto& point : kDustPoints) {
        for (const double side : {-1.0, 1.0})
            spawnEffect(kDust, e.x + point[0], e.y + side * point[1], 0, 0.0, 1.0, kDustLayer,
                        nextRandom() % 1024);
    }
}

}  // namespace

Enemy* walkerBossOf(const EnemyPart& part) {
    return partOwner(part);
}

int32_t stepImageToward(int32_t image, int32_t target) {
    return image < target ? image + 1 : image > target ? image - 1 : image;
}

void stage2Boss(Enemy& e) {
    runBossStates(e, {&setUp, &live, &fall, &settleWreck});
}
