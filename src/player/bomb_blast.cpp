// The bomb blast in its reserved slot: it grows by stages, pulses, hurts on every second frame,
// throws rays and shakes the screen while it lives.
#include "audio/sound.h"
#include "player/player_sounds.h"
#include "player/shot_kinds.h"
#include "player/shots.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/math/random.h"

namespace {

constexpr int kLastStage = 12;    // past stage 11 the blast is gone
constexpr int16_t kPulseLow = 3;  // the blast swings between these stages...
constexpr int16_t kPulseHigh = 7;
constexpr int16_t kPulseFrames = 80;  // ...until this many frames have passed
constexpr int32_t kDamage = 1400;
constexpr int16_t kRayFrames = 56;
constexpr int32_t kRayPeriod = 6;
constexpr int kRayEffect = 27;
constexpr int kRayLayer = 2;
constexpr int32_t kShakeFrames = 8;
constexpr int16_t kRadiusByStage[] = {40, 90, 140, 192, 224};

void setUpBlast(int slot) {
    ShotTable& s = game.ship.shots;
    s.state[slot] = kShotActive;
    s.age[slot] = 0;
    s.param[slot] = 0;
    s.damage[slot] = 0;
    s.frame[slot] = 0;
    s.extra[slot][0] = 1.0;
    setShotCircle(slot, 0, kRadiusByStage[0], 0.0);
    s.baseAngle[slot] = static_cast<int16_t>(nextRandom() % 1024);
    s.scale[slot] = 100.0;
    s.cullMargin[slot] = -1.0;
    s.isProjectile[slot] = 0;
    s.hitByCircles[slot] = 1;
    requestEffect(kSoundBlast);
}

// Grows two frames per stage; pulses between stages 3 and 7 for the first 80 frames.
// Returns false once the blast has passed its last stage.
bool stepStage(int slot) {
    ShotTable& s = game.ship.shots;
    double& direction = s.extra[slot][0];
    if (s.param[slot] % 2 == 0 && s.frame[slot] < kLastStage) {
        s.frame[slot] += static_cast<int32_t>(direction);
    }
    if (s.frame[slot] <= kPulseLow) direction = 1.0;
    if (s.frame[slot] == kPulseHigh) direction = s.param[slot] >= kPulseFrames ? 1.0 : -1.0;
    if (s.frame[slot] == 10) s.damage[slot] /= 2;
    if (s.frame[slot] == 11) s.damage[slot] /= 4;
    return s.frame[slot] <= kLastStage - 1;
}

void throwRay(int slot) {
    const ShotTable& s = game.ship.shots;
    const int heading = nextRandom() % 1024;
    spawnEffect(kRayEffect, s.x[slot], s.y[slot], heading, 0.0, 1.0, kRayLayer, heading);
}

}  // namespace

void updateBombBlast(int slot) {
    ShotTable& s = game.ship.shots;
    if (s.state[slot] == kShotSpawned) {
        setUpBlast(slot);
        return;
    }
    if (s.state[slot] != kShotActive) {
        s.state[slot] = kShotFree;
        return;
    }
    ++s.param[slot];
    s.damage[slot] = s.age[slot] % 2 == 1 ? kDamage : 0;
    if (!stepStage(slot)) {
        s.state[slot] = kShotFree;
        return;
    }
    if (s.age[slot] % kRayPeriod == 0 && s.param[slot] < kRayFrames) throwRay(slot);
    const int stage = s.frame[slot] < 4 ? s.frame[slot] : 4;
    s.hitRadius[slot][0] = kRadiusByStage[stage];
    game.shake.active = 1;
    game.shake.counter = 0;
    game.shake.duration = kShakeFrames;
}
