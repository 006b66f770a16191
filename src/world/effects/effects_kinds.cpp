// The effect kinds' handlers and the three movers they share.
#include "audio/sound.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"
#include "world/math/random.h"
#include "world/draw/world_draw.h"

namespace {

constexpr int kBossDeathSound = 17;
constexpr int32_t kBossShakeFrames = 64;
constexpr int kRayLayer = 1;
// On this stage the boss explosion and its rays keep their screen x instead of moving with the
// map.
constexpr int16_t kStageWithoutRayDrift = 6;
constexpr int16_t kBrakePauseFrames = 24;

double scrollSpeed() {
    return game.map.scrollSpeed;
}

// Only the state is cleared; the other fields stay until spawnEffect resets the record.
void freeEffect(Effect& e) {
    e.state = 0;
}

// Sets the look on the first run; every handler calls it before moving.
bool firstRun(Effect& e, int16_t margin, int16_t blend, int16_t alpha) {
    // Runs only on a record in state 1, so it returns true once in the record's life.
    if (e.state != 1) return false;
    e.state = 2;
    e.cullMargin = margin;
    e.blend = blend;
    e.alpha = alpha;
    return true;
}

void velocityFromHeading(Effect& e) {
    // Masked again before indexing, since handlers write heading themselves.
    const int16_t h = static_cast<int16_t>(e.heading & 1023);
    e.vx = e.speed * cosTable[h];
    e.vy = e.speed * sinTable[h];
}

void driftWithMap(Effect& e) {
    if (!e.noScrollDrift) e.x += scrollSpeed();
}

// A moving burst brakes to a stop, rests, then slowly drifts back the way it came.
void brake(Effect& e) {
    velocityFromHeading(e);
    // Worked example: a speed of 8 with a decel of 0.25 stops after 32 frames. The phase then
    // counts 1..25, 24 frames of rest. After that, decel is 0.125 and the speed goes negative, so
    // the burst creeps back along its heading. The velocity uses the speed from before this
    // frame's change.
    if (e.phase == 0) {
        e.speed -= e.decel;
        if (e.speed <= 0.0) {
            e.speed = 0.0;
            e.phase = 1;
            e.decel /= 2.0;
        }
        return;
    }
    if (e.phase <= kBrakePauseFrames) {
        ++e.phase;
        return;
    }
    e.speed -= e.decel;
}

void animateBurst(Effect& e, int period) {
    // The handler first sees age 1, since updateEffectLayer ages before calling it. With a period
    // of 5, frame 12 is reached at age 60, and the burst is freed there.
    if (e.age % period == 0) ++e.frame;
    // These override the look's alpha, so every burst fades the same way over its last two frames.
    if (e.frame == 10) e.alpha = 160;
    if (e.frame == 11) e.alpha = 64;
    if (e.frame > 11) {
        freeEffect(e);
        return;
    }
    if (e.moving) brake(e);
    e.x += e.vx;
    e.y += e.vy;
    driftWithMap(e);
}

void animateSmoke(Effect& e) {
    if (e.age % 4 == 0) e.frame = static_cast<int16_t>((e.frame + 1) % 6);
    // Alpha drops 3 a frame from age 17, so a smoke puff starting at 255 is freed at about age
    // 101.
    if (e.age > 16) {
        e.alpha = static_cast<int16_t>(e.alpha - 3);
        if (e.alpha <= 0) {
            freeEffect(e);
            return;
        }
    }
    velocityFromHeading(e);
    e.speed = approach(e.speed, 0.03, 0.0);
    e.x += e.vx;
    e.y += e.vy;
    driftWithMap(e);
}

void animateSimple(Effect& e, int period, bool drift) {
    if (e.age % period == 0) ++e.frame;
    // Frames 0..5 are shown, and the record is freed once the frame reaches 6.
    if (e.frame > 5) {
        freeEffect(e);
        return;
    }
    e.x += e.vx;
    e.y += e.vy;
    if (drift) e.x += scrollSpeed();
}

struct BurstLook {
    int16_t margin;
    int16_t alpha;
    int8_t period;
};

void burst(Effect& e, BurstLook look) {
    firstRun(e, look.margin, kRecordBlendAlpha, look.alpha);
    animateBurst(e, look.period);
}

void smoke(Effect& e, int16_t margin) {
    // decel is set here, but animateSmoke slows the puff through approach rather than through
    // decel.
    if (firstRun(e, margin, kRecordBlendAlpha, 255)) e.decel = e.speed / 96.0;
    animateSmoke(e);
}

void spark(Effect& e, int16_t margin, int period) {
    firstRun(e, margin, kRecordBlendNormal, 255);
    animateSimple(e, period, !e.noScrollDrift);
}

// Even slots add, odd slots blend, so a cluster of small bursts keeps some depth.
void smallBurst(Effect& e, int slot) {
    const int16_t blend = slot % 2 == 0 ? kRecordBlendAdditive : kRecordBlendAlpha;
    firstRun(e, 24, blend, 255);
    animateBurst(e, 4);
}

// The boss explosion keeps its growth step in vx, its growth rate in vy and the size where the
// growth turns in decel; it does not move by them.
void bossExplosion(Effect& e) {
    // For a spawn scale S of 1, it starts at 0.1 with a growth step of 0.0025. The rate grows by
    // the step each frame, so the size passes 1.2 after about 30 frames and starts fading at 5
    // alpha a frame. It passes 2.0 after about 39 frames, when the rate starts easing.
    if (e.state == 1) {
        const double spawnScale = e.scale;
        firstRun(e, 128, kRecordBlendAdditive, 255);
        e.frame = 0;
        e.growLimit = spawnScale * 1.2;
        e.decel = spawnScale * 2.0;
        e.scale = spawnScale / 10.0;
        e.vx = spawnScale / 400.0;
        e.vy = 0.0;
        // The sound and the 64-frame shake start only on the first run.
        requestEffect(kBossDeathSound);
        game.shake.active = 1;
        game.shake.counter = 0;
        game.shake.duration = kBossShakeFrames;
    }
    // The margin follows the size at 128 per unit of scale, so a grown explosion is not culled
    // while its edge is still on screen.
    e.cullMargin = static_cast<int16_t>(e.scale * 128.0);
    if (e.scale < e.decel) {
        e.vy += e.vx;
    } else {
        e.vy = approach(e.vy, e.vx, 0.0);
    }
    e.scale += e.vy;
    if (e.scale > e.growLimit) {
        e.alpha = static_cast<int16_t>(e.alpha - 5);
        if (e.alpha <= 0) {
            freeEffect(e);
            return;
        }
    }
    // Rays come every 4th frame until the fade has taken alpha from 220 down to 215. Each is kind
    // 21 on layer 1, with its heading and sprite angle equal.
    if (e.age % 4 == 0 && e.alpha > 216) {
        const int32_t angle = nextRandom() % 1024;
        spawnEffect(21, e.x, e.y, angle, 0.0, 1.0, kRayLayer, angle);
    }
    if (game.play.stage != kStageWithoutRayDrift) e.x += scrollSpeed();
}

// The rays keep their centre in vx, vy and their turn step in phase.
void placeOnCircle(Effect& e, double radius) {
    // Uses the angle from before this frame's turn, then turns by phase, which is ±4 or ±2 of the
    // 1024 steps.
    e.x = e.vx + radius * cosTable[e.spriteAngle & 1023];
    e.y = e.vy + radius * sinTable[e.spriteAngle & 1023];
    e.spriteAngle = static_cast<int16_t>((e.spriteAngle + e.phase) & 1023);
}

void rememberCentre(Effect& e) {
    e.vx = e.x;
    e.vy = e.y;
    e.speed = 0.0;
}

int16_t randomTurnStep() {
    return nextRandom() % 2 == 0 ? 4 : -4;
}

void bossRay(Effect& e) {
    if (firstRun(e, 0, kRecordBlendAdditive, 255)) {
        // The scale is 1 or 2, which gives a circle of radius 440 or 880 and a margin of 480 or
        // 960.
        e.scale = nextRandom() % 2 + 1;
        e.cullMargin = static_cast<int16_t>(e.scale * 480.0);
        e.phase = randomTurnStep();
        if (nextRandom() % 2 == 0) e.phase = static_cast<int16_t>(e.phase / 2);
        rememberCentre(e);
    }
    placeOnCircle(e, e.scale * 440.0);
    if (e.age % 3 == 0) ++e.frame;
    // With a step every 3rd frame, frame 6 comes at age 18, and the ray is freed there.
    if (e.frame > 5) {
        freeEffect(e);
        return;
    }
    if (game.play.stage != kStageWithoutRayDrift) e.x += scrollSpeed();
}

void blastRay(Effect& e) {
    // The blast ray starts invisible. Alpha climbs 32 a frame and is capped at 255 by age 8. From
    // age 24 it loses 16 a frame and is freed 16 frames later. Unlike the boss ray, it never moves
    // with the map.
    if (firstRun(e, 480, kRecordBlendAdditive, 0)) {
        e.phase = randomTurnStep();
        rememberCentre(e);
    }
    placeOnCircle(e, 440.0);
    if (e.age % 2 == 0) e.frame = static_cast<int16_t>((e.frame + 1) % 4);
    if (e.age <= 16) e.alpha = static_cast<int16_t>(e.alpha + 32 > 255 ? 255 : e.alpha + 32);
    if (e.age >= 24) {
        e.alpha = static_cast<int16_t>(e.alpha - 16);
        if (e.alpha <= 0) freeEffect(e);
    }
}

void flash(Effect& e) {
    // Passing the record's own margin keeps the 60 it got at spawn. Headings 257..767 start on
    // frame 1 and then step through the odd frames, while the rest use the even frames.
    if (firstRun(e, e.cullMargin, kRecordBlendAdditive, 255)) {
        e.spriteAngle = e.heading;
        if (e.heading >= 257 && e.heading <= 767) e.frame = 1;
    }
    if (e.age % 4 == 0) e.frame = static_cast<int16_t>(e.frame + 2);
    // Frames 0 and 1 give 288, capped at 255. Frames 10 and 11 give 48. Frames 12 and 13 are past
    // 11 and free the record.
    const int alpha = 288 - (e.frame / 2) * 48;
    e.alpha = static_cast<int16_t>(alpha > 255 ? 255 : alpha);
    if (e.alpha <= 0 || e.frame > 11) {
        freeEffect(e);
        return;
    }
    velocityFromHeading(e);
    e.speed = approach(e.speed, 0.03, 0.0);
    // This kind always moves with the map, whatever noScrollDrift says.
    e.x += e.vx + scrollSpeed();
    e.y += e.vy;
}

// Frames 6..11 for a flash spawned with a positive speed, else 0..5.
void stationaryFlash(Effect& e) {
    if (firstRun(e, 32, kRecordBlendAdditive, 255)) {
        // The speed only chooses the frame set. phase keeps the first frame so the free test below
        // works for both sets.
        e.phase = e.speed > 0.0 ? 6 : 0;
        e.frame = e.phase;
    }
    e.vx = 0.0;
    e.vy = 0.0;
    if (e.age % 2 == 0) ++e.frame;
    if (e.frame > e.phase + 5) freeEffect(e);
}

// The spawn heading is a mode here: 1 drifts with the map.
void trailPuff(Effect& e) {
    if (firstRun(e, 16, kRecordBlendNormal, 255)) {
        // spawnEffect has already turned the original heading into vx and vy, which animateSimple
        // still moves by. Only the drift mode moves into phase.
        e.phase = e.heading;
        e.heading = 0;
    }
    animateSimple(e, 4, e.phase == 1);
}

void hitSpark(Effect& e) {
    // The sprite angle is copied into heading, but the spark never moves. It is freed at frame 6,
    // which comes at age 18.
    if (firstRun(e, 24, kRecordBlendAdditive, 128)) e.heading = e.spriteAngle;
    if (e.age % 3 == 0) ++e.frame;
    if (e.frame > 5) freeEffect(e);
}

bool stageHasDust() {
    return game.play.stage == 2 || game.play.stage == 3;
}

// Stages without dust free a dust effect at once, so it cannot hold its slot for ever.
void dust(Effect& e) {
    if (!stageHasDust()) return freeEffect(e);
    firstRun(e, 32, kRecordBlendNormal, 255);
    if (e.age % 9 == 0) ++e.frame;
    e.x += scrollSpeed();
    // Freed at frame 6 (age 54) or as soon as it leaves the screen by more than its margin.
    if (e.frame > 5 || isOffscreen(e.x, e.y, e.cullMargin, -1)) freeEffect(e);
}

}  // namespace

