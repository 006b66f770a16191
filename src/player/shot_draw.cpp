// Drawing the shots: sprites for the flying kinds and hit sparks, textured quadrilaterals for
// the beams with a muzzle flare at the pod and a head where the beam ends.
#include <algorithm>
#include <cstdlib>

#include "player/shot_kinds.h"
#include "player/sprite_draw.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"

namespace {

// A frame of 8 or more means the shot has hit and shows its spark instead of its flight image.
constexpr int kSparkFirstFrame = 8;

const CommonImages& images() {
    return game.images.common;
}

bool showsSpark(int slot) {
    return game.ship.shots.frame[slot] >= kSparkFirstFrame;
}

void drawFlyingShot(int slot, const int32_t (&flight)[8]) {
    const ShotTable& s = game.ship.shots;
    if (showsSpark(slot)) {
        // Frame 8 gives spark cell 0, and frame 11 or later gives cell 3, the last particle image.
        const int cell = std::min(s.frame[slot] - kSparkFirstFrame, 3);
        drawWorldSprite(images().mainShotParticles[cell], s.x[slot], s.y[slot], 100.0,
                        s.angle[slot], kBlendAdd, 255);
        return;
    }
    drawWorldSprite(flight[s.animFrame[slot] % 8], s.x[slot], s.y[slot], s.scale[slot],
                    s.angle[slot], kBlendOpaque, 0);
}

void drawMissile(int slot) {
    const ShotTable& s = game.ship.shots;
    const bool spark = showsSpark(slot);
    // One array holds both phases: flight cycles cells 0..7 by animFrame, and the spark uses the
    // frame itself, 8..11, clamped at 11.
    const int cell = spark ? std::min(s.frame[slot], 11) : s.animFrame[slot] % 8;
    // The sheet is painted on the 48 x 48 grid; the 40 x 40 cut of the same file shows
    // chopped frames.
    drawWorldSprite(images().homingLarge[cell], s.x[slot], s.y[slot], s.scale[slot], s.angle[slot],
                    spark ? kBlendAdd : kBlendOpaque, 255);
}

// The beam's brightness: only the upper half of its strength shows.
int beamStrength(int16_t alpha) {
    // An alpha of magnitude 127 or less gives zero or below, which drawBeam skips; alpha 200 gives
    // 146, and 255 gives 256, clamped to 255.
    return std::min(2 * std::abs(alpha) - 254, 255);
}

void drawBeam(int slot) {
    const ShotTable& s = game.ship.shots;
    const bool blue = s.kind[slot] == kShotBlueLaser;
    const int strength = beamStrength(s.alpha[slot]);
    // An inactive beam or one with no strength draws nothing at all, not even its muzzle or head.
    if (s.state[slot] != kShotActive || strength <= 0) return;
    const int16_t heading = s.angle[slot];
    const double half = s.scale[slot] / 2.0;
    // n is the half-width vector across the heading; the corners start-n, end-n, end+n, start+n go
    // round the beam in order, so it spans scale units across.
    const double nx = -sinTable[wrapAngle(heading)] * half;  // toward heading + 256
    const double ny = cosTable[wrapAngle(heading)] * half;
    const double sx = s.laserStartX[slot], sy = s.laserStartY[slot];
    const double ex = s.laserEndX[slot], ey = s.laserEndY[slot];
    // drawImageQuad takes no blend argument, so this call makes the quad additive at the beam's
    // strength.
    setBlendMode(kBlendAdd, strength);
    drawImageQuad(toScreenX(sx - nx), toScreenY(sy - ny), toScreenX(ex - nx), toScreenY(ey - ny),
                  toScreenX(ex + nx), toScreenY(ey + ny), toScreenX(sx + nx), toScreenY(sy + ny),
                  blue ? images().laserBeam2 : images().laserBeam, 1);
    // The muzzle flare cycles on the scene clock, one cell per two frames, while the head follows
    // the slot's own animFrame.
    const int muzzle = game.scene.sceneFrame / 2 % 4;
    const int32_t(&muzzles)[4] = blue ? images().laserMuzzle2 : images().laserMuzzle;
    const int32_t(&heads)[4] = blue ? images().laserHit2 : images().laserHit;
    drawWorldSprite(muzzles[muzzle], sx, sy, s.scale[slot], heading, kBlendAdd, strength);
    drawWorldSprite(heads[s.animFrame[slot] % 4], ex, ey, s.scale[slot], heading, kBlendAdd,
                    strength);
}

void drawSegment(int slot) {
    const ShotTable& s = game.ship.shots;
    // Green and blue segments differ only in their glow sheet; their alpha is used as brightness
    // directly, without the beam's remapping.
    const int32_t(&glows)[4] =
        s.kind[slot] == kShotBlueSegment ? images().laserGlow2 : images().laserGlow;
    drawWorldSprite(glows[s.animFrame[slot] % 4], s.x[slot], s.y[slot], s.scale[slot],
                    s.angle[slot], kBlendAdd, s.alpha[slot]);
}

void drawBlast(int slot) {
    const ShotTable& s = game.ship.shots;
    if (s.state[slot] != kShotActive) return;
    // The clamp keeps the index inside the 12 blast images; updateBombBlast frees the slot once
    // the frame passes 11.
    const int stage = std::clamp(s.frame[slot], 0, 11);
    drawWorldSprite(images().bombBlast[stage], s.x[slot], s.y[slot], s.scale[slot],
                    s.baseAngle[slot], kBlendOpaque, 0);
}

// The puffs overlap along the missile's path; each thins out as it ages so the trail tapers.
void drawTrail(int slot) {
    const ShotTable& s = game.ship.shots;
    const int cell = std::clamp(s.frame[slot], 0, 5);
    // Strength falls with the cell: alpha 255 gives 255*6/8 = 191 at cell 0 and 255*1/8 = 31 at
    // cell 5.
    const int strength = s.alpha[slot] * (6 - cell) / 8;
    drawWorldSprite(images().afterimage[cell], s.x[slot], s.y[slot], s.scale[slot], s.angle[slot],
                    kBlendAlpha, strength);
}

}  // namespace

void drawShot(int slot) {
    switch (game.ship.shots.kind[slot]) {
        case kShotMain:
            drawFlyingShot(slot, images().mainShot);
            break;
        case kShotFan:
            drawFlyingShot(slot, images().mainShotNarrow);
            break;
        case kShotBomb:
            drawBlast(slot);
            break;
        case kShotGreenLaser:
        case kShotBlueLaser:
            drawBeam(slot);
            break;
        case kShotGreenSegment:
        case kShotBlueSegment:
            drawSegment(slot);
            break;
        case kShotTrail:
            drawTrail(slot);
            break;
        case kShotMissile:
            drawMissile(slot);
            break;
        // Kinds without a case draw nothing.
        default:
            break;
    }
}
