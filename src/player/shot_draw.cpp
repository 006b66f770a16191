// Drawing the shots: sprites for the flying kinds and hit sparks, textured quadrilaterals for
// the beams with a muzzle flare at the pod and a head where the beam ends.
#include <algorithm>
#include <cstdlib>

#include "player/player_images.h"
#include "player/shot_kinds.h"
#include "player/sprite_draw.h"
#include "shell/game_globals.h"
#include "shell/platform/platform.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"

namespace {

constexpr int kSparkFirstFrame = 8;

bool showsSpark(int slot) {
    return game.ship.shots.frame[slot] >= kSparkFirstFrame;
}

void drawFlyingShot(int slot, const int (&flight)[8]) {
    const ShotTable& s = game.ship.shots;
    if (showsSpark(slot)) {
        const int cell = std::min(s.frame[slot] - kSparkFirstFrame, 3);
        drawWorldSprite(playerImages.shotSpark[cell], s.x[slot], s.y[slot], 100.0, s.angle[slot],
                        kBlendAdd, 255);
        return;
    }
    drawWorldSprite(flight[s.animFrame[slot] % 8], s.x[slot], s.y[slot], s.scale[slot],
                    s.angle[slot], kBlendOpaque, 0);
}

void drawMissile(int slot) {
    const ShotTable& s = game.ship.shots;
    const bool spark = showsSpark(slot);
    const int cell = spark ? std::min(s.frame[slot], 11) : s.animFrame[slot] % 8;
    drawWorldSprite(playerImages.missile[cell], s.x[slot], s.y[slot], s.scale[slot], s.angle[slot],
                    spark ? kBlendAdd : kBlendOpaque, 255);
}

// The beam's brightness: only the upper half of its strength shows.
int beamStrength(int16_t alpha) {
    return std::min(2 * std::abs(alpha) - 254, 255);
}

void drawBeam(int slot) {
    const ShotTable& s = game.ship.shots;
    const int colour = s.kind[slot] == kShotBlueLaser ? 1 : 0;
    const int strength = beamStrength(s.alpha[slot]);
    if (s.state[slot] != kShotActive || strength <= 0) return;
    const int16_t heading = s.angle[slot];
    const double half = s.scale[slot] / 2.0;
    const double nx = -sinTable[wrapAngle(heading)] * half;  // toward heading + 256
    const double ny = cosTable[wrapAngle(heading)] * half;
    const double sx = s.laserStartX[slot], sy = s.laserStartY[slot];
    const double ex = s.laserEndX[slot], ey = s.laserEndY[slot];
    setBlendMode(kBlendAdd, strength);
    drawImageQuad(toScreenX(sx - nx), toScreenY(sy - ny), toScreenX(ex - nx), toScreenY(ey - ny),
                  toScreenX(ex + nx), toScreenY(ey + ny), toScreenX(sx + nx), toScreenY(sy + ny),
                  playerImages.laserBeam[colour], 1);
    const int muzzle = game.scene.sceneFrame / 2 % 4;
    drawWorldSprite(playerImages.laserMuzzle[colour][muzzle], sx, sy, s.scale[slot], heading,
                    kBlendAdd, strength);
    drawWorldSprite(playerImages.laserHead[colour][s.animFrame[slot] % 4], ex, ey, s.scale[slot],
                    heading, kBlendAdd, strength);
}

void drawSegment(int slot) {
    const ShotTable& s = game.ship.shots;
    const int colour = s.kind[slot] == kShotBlueSegment ? 1 : 0;
    drawWorldSprite(playerImages.laserSparkle[colour][s.animFrame[slot] % 4], s.x[slot], s.y[slot],
                    s.scale[slot], s.angle[slot], kBlendAdd, s.alpha[slot]);
}

void drawBlast(int slot) {
    const ShotTable& s = game.ship.shots;
    if (s.state[slot] != kShotActive) return;
    const int stage = std::clamp(s.frame[slot], 0, 11);
    drawWorldSprite(playerImages.bomb[stage], s.x[slot], s.y[slot], s.scale[slot],
                    s.baseAngle[slot], kBlendOpaque, 0);
}

// The puffs overlap along the missile's path; each thins out as it ages so the trail tapers.
void drawTrail(int slot) {
    const ShotTable& s = game.ship.shots;
    const int cell = std::clamp(s.frame[slot], 0, 5);
    const int strength = s.alpha[slot] * (6 - cell) / 8;
    drawWorldSprite(playerImages.trail[cell], s.x[slot], s.y[slot], s.scale[slot], s.angle[slot],
                    kBlendAlpha, strength);
}

}  // namespace

void drawShot(int slot) {
    switch (game.ship.shots.kind[slot]) {
        case kShotMain:
            drawFlyingShot(slot, playerImages.mainShot);
            break;
        case kShotFan:
            drawFlyingShot(slot, playerImages.fanShot);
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
        default:
            break;
    }
}
