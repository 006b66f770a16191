// The beam a part holds (kind 9) and the glowing segments that run along it (kind 8). The part
// drives the beam: its workShort sets the beam's strength, its workInt4 says when a waiting
// beam is done. The beam reaches out 32 pixels a frame to the screen edge, gives way to the
// bomb blast and stops at the ship it touches.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/bullet_kinds.h"
#include "player/player.h"
#include "player/shot_hits.h"
#include "shell/game_globals.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/math/random.h"
#include "world/math/segments.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"

namespace {

constexpr int16_t kFired = 1;
constexpr int16_t kFlying = 2;
constexpr int32_t kBeamKind = 9;
constexpr int32_t kSegmentKind = 8;
constexpr double kBeamStep = 32.0;
constexpr double kBlastGiveStep = 16.0;
constexpr int32_t kPlainBeamWidth = 32;
constexpr int16_t kBeamVisibleMargin = 64;
constexpr int16_t kPlainBeamStrength = 64;
constexpr int16_t kSegmentBaseMargin = 48;
constexpr double kSegmentImageWidth = 48.0;  // the band half-width a segment image covers at 99 %
constexpr int16_t kNoMuzzleFlash = 99;
constexpr int16_t kMuzzleFrames = 4;
constexpr int16_t kAdditive = 1;
constexpr int32_t kStrengthPerStep = 8;
constexpr int32_t kSegmentImageFrames = 4;

double segmentScale(const EnemyBullet& beam) {
    return beam.markWidth * 99.0 / kSegmentImageWidth;
}

// The beam is a segment of the part's frame: its muzzle follows the part and turns with it.
void placeMuzzle(EnemyBullet& b, const EnemyPart& part) {
    const auto angle = wrapAngle(static_cast<int16_t>(part.direction));
    b.drawAngle = b.muzzleAngle = angle;
    b.muzzleX = offsetX(part.x, b.attachOffsetX, b.attachOffsetY, angle);
    b.muzzleY = offsetY(part.y, b.attachOffsetX, b.attachOffsetY, angle);
    b.x = b.muzzleX;
    b.y = b.muzzleY;
}

void placeEnd(EnemyBullet& b) {
    b.markX = b.muzzleX + b.beamLength * cosTable[b.drawAngle];
    b.markY = b.muzzleY + b.beamLength * sinTable[b.drawAngle];
}

// Off screen past the edge the beam points at; an end behind a muzzle that stands off screen
// does not count, so such a beam still reaches in.
bool pastLeadingEdge(const EnemyBullet& b) {
    const int margin = b.visibleMargin;
    const int x = toScreenX(b.markX);
    const int y = toScreenY(b.markY);
    const double c = cosTable[b.drawAngle];
    const double s = sinTable[b.drawAngle];
    return (c > 0.0 && x > 640 + margin) || (c < 0.0 && x < -margin) ||
           (s > 0.0 && y > 480 + margin) || (s < 0.0 && y < -margin);
}

void reachOut(EnemyBullet& b) {
    b.beamLength += kBeamStep;
    placeEnd(b);
    if (!pastLeadingEdge(b)) return;
    b.beamLength -= kBeamStep;
    placeEnd(b);
}

// A segment that lands in a slot below its beam's is drawn once before its set-up runs; it
// already wears the beam's glow then, not the opaque image of a fresh bullet with a muzzle flash.
void fireSegment(const EnemyBullet& b) {
    const double x = b.muzzleX + kBeamStep * cosTable[b.drawAngle];
    const double y = b.muzzleY + kBeamStep * sinTable[b.drawAngle];
    EnemyBullet* segment = fireBullet(kSegmentKind, x, y, 0.0, b.drawAngle, -1);
    if (segment == nullptr) return;
    segment->animFrame = b.workInt3;
    segment->parentBullet = b.slotIndex;
    segment->blendMode = kAdditive;
    segment->blendParam = b.blendParam;
    segment->scalePercent = segmentScale(b);
    segment->muzzleFrame = kNoMuzzleFlash;
}

// The blast eats the beam back from its end, 16 pixels at a time, down to nothing.
void giveWayToBlast(EnemyBullet& b) {
    double blastX = 0.0, blastY = 0.0;
    int16_t radius = 0;
    if (!liveBombBlast(blastX, blastY, radius)) return;
    while (b.beamLength > 0.0 &&
           segmentCircleHit(b.muzzleX, b.muzzleY, b.markX, b.markY, blastX, blastY, radius)) {
        b.beamLength = std::max(0.0, b.beamLength - kBlastGiveStep);
        placeEnd(b);
    }
}

// The beam ends where it meets the ship, which it hits when it may.
void stopAtShip(EnemyBullet& b) {
    const ShipState& ship = game.ship;
    if (ship.deathTimer != 0) return;
    const double reach = b.hitRadius[0] + ship.playerHitRadius;
    if (!sweepCircleHit(b.muzzleX, b.muzzleY, ship.playerX, ship.playerY, reach, b.markX, b.markY)) {
        return;
    }
    b.beamLength = std::hypot(b.markX - b.muzzleX, b.markY - b.muzzleY);
    if (b.hitsPlayer == 1) hitPlayer();
}

void setUpBeam(EnemyBullet& b) {
    const bool segmented = b.workInt1 > 0;
    const int32_t width = segmented ? b.workInt1 : kPlainBeamWidth;
    b.state = kFlying;
    b.markWidth = static_cast<int16_t>(width);
    b.markImage = 1;
    b.hitRadius[0] = static_cast<int16_t>(width / 5);
    b.hitsPlayer = 1;
    b.removeMargin = -1;
    b.visibleMargin = kBeamVisibleMargin;
    b.blendMode = kAdditive;
    b.blendParam = segmented ? 255 : kPlainBeamStrength;
    b.animFrame = segmented ? 4 : -1;
    b.muzzleFrame = segmented ? 0 : kNoMuzzleFlash;
    b.beamLength = 0.0;
    b.workReal3 = 48.0;
    b.tiedToPart = 1;
    b.workInt1 = segmented ? 1 : 0;
    b.workInt2 = 0;
    b.workInt3 = 0;
}

void shine(EnemyBullet& b, const EnemyPart& part) {
    placeMuzzle(b, part);
    reachOut(b);
    if (b.workInt1 == 1) {
        b.markImage = static_cast<int16_t>(b.workInt2);
        fireSegment(b);
    }
    giveWayToBlast(b);
    stopAtShip(b);
    // The muzzle flash keeps flickering through its four images.
    if (b.age % 2 == 0 && b.muzzleFrame < kMuzzleFrames) {
        b.muzzleFrame = static_cast<int16_t>((b.muzzleFrame + 1) % kMuzzleFrames);
    }
}

// The beam a segment belongs to, while that beam still flies.
const EnemyBullet* flyingBeam(const EnemyBullet& segment) {
    if (segment.parentBullet < 0 || segment.parentBullet >= kBulletSlots) return nullptr;
    const EnemyBullet& beam = enemyBullets[segment.parentBullet];
    if (beam.state != kFlying || beam.kind != kBeamKind) return nullptr;
    return &beam;
}

void setUpSegment(EnemyBullet& s, const EnemyBullet& beam) {
    s.state = kFlying;
    s.velocityX = cosTable[wrapAngle(s.direction)] * s.speed;
    s.velocityY = sinTable[wrapAngle(s.direction)] * s.speed;
    s.workInt1 = s.animFrame;
    s.workInt2 = s.animFrame + 3;
    s.muzzleFrame = kNoMuzzleFlash;
    s.hitRadius[0] = -1;
    s.hitsPlayer = 0;
    s.blendMode = kAdditive;
    s.blendParam = 255;
    s.removeMargin = -1;
    s.scalePercent = segmentScale(beam);
    s.visibleMargin = static_cast<int16_t>(kSegmentBaseMargin * s.scalePercent / 100.0);
    s.animFrame = s.workInt1 + nextRandom() % 4;
}

// A segment runs out along its beam and is done a step before the beam's end.
void runAlong(EnemyBullet& s, const EnemyBullet& beam) {
    s.beamLength += kBeamStep;
    if (s.beamLength >= beam.beamLength - kBeamStep) {
        s.state = 0;
        return;
    }
    s.blendParam = beam.blendParam;
    s.scalePercent = segmentScale(beam);
    s.drawAngle = beam.drawAngle;
    s.x = beam.muzzleX + s.beamLength * cosTable[beam.drawAngle];
    s.y = beam.muzzleY + s.beamLength * sinTable[beam.drawAngle];
    if (s.age % kSegmentImageFrames == 0 && ++s.animFrame > s.workInt2) s.animFrame = s.workInt1;
}

}  // namespace

void fireBeam(EnemyBullet& b, const BulletKindRow&) {
    if (b.state == kFired) {
        setUpBeam(b);
        return;
    }
    if (b.state != kFlying) {
        b.state = 0;
        return;
    }
    if (bulletPartAlive(b) == 0) return;
    const EnemyPart& part = enemyParts[b.ownerPart];
    const int32_t strength = kStrengthPerStep * std::abs(int32_t{part.workShort});
    b.blendParam = static_cast<int16_t>(std::min<int32_t>(strength, INT16_MAX));
    // Between its pulses the beam waits, unseen; the part's flag ends it then.
    if (strength > kStrengthPerStep && strength != 2 * kStrengthPerStep) {
        shine(b, part);
    } else if (part.workInt4 != 0) {
        b.state = 0;
    }
}

void followBeam(EnemyBullet& s, const BulletKindRow&) {
    const EnemyBullet* beam = flyingBeam(s);
    if (beam == nullptr || (s.state != kFired && s.state != kFlying)) {
        s.state = 0;
    } else if (s.state == kFired) {
        setUpSegment(s, *beam);
    } else {
        runAlong(s, *beam);
    }
}
