#include "bullet_scenes.h"

#include <cstdint>
#include <iterator>

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "input/replay.h"
#include "shell/game_globals.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"
#include "world/missiles/missiles.h"

namespace {

double aimFrom(double x, double y) {
    return aimAngle(x, y, game.ship.playerX, game.ship.playerY);
}

// Pellet rings, fans of streaked shots, aimed shots, missiles, stopping shots and rail shots,
// all fired straight into the table from points on the right.
void fireShots(int frame) {
    if (frame % 24 == 1) {
        const int32_t rings[] = {4, 5, 6, 12, 0};
        const int32_t kind = rings[frame / 24 % 5];
        for (int i = 0; i < 12; ++i)
            fireBullet(kind, 60.0, -150.0 + frame % 3 * 150, 1.2, i * 85.0 + frame, 0);
    }
    if (frame % 30 == 5) {
        const int32_t streaked[] = {1, 2, 3};
        for (int i = 0; i < 3; ++i) {
            const double y = -180.0 + 180.0 * i;
            for (int spread = -1; spread <= 1; ++spread)
                fireBullet(streaked[i], 280.0, y, 2.5, aimFrom(280.0, y) + 24.0 * spread, 0);
        }
    }
    if (frame % 10 == 0) fireBullet(13, 250.0, -60.0 + frame % 40 * 3, 2.0, aimFrom(250.0, 0.0), 0);
    if (frame % 40 == 20) {
        for (const double y : {-120.0, 120.0})
            fireBullet(10, 300.0, y, 2.0, aimFrom(300.0, y), 0);
    }
    if (frame == 10 || frame == 70) {
        for (int i = 0; i < 8; ++i)
            fireBullet(11, 160.0, 0.0, 3.0, i * 128.0 + 64.0, 0);
    }
    if (frame % 45 == 30) fireBullet(7, 310.0, -100.0 + frame % 90 * 2, 24.0, 512.0, -1);
}

// Test parts stand in for the guns: the scene does what a gun's routine would, driving each
// beam's strength through the part's workShort and ending it through workInt4.
EnemyPart& testPart(int16_t slot, double x, double y, double angle) {
    EnemyPart& p = enemyParts[slot];
    p.slotIndex = slot;
    p.state = 2;
    p.kind = 9;  // a part kind without a routine of its own
    p.x = x;
    p.y = y;
    p.direction = p.drawAngle = wrapAngleF(angle);
    return p;
}

struct BeamGun {
    int16_t slot;
    double x, y;
    int16_t angle;
    int16_t sweep;  // how far it swings to each side
    int32_t width;  // of the segmented beam; the glow before it is always 32
};

constexpr BeamGun kBeamGuns[] = {
    {2040, 280.0, -150.0, 512, 40, 16},
    {2041, 280.0, 120.0, 512, 0, 8},
    {2042, -60.0, -235.0, 256, 24, 32},
};
constexpr int kBeamCycle = 100;
constexpr int kChargeFrames = 80;
constexpr int kBeamFrames = 50;

void runBeamGun(const BeamGun& g, int frame) {
    const double swing = g.sweep * sinTable[(frame * 3) & 1023];
    EnemyPart& part = testPart(g.slot, g.x, g.y, g.angle + swing);
    const int countdown = kChargeFrames - (frame - 1) % kBeamCycle;
    part.workShort = static_cast<int16_t>(countdown > 0 ? countdown : 0);
    part.workInt4 = countdown > 0 && countdown <= kBeamFrames ? 1 : 0;
    const double muzzle = 24.0;
    if (countdown == kChargeFrames) {
        attachBulletToPart(fireBullet(9, g.x, g.y, 15.0, part.direction, -1), part, muzzle, 0.0, 0);
    }
    if (countdown == kBeamFrames) {
        attachBulletToPart(fireBullet(9, g.x, g.y, 15.0, part.direction, -1), part, muzzle, 0.0,
                           g.width);
    }
}

// A rail gun charging and firing, with its aiming line: a glued kind-7 bullet that shows the
// line 540 ahead of the gun, flickering while it charges and steady once the aim is locked.
constexpr int16_t kRailLineSlot = 2043;
constexpr double kRailX = 250.0;
constexpr double kRailY = 205.0;
constexpr double kRailAngle = 490.0;
constexpr int kRailCycle = 60;
constexpr int kRailLockFrame = 20;
constexpr int kRailFireFrame = 28;

void runRailGun(int frame) {
    const double lineX = kRailX + 540.0 * cosTable[static_cast<int>(kRailAngle)];
    const double lineY = kRailY + 540.0 * sinTable[static_cast<int>(kRailAngle)];
    EnemyPart& line = testPart(kRailLineSlot, lineX, lineY, kRailAngle);
    if (frame == 1) {
        attachBulletToPart(fireBullet(7, 0.0, 0.0, 0.0, kRailAngle, -1), line, 0.0, 0.0, 1);
    }
    const int t = frame % kRailCycle;
    const bool charging = t < kRailFireFrame;
    line.workShort = static_cast<int16_t>(charging ? t + 1 : 0);
    line.workInt1 = !charging ? 0 : t < kRailLockFrame ? 1 : 2;
    const int flicker = frame / 2 % 2;
    line.workInt2 = line.workShort <= 0 ? 2 : line.workInt1 == 1 ? 2 * flicker : flicker;
    if (t == kRailFireFrame) {
        const double muzzleX = kRailX + 31.0 * cosTable[static_cast<int>(kRailAngle)];
        const double muzzleY = kRailY + 31.0 * sinTable[static_cast<int>(kRailAngle)];
        fireBullet(7, muzzleX, muzzleY, 24.0, kRailAngle, -1);
    }
}

// The ship sits in the middle beam, which stops at it; later its bomb eats the beams back.
constexpr int kBombFrame = 62;

void fireBeams(int frame) {
    for (const BeamGun& g : kBeamGuns)
        runBeamGun(g, frame);
    runRailGun(frame);
    int32_t& bomb = game.input.gameButtonHeld[kGameBomb];
    bomb = frame == kBombFrame ? 1 : 0;
}

// Explosions of every size, whose debris carriers trail smoke and bursts as they fly apart.
void explodeThings(int frame) {
    if (frame == 1) {
        explodeLarge(true, true, 150.0, -120.0, 0);
        explodeMedium(1, true, true, -20.0, 130.0);
    }
    if (frame == 6) explodeSmall(2, true, true, -120.0, -140.0);
    if (frame == 12) explodeMediumSmall(2, true, 200.0, 150.0);
    if (frame == 18) explodePlayer(-150.0, 60.0);
}

// Shootable missiles meeting the ship's shots and lasers.
void launchMissiles(int frame) {
    if (frame % 30 == 5) spawnMissile(kStraightMissile, 330.0, -160.0 + frame % 90 * 3, 512);
    if (frame % 45 == 10) spawnMissile(kHomingMissile, 300.0, 200.0, kAimAtPlayer);
    if (frame % 20 == 1) fireBullet(13, 250.0, -60.0 + frame % 40 * 3, 2.0, aimFrom(250.0, 0.0), 0);
}

}  // namespace

const BulletScene kBulletScenes[] = {
    {"shots", {-240.0, 0.0, false}, fireShots, {40, 75, 110}},
    {"beams", {-200.0, 120.0, false}, fireBeams, {20, 40, 64, 70, 96}},
    {"debris", {-280.0, -200.0, false}, explodeThings, {8, 16, 28, 45}},
    {"missiles", {-200.0, 0.0, true}, launchMissiles, {45, 100, 140}},
};
const int kBulletSceneCount = static_cast<int>(std::size(kBulletScenes));