// Kinds 8, 18, 22..24, 31 and 32 fall to the default. A record of such a kind stays in state 1 and
// is never drawn.
void runEffectHandler(int slot) {
    Effect& e = game.fx.effects[slot];
    switch (e.kind) {
        case 0:
            return burst(e, {100, 255, 5});
        case 1:
            return burst(e, {64, 255, 5});
        case 2:
            return burst(e, {40, 255, 4});
        case 3:
            return smallBurst(e, slot);
        case 4:
            return bossExplosion(e);
        case 5:
            return smoke(e, 19);
        case 6:
        case 7:
            return smoke(e, 12);
        case 9:
            return flash(e);
        case 10:
            return burst(e, {48, 192, 6});
        case 11:
            return burst(e, {32, 192, 6});
        case 12:
            return burst(e, {24, 192, 6});
        case 13:
            return smoke(e, 48);
        case 14:
            return smoke(e, 32);
        case 15:
            return smoke(e, 24);
        case 16:
        case 17:
            return spark(e, 12, 4);
        case 19:
            return spark(e, 32, 5);
        case 20:
            return spark(e, 24, 4);
        case 21:
            return bossRay(e);
        case 25:
            return stationaryFlash(e);
        case 26:
            return trailPuff(e);
        case 27:
            return blastRay(e);
        case 28:
        case 29:
            return hitSpark(e);
        case 30:
            return dust(e);
        default:
            return;  // kinds without an animation are never spawned
    }
}
