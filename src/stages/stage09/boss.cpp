// Stage 9's boss: a crimson jet that flies in from ahead, sways across the rows while its guns
// fire, and changes its attack at two thirds and one third of its hit points, each change
// announced by a shudder and the roar of its jets. When its time is up it climbs away; when it
// falls it burns and sinks before it breaks up.
#include <cmath>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage09/boss.h"
#include "stages/stage09/stage09.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

constexpr double kStartX = 420.0;
constexpr double kHoverX = 220.0;  // its tail and wings stay inside the top edge
constexpr double kEntrySpeed = 2.0;
constexpr double kSwayRows = 72.0;
constexpr int32_t kSwayStep = 3;  // angle units a frame
constexpr double kLeaveSpeed = 3.0;
constexpr int16_t kEffectLayer = 2;
constexpr int16_t kBossShadow = 64;
constexpr int32_t kFallFrames = 150;
constexpr int kJetStartSound = 0;
constexpr int kJetLoopSlot = kFirstStageSoundSlot + 1;

constexpr int32_t kWingGunKind = 24;
constexpr int32_t kNoseCannonKind = 25;
constexpr int32_t kFlameKind = 20;
constexpr int32_t kFlameVariant = 250;

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
constexpr PartPlacement kParts[] = {
    {U, 0, kFlameKind, kFlameVariant, 64, -20, 0, kOnOwner},
    {U, 1, kFlameKind, kFlameVariant, 64, 20, 0, kOnOwner},
    {O, 0, kWingGunKind, 0, 8, -58, 512, kOnOwner},
    {O, 1, kWingGunKind, 1, 8, 58, 512, kOnOwner},
    {O, 2, kNoseCannonKind, 0, -44, 0, 512, kOnOwner},
};
constexpr HitCircle kCircles[] = {{34, 0, 0}, {24, -40, 0}, {20, 10, -50}, {20, 10, 50}};

// Movement, in workShort: flying in, swaying, leaving.
constexpr int16_t kFlyingIn = 0;
constexpr int16_t kSwaying = 1;
constexpr int16_t kLeaving = 2;

void setUp(Enemy& e) {
    setUpBoss(e);
    e.hitClass = 3;
    e.ignoreTerrain = 1;
    e.x = kStartX;
    e.y = 0.0;
    e.imageIndex = 0;
    e.visibleMargin = 128;
    e.removeMargin = -1;
    e.shadowOffset = kBossShadow;
    e.drawAngle = 0;
    if (!addPartsFromTable(e, kParts)) return;
    setHitCircles(e, kCircles);
    e.workInt1 = kStage9NeedleFans;
    e.workInt2 = kStage9PhaseWarning;  // the guns open once it is in place
    requestStageSound(kJetStartSound);
    e.state = kStateActive;
}

int32_t phaseForHitPoints(const Enemy& e) {
    if (e.maxHitPoints <= 0) return kStage9NeedleFans;
    constexpr int32_t kPhaseByThirds[] = {kStage9NeedleFans, kStage9OrbRings, kStage9Spirals};
    return kPhaseByThirds[thirdsLost(e.hitPoints, e.maxHitPoints)];
}

void changePhaseWhenHurt(Enemy& e) {
    const int32_t phase = phaseForHitPoints(e);
    if (phase > e.workInt1) {
        e.workInt1 = phase;
        e.workInt2 = 0;
        requestStageSound(kJetStartSound);
    }
    if (e.workInt2 < kStage9PhaseWarning) e.workInt2 += 1;
}

void fly(Enemy& e) {
    if (e.workShort == kFlyingIn) {
        e.x = approach(e.x, kEntrySpeed, kHoverX);
        if (e.x == kHoverX) {
            e.workShort = kSwaying;
            e.workInt2 = 0;
        }
    } else if (e.workShort == kSwaying) {
        e.workInt3 = (e.workInt3 + kSwayStep) % 1024;
        e.y = kSwayRows * sinTable[e.workInt3];
        const bool warning = e.workInt2 < kStage9PhaseWarning;
        e.x = kHoverX + (warning ? static_cast<double>(e.workInt2 % 4 < 2 ? 2 : -2) : 0.0);
    } else {
        e.x += kLeaveSpeed;
    }
    keepLoopingEffect(kJetLoopSlot);
}

void live(Enemy& e) {
    if (e.timeLimit > 0) e.timeLimit -= 1;
    if (e.timeLimit == 0 && e.workShort != kLeaving) e.workShort = kLeaving;
    if (e.workShort == kLeaving && removeWhenAllOutside(e)) return;
    fly(e);
    if (e.workShort == kSwaying) changePhaseWhenHurt(e);
}

// Shot down: it burns and sinks (the fallen state counts for the stage's targets at once),
// then breaks up. workInt2 counts the frames of the fall.
void burnAndSink(Enemy& e) {
    e.workInt2 += 1;
    e.x -= 0.6;
    e.scalePercent = approach(e.scalePercent, 0.2, 70.0);
    if (e.shadowOffset > 8) e.shadowOffset -= 1;
    if (e.workInt2 % 8 == 0)
        explodeSmall(kEffectLayer, true, false, e.x + (e.workInt2 % 48) - 24, e.y + (e.workInt2 % 40) - 20);
    if (e.workInt2 < kFallFrames) return;
    explodeLarge(true, true, e.x, e.y, kEffectLayer);
    e.state = kStateFree;
}

// Shot down it counts as fallen at once, and burns as it sinks.
void shotDown(Enemy& e) {
    explodeLarge(true, true, e.x, e.y, kEffectLayer);
    e.hitClass = 0;
    e.workInt2 = 0;
    e.state = kStateFallenTarget;
}

}  // namespace

void stage9Boss(Enemy& e) {
    runBossStates(e, {&setUp, &live, &shotDown, &burnAndSink});
}

int32_t stage9BossPhase(const EnemyPart& p) {
    const Enemy* boss = partOwner(p);
    return boss == nullptr ? -1 : boss->workInt1;
}

bool stage9BossGunsFree(const EnemyPart& p) {
    const Enemy* boss = partOwner(p);
    return boss != nullptr && boss->state == kStateActive && boss->workShort == kSwaying &&
           boss->workInt2 >= kStage9PhaseWarning;
}
