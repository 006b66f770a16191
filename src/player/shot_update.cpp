// The shot table's frame step: each occupied slot runs its kind's handler, then the rules every
// slot shares, and is drawn.
#include "player/shot_kinds.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "shell/scene_control.h"
#include "world/math/stepping.h"
#include "world/math/visibility.h"

namespace {

// Pictures cycle through 4 or 8 frames, and a projectile reads a count of 4 or more as having
// shown its first cycle. A beam held for many minutes would overflow the count, so it folds
// back by whole cycles of 8 first, and never below 8.
constexpr int16_t kAnimFoldAt = 32760;
constexpr int16_t kAnimFoldTo = 8;

int16_t nextAnimFrame(int16_t frame) {
    return frame + 1 >= kAnimFoldAt ? kAnimFoldTo : static_cast<int16_t>(frame + 1);
}

void runKindHandler(int slot) {
    switch (game.ship.shots.kind[slot]) {
        case kShotMain:
        case kShotFan:
            updateStraightShot(slot);
            break;
        case kShotBomb:
            updateBombBlast(slot);
            break;
        case kShotGreenLaser:
        case kShotBlueLaser:
            updateLaserHead(slot);
            break;
        case kShotGreenSegment:
        case kShotBlueSegment:
            updateLaserSegment(slot);
            break;
        case kShotTrail:
            updateMissileTrail(slot);
            break;
        case kShotMissile:
            updateMissile(slot);
            break;
        default:
            game.ship.shots.state[slot] = kShotFree;  // no handler: nothing can end it
            break;
    }
}

void applyCommonRules(int slot) {
    ShotTable& s = game.ship.shots;
    s.age[slot] = advanceFrameCounter(s.age[slot]);
    const int margin = static_cast<int>(s.cullMargin[slot]);
    if (s.isProjectile[slot] == 1 && margin >= 0 &&
        (isOffscreenX(s.x[slot], margin) || isOffscreenY(s.y[slot], margin))) {
        s.state[slot] = kShotEnding;
        if (s.animFrame[slot] >= 4) s.state[slot] = kShotFree;
    }
    if (s.scaleTarget[slot] > 0.0 && s.age[slot] >= 3) {
        s.scale[slot] = approach(s.scale[slot], s.scaleTarget[slot], s.scaleTarget[slot]);
    }
    if (s.age[slot] % 2 == 0) s.animFrame[slot] = nextAnimFrame(s.animFrame[slot]);
}

}  // namespace

int podSlotShift(int slot) {
    return game.ship.shots.owner[slot] == 1 ? kPodSlotShift : 0;
}

bool updateShots() {
    ShotTable& s = game.ship.shots;
    bool loopSoundNeeded = false;
    for (int slot = 0; slot < kShotSlots; ++slot) {
        if (s.state[slot] == kShotFree) continue;
        runKindHandler(slot);
        if (s.state[slot] == kShotFree) continue;
        applyCommonRules(slot);
        if (s.kind[slot] == kShotBlueLaser && s.state[slot] == kShotActive) loopSoundNeeded = true;
        if (s.state[slot] != kShotFree) drawShot(slot);
    }
    return loopSoundNeeded;
}
