// The pods' beams: GREEN straight lasers and BLUE homing lasers, each a head slot holding the
// beam and a stream of segment slots that ride along it for the picture.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "audio/sound.h"
#include "enemies/lock_targets.h"
#include "player/player_sounds.h"
#include "player/shot_kinds.h"
#include "player/shots.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"

namespace {

constexpr double kBeamGrowth = 32.0;  // px per frame
constexpr double kEdgeMargin = 96.0;  // a beam stops growing this far past the screen edge
constexpr int16_t kEndingAlpha = 40;  // a beam at or below this strength ends
constexpr int16_t kSegmentParentFade = 8;
constexpr double kBlueTurnStep = 16.0;
constexpr int kEndingFrames = 3;

bool isBlue(int slot) {
    return game.ship.shots.kind[slot] == kShotBlueLaser;
}

int16_t podCharge(int slot) {
    // Owner 1 reads pod 1's charge. Any other owner, including the ship, reads pod 0's.
    const int pod = game.ship.shots.owner[slot] == 1 ? 1 : 0;
    return game.ship.weapons.laserCharge[pod][isBlue(slot) ? kChargeBlue : kChargeGreen];
}

// How far a beam from (x, y) along the angle may reach before it is 96 px past the screen.
double reachToScreenEdge(double x, double y, int16_t angle) {
    const double c = cosTable[wrapAngle(angle)];
    const double s = sinTable[wrapAngle(angle)];
    // The screen spans x -320..320 and is 480 tall from a top of -560 - cameraY. Each bound is
    // pushed out by the margin.
    const double left = -320.0 - kEdgeMargin, right = 320.0 + kEdgeMargin;
    const double screenTop = -560.0 - game.ship.cameraY;
    const double top = screenTop - kEdgeMargin, bottom = screenTop + 480.0 + kEdgeMargin;
    double reach = std::numeric_limits<double>::max();
    // For each axis the ray moves along, this is the distance to that axis' bound, and the
    // smallest one wins. A zero component is skipped, so there is no division by zero. Example:
    // from x 0 heading straight right, the reach is 416.
    if (c > 0.0) reach = std::min(reach, (right - x) / c);
    if (c < 0.0) reach = std::min(reach, (left - x) / c);
    if (s > 0.0) reach = std::min(reach, (bottom - y) / s);
    if (s < 0.0) reach = std::min(reach, (top - y) / s);
    // A start already past a bound gives a negative distance, which is clamped so the beam has no
    // length.
    return std::max(reach, 0.0);
}

void placeBeam(int slot) {
    ShotTable& s = game.ship.shots;
    const double startX = shotAnchorX(slot);
    const double startY = shotAnchorY(slot);
    s.x[slot] = s.laserStartX[slot] = startX;
    s.y[slot] = s.laserStartY[slot] = startY;
    // A BLUE beam follows its steered angle. A GREEN beam stays on the angle it was fired at.
    const int16_t heading = isBlue(slot) ? s.angle[slot] : s.baseAngle[slot];
    const double reach = reachToScreenEdge(startX, startY, heading);
    // The beam grows 32 px per frame up to the edge reach, so it is 32, 64, 96 px long on later
    // frames.
    s.laserLength[slot] = std::min(s.laserLength[slot] + kBeamGrowth, reach);
    s.laserEndX[slot] = startX + s.laserLength[slot] * cosTable[wrapAngle(heading)];
    s.laserEndY[slot] = startY + s.laserLength[slot] * sinTable[wrapAngle(heading)];
}

void setUpLaserHead(int slot) {
    ShotTable& s = game.ship.shots;
    const int16_t v = s.variant[slot];
    s.alpha[slot] = 255;
    // Integer sizes. Variant 0 gives BLUE 4 and GREEN 2; variant 2 gives BLUE 12 and GREEN 4.
    const int16_t radius = isBlue(slot) ? (20 * v + 20) / 5 : (2 * v + 6) * 2 / 5;
    setShotCircle(slot, 0, radius, 0.0);
    s.scale[slot] = 4 * v + 68;
    s.cullMargin[slot] = -1.0;
    s.isBeam[slot] = 1;
    s.laserLength[slot] = -kBeamGrowth;  // placeBeam grows it to 0: the beam starts at the pod
    placeBeam(slot);
    if (isBlue(slot)) {
        const int handle = game.sound.soundHandles[kSoundBlueLaser];
        // The loop starts only when effects are audible and it is not already playing, so several
        // BLUE heads share one loop.
        if (game.options.seVolume != 0 && !isSoundPlaying(handle)) playSound(handle, kPlayLoop, 1);
    } else {
        requestEffect(kSoundGreenLaser);
    }
    s.state[slot] = kShotActive;
}

// A BLUE head bends toward its lock while the lock holds, else back to where it was aimed.
void steerBlueHead(int slot) {
    ShotTable& s = game.ship.shots;
    double targetX = 0.0, targetY = 0.0;
    double heading = s.baseAngle[slot];
    if (s.targetKind[slot] >= 0 &&
        homingLockPoint(s.targetKind[slot], s.targetIndex[slot], targetX, targetY)) {
        heading = aimAngle(s.x[slot], s.y[slot], targetX, targetY);
    } else {
        s.targetKind[slot] = -1;
        s.targetIndex[slot] = -1;
    }
    // The head turns at most kBlueTurnStep per frame toward the chosen heading.
    s.angle[slot] = static_cast<int16_t>(turnToward(heading, s.angle[slot], kBlueTurnStep));
}

void addSegment(int slot) {
    ShotTable& s = game.ship.shots;
    const int shift = podSlotShift(slot);
    // GREEN segments are searched from slot 17 and BLUE from 21, through the end of the pod's
    // range. Both are shifted by 100 for pod 1.
    const int first = (isBlue(slot) ? kBlueSegmentFirstSlot : kGreenSegmentFirstSlot) + shift;
    const int segment = firstFreeShot(first, kPodLastSlot + shift);
    // When the range is full, no segment is added this frame.
    if (segment < 0) return;
    const int16_t heading = isBlue(slot) ? s.angle[slot] : s.baseAngle[slot];
    // A new segment starts 32 px out along the beam, matching the laserLength it sets for itself.
    const double x = s.laserStartX[slot] + kBeamGrowth * cosTable[wrapAngle(heading)];
    const double y = s.laserStartY[slot] + kBeamGrowth * sinTable[wrapAngle(heading)];
    const int32_t kind = isBlue(slot) ? kShotBlueSegment : kShotGreenSegment;
    // param carries the head's slot, so the segment can find its parent.
    spawnShot(kind, s.variant[slot], x, y, static_cast<int16_t>(slot), 0.0, heading, segment);
    s.owner[segment] = s.owner[slot];
}

}  // namespace

