// The three forms' bodies, one routine over a table of forms. A form arrives (untouchable until
// it is in place), fights in three phases set by its hit points, each change announced by a
// shudder of its parts, and when broken hands over to the next form in its place. The base
// leaves its wreck drifting away on the scroll; the core's fall cues the last-boss tune; the
// last form's fall ends the stage.
#include <algorithm>
#include <span>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_lists.h"
#include "enemies/part_operations.h"
#include "stages/stage10/attack_forms.h"
#include "stages/stage10/final_boss.h"
#include "stages/stage10/stage10.h"
#include "stages/stage_bosses.h"
#include "stages/stage_rules.h"
#include "shell/game_globals.h"
#include "world/effects/effects_explosions.h"
#include "world/math/random.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

using namespace stage10;

constexpr PartList U = PartList::Under;
constexpr PartList O = PartList::Over;
constexpr int32_t kFlame = 20;

// The base: four turrets on its rim, two cannons at its front, two vents that breathe orbs,
// two engines at its back.
constexpr PartPlacement kBaseParts[] = {
    {U, 0, kFlame, 0, 230, -120, 0, kOnOwner},
    {U, 1, kFlame, 0, 230, 120, 0, kOnOwner},
    {O, 0, 24, 4, -150, -170, 512, kOnOwner},
    {O, 1, 24, 4, -150, 170, 512, kOnOwner},
    {O, 2, 24, 4, 40, -200, 512, kOnOwner},
    {O, 3, 24, 4, 40, 200, 512, kOnOwner},
    {O, 4, 25, 0, -190, -70, 512, kOnOwner},
    {O, 5, 25, 0, -190, 70, 512, kOnOwner},
    {O, 6, 26, 0, 60, -90, 512, kOnOwner},
    {O, 7, 26, 0, 60, 90, 512, kOnOwner},
};

// The core: its wings shield it from the sides, two pods sweep streams, its heart spirals.
constexpr PartPlacement kCoreParts[] = {
    {U, 0, kFlame, 0, 100, -60, 0, kOnOwner},
    {U, 1, kFlame, 0, 100, 60, 0, kOnOwner},
    {U, 2, 27, 1, 30, 0, 512, kOnOwner},
    {O, 0, 27, 4, -20, -130, 512, kOnOwner},
    {O, 1, 27, 4, -20, 130, 512, kOnOwner},
    {O, 2, 27, 6, -50, 0, 512, kOnOwner},
};

// The last form: the fused heart, and the attack form of the difficulty on top (added apart).
constexpr PartPlacement kLastParts[] = {
    {U, 0, kFlame, 0, 110, -50, 0, kOnOwner},
    {U, 1, kFlame, 0, 110, 50, 0, kOnOwner},
    {U, 2, 27, 0, 0, 0, 512, kOnOwner},
};

constexpr HitCircle kBaseCircles[] = {{150, 0, 0}, {90, -40, -160}, {90, -40, 160}};
constexpr HitCircle kCoreCircles[] = {{56, 0, 0}};
constexpr HitCircle kLastCircles[] = {{64, 0, 0}};

struct FormRow {
    int32_t kind;
    int16_t image;
    std::span<const PartPlacement> parts;
    std::span<const HitCircle> circles;
    double stationX;
    double swingY;   // how far it weaves across the field
    int32_t swingRate;
    int32_t nextCode;  // the form that follows; 0 for none
};

constexpr FormRow kForms[] = {
    {24, 0, kBaseParts, kBaseCircles, 250.0, 60.0, 1, kCoreCode},
    {26, 0, kCoreParts, kCoreCircles, 200.0, 150.0, 2, kLastFormCode},
    {30, 0, kLastParts, kLastCircles, 190.0, 170.0, 3, 0},
};

constexpr double kEntryX = 700.0;
constexpr double kArrivalEasing = 0.03;
constexpr double kWithdrawAccel = 0.05;
constexpr double kWithdrawSpeed = 4.0;
constexpr int16_t kShudderFrames = 24;
constexpr int16_t kEffectLayer = 2;
constexpr int16_t kBaseWreckImage = 1;
constexpr int32_t kSinkFrames = 180;
constexpr int kMostEmitters = 4;

const FormRow& formOf(const Enemy& e) {
    for (const FormRow& row : kForms) {
        if (row.kind == e.kind) return row;
    }
    return kForms[0];
}

// The attack form of the difficulty on the last form's face, its emitters around it.
bool addAttackForm(Enemy& e) {
    const AttackForm& form = attackFormOf(game.play.difficulty);
    PartPlacement parts[1 + kMostEmitters] = {};
    parts[0] = {O, 0, form.partKind, 0, -40, 0, 512, kOnOwner};
    for (int i = 0; i < form.emitters && i < kMostEmitters; ++i)
        parts[1 + i] = {O, static_cast<int16_t>(1 + i), 32, i, 0, 0, 512, kOnOwner};
    return addPartsFromTable(e, std::span(parts, 1 + std::min<int>(form.emitters, kMostEmitters)));
}