void updateLaserHead(int slot) {
    ShotTable& s = game.ship.shots;
    if (s.state[slot] == kShotSpawned) {
        setUpLaserHead(slot);
        return;
    }
    if (s.state[slot] == kShotEnding) {
        if (++s.param[slot] >= kEndingFrames) s.state[slot] = kShotFree;
        return;
    }
    const int16_t v = s.variant[slot];
    // Strength follows the pod's charge. Example: a charge of 20 gives 160; a charge of 5 gives
    // 40, which ends the beam below.
    s.alpha[slot] = static_cast<int16_t>(std::min(8 * std::abs(podCharge(slot)), 255));
    const int32_t strength = std::min<int32_t>(s.alpha[slot], 255);
    // Damage scales with strength and is at least 2. Example at variant 0 and full strength: BLUE
    // 250*255/480 = 132, GREEN 1000*255/250 = 1020.
    s.damage[slot] = isBlue(slot) ? std::max(2, (250 * v + 250) * strength / 480)
                                  : std::max(2, (280 * v + 1000) * strength / 250);
    if (game.ship.playerAlive == 0 || s.alpha[slot] <= kEndingAlpha) {
        s.state[slot] = kShotEnding;
        s.param[slot] = 0;
        return;
    }
    // Steering comes before placing, so this frame's beam and new segment use the turned angle.
    if (isBlue(slot)) steerBlueHead(slot);
    placeBeam(slot);
    addSegment(slot);
}

void updateLaserSegment(int slot) {
    ShotTable& s = game.ship.shots;
    if (s.state[slot] == kShotSpawned) {
        const int parent = s.param[slot];
        s.alpha[slot] = 99;
        s.cullMargin[slot] = -1.0;
        // A segment's scale is its head's scale times 99/48.
        s.scale[slot] = s.scale[parent] * 99.0 / 48.0;
        // Segments are only pictures. With hitByCircles cleared, listHurtingShots never lists
        // them.
        s.isProjectile[slot] = 0;
        s.hitByCircles[slot] = 0;
        s.laserLength[slot] = kBeamGrowth;  // distance from the beam's start
        s.state[slot] = kShotActive;
        return;
    }
    const int parent = s.param[slot];
    // The parent slot must still hold an active beam. A freed or reused slot fails the isBeam
    // check.
    const bool parentBeam = parent >= 0 && parent < kShotSlots && s.state[parent] == kShotActive &&
                            s.isBeam[parent] == 1;
    if (!parentBeam || s.alpha[parent] <= kSegmentParentFade) {
        s.state[slot] = kShotFree;
        return;
    }
    s.laserLength[slot] += kBeamGrowth;
    // A segment is freed once it comes within 32 px of the beam's end. Example: with a 200 px
    // beam, a segment at 160 stays, and one moved to 192 is freed.
    if (s.laserLength[slot] > s.laserLength[parent] - kBeamGrowth) {
        s.state[slot] = kShotFree;
        return;
    }
    // Segments take the head's current heading each frame, so they bend with a steered BLUE beam.
    const int16_t heading =
        s.kind[parent] == kShotBlueLaser ? s.angle[parent] : s.baseAngle[parent];
    s.angle[slot] = heading;
    s.x[slot] = s.laserStartX[parent] + s.laserLength[slot] * cosTable[wrapAngle(heading)];
    s.y[slot] = s.laserStartY[parent] + s.laserLength[slot] * sinTable[wrapAngle(heading)];
}