void setUp(Enemy& e) {
    const FormRow& row = formOf(e);
    setUpBoss(e);
    setHitCircles(e, row.circles);
    e.hitClass = 0;  // untouchable until in place
    e.ignoreTerrain = 1;
    e.imageIndex = row.image;
    e.visibleMargin = 260;
    e.removeMargin = -1;
    e.shadowOffset = -1;
    // The base flies in from ahead; the later forms rise where the one before fell.
    if (row.kind == 24) {
        e.x = kEntryX;
        e.y = 0.0;
    }
    e.drawAngle = 0;
    e.workInt1 = kArriving;
    e.workInt2 = 0;
    if (!addPartsFromTable(e, row.parts)) return;
    if (row.kind == 30 && !addAttackForm(e)) return;
    if (row.kind != 24) requestStageSound(kJoinSound);
    e.state = kStateActive;
}

void changePhase(Enemy& e, int32_t phase) {
    enterBossPhase(e, phase, kJoinSound, kShudderFrames);
}

void followHitPoints(Enemy& e) {
    const int32_t lost = thirdsLost(e.hitPoints, e.maxHitPoints);
    if (e.workInt1 == kOpening && lost >= 1) changePhase(e, kPressing);
    if (e.workInt1 == kPressing && lost >= 2) changePhase(e, kDesperate);
}

void fly(Enemy& e) {
    const FormRow& row = formOf(e);
    e.workInt2 += 1;
    keepLoopingEffect(kFirstStageSoundSlot + kMoveLoopSound);
    if (e.workInt1 == kArriving) {
        e.x += (row.stationX - e.x) * kArrivalEasing;
        e.y = approach(e.y, 1.5, 0.0);
        if (e.x - row.stationX < 2.0) {
            e.hitClass = 3;
            changePhase(e, kOpening);
        }
        return;
    }
    // Each phase weaves faster than the last.
    const int32_t rate = row.swingRate * (e.workInt1 + 1);
    const double swing = row.swingY * sinTable[(e.age * rate) & 1023];
    e.y = approach(e.y, 0.8 + 0.4 * e.workInt1, swing);
    e.x = approach(e.x, 0.5, row.stationX + 20.0 * cosTable[(e.age * rate * 2) & 1023]);
    followHitPoints(e);
}

// Its time is up: it casts off the next form (so the fight goes on), then climbs away.
void withdraw(Enemy& e) {
    if (e.workInt1 != kWithdrawing) {
        e.workInt1 = kWithdrawing;
        e.hitClass = 0;
        const int32_t next = formOf(e).nextCode;
        if (next != 0) spawnChildEnemy(next, e.x, e.y, 0, 0);
    }
    e.speed = approach(e.speed, kWithdrawAccel, kWithdrawSpeed);
    e.x += e.speed;
    removeWhenAllOutside(e);
}

void fall(Enemy& e) {
    const FormRow& row = formOf(e);
    explodeLarge(true, true, e.x, e.y, kEffectLayer);
    requestStageSound(kBurstSound);
    e.hitClass = 0;
    e.workInt2 = 0;
    if (row.nextCode != 0) {
        spawnChildEnemy(row.nextCode, e.x, e.y, 0, 0);
        if (row.kind == 26) spawnChildEnemy(kMusicCueCode, 0.0, 0.0, 0, kLastBossTune);
    }
    if (row.kind == 24) {
        e.imageIndex = kBaseWreckImage;  // the shell stays behind and drifts off
        e.state = kStateDying;
    } else if (row.kind == 26) {
        e.state = kStateFree;  // the core itself becomes the last form
    } else {
        e.state = kStateFallenTarget;
    }
}

void drift(Enemy& e) {
    moveWithGround(e.x);
    e.x += 0.5;
    removeWhenAllOutside(e);
}

// The last form burns out in a chain of blasts before it is gone.
void burnOut(Enemy& e) {
    e.workInt2 += 1;
    if (e.workInt2 % 8 == 0 && e.workInt2 < kSinkFrames) {
        const double dx = static_cast<double>(nextRandom() % 160) - 80.0;
        const double dy = static_cast<double>(nextRandom() % 160) - 80.0;
        explodeMedium(kEffectLayer, true, false, e.x + dx, e.y + dy);
    }
    if (e.workInt2 >= kSinkFrames) {
        explodeLarge(true, true, e.x, e.y, kEffectLayer);
        e.state = kStateFree;
    }
}

// Its active frames: the fight while its time lasts, then the way out.
void flyOrWithdraw(Enemy& e) {
    if (e.timeLimit == 0) {
        withdraw(e);
    } else {
        fly(e);
    }
}

void runForm(Enemy& e) {
    runBossFrame(e, {&setUp, &flyOrWithdraw, &fall, &burnOut, &drift});
}

}  // namespace

namespace stage10 {

int32_t formPhase(const EnemyPart& p) {
    const Enemy* form = partOwner(p);
    return form == nullptr || form->state != kStateActive ? kWithdrawing : form->workInt1;
}

bool formGunsFree(const EnemyPart& p) {
    const Enemy* form = partOwner(p);
    if (form == nullptr || form->state != kStateActive) return false;
    const int32_t phase = form->workInt1;
    return phase != kArriving && phase != kWithdrawing && form->workInt2 > kPhaseChangeFrames;
}

}  // namespace stage10

void stage10BossBase(Enemy& e) {
    runForm(e);
}

void stage10BossCore(Enemy& e) {
    runForm(e);
}

void stage10LastForm(Enemy& e) {
    runForm(e);
}
