/*
 * Tests the missile table on the shared entity-world fixture. Missiles are taken with spawnMissile
 * and advanced one frame per updateMissiles call, then checked against the ship, the shot table
 * and the effect list. The helpers below write shot-table records straight into game.ship.shots
 * and read effects back, so each case builds its own world before a single update. Table-driven
 * tests call SetUp again per row, so every row starts from fresh state. A new missile is in state
 * 1 and becomes 2 on the next update; the cases treat state 3 as shot down and 0 as free.
 */
#include <cmath>

#include "player/shot_table.h"
#include "shell/frame_steps.h"
#include "shell/resets.h"
#include "support/entity_world.h"
#include "world/math/angles.h"
#include "world/missiles/missiles.h"
#include "world/scoring/balance_formulas.h"

namespace {

using MissileTest = EntityWorldTest;

// The shot-table index liveBeam fills; the beam test reads laserEndX, laserLength, targetKind and
// targetIndex back from this same index.
constexpr int kBeamSlot = 16;
// The index for a consumable main shot; the bomb blast goes in kBombSlot instead.
constexpr int kShotSlot = 0;

// A launched missile that holds still where it is put, with the given hit points.
Missile& flyingMissile(double x, double y, int32_t hitPoints) {
    const int slot = spawnMissile(kStraightMissile, x, y, 0);
    EXPECT_GE(slot, 0);
    // The first update after spawning is the launch, moving state 1 to 2; speed and hit points are
    // overwritten only afterwards because launch itself sets them, as the homing test shows with
    // speed 0.4 and rank-scaled hit points.
    updateMissiles();  // launch
    Missile& m = missiles[slot];
    EXPECT_EQ(m.state, 2);
    // Zero speed keeps the missile on the given point, so the hit geometry each test sets up stays
    // exact through its update.
    m.speed = 0.0;
    m.hitPoints = hitPoints;
    return m;
}

// A beam of the kind from (startX, y) to (endX, y) along +x.
void liveBeam(int32_t kind, double startX, double endX, double y, int16_t width, int32_t damage) {
    ShotTable& s = game.ship.shots;
    s.state[kBeamSlot] = kShotActive;
    s.kind[kBeamSlot] = kind;
    s.isBeam[kBeamSlot] = 1;
    s.hitByCircles[kBeamSlot] = 1;
    s.x[kBeamSlot] = s.laserStartX[kBeamSlot] = startX;
    s.y[kBeamSlot] = s.laserStartY[kBeamSlot] = y;
    s.laserEndX[kBeamSlot] = endX;
    s.laserEndY[kBeamSlot] = y;
    // The length is kept equal to endX - startX; the beam test expects a cut to change end and
    // length together, for example end 0 and length 200 for a beam from -200.
    s.laserLength[kBeamSlot] = endX - startX;
    // The beam's width is its first hit radius; the beam cases take the reach as 8 plus this
    // width, so with 10 a missile 17.9 off the line is met and 18.1 is not.
    s.hitRadius[kBeamSlot][0] = width;
    s.damage[kBeamSlot] = damage;
}

// A consumable main shot, or the bomb blast, sitting on (x, y).
void liveShot(int slot, int32_t kind, double x, double y, int16_t radius, int32_t damage,
              bool projectile) {
    ShotTable& s = game.ship.shots;
    s.state[slot] = kShotActive;
    s.kind[slot] = kind;
    s.hitByCircles[slot] = 1;
    // The shot cases expect a projectile to stay in state 2 only when it downs the missile and go
    // to 3 otherwise, while a non-projectile blast stays in state 2 either way.
    s.isProjectile[slot] = projectile ? 1 : 0;
    s.x[slot] = x;
    s.y[slot] = y;
    s.hitRadius[slot][0] = radius;
    s.damage[slot] = damage;
}

// Counts live effects of one kind, used to tell which spark kind a hit made.
int effectsOfKind(int32_t kind) {
    int count = 0;
    for (const Effect& e : game.fx.effects)
        count += e.state != 0 && e.kind == kind;
    return count;
}

// Counts every live effect, used to tell whether a downed missile burst at all.
int liveEffects() {
    int count = 0;
    for (const Effect& e : game.fx.effects)
        count += e.state != 0;
    return count;
}

}  // namespace

TEST_F(MissileTest, SpawningTakesAFreeRecordAndAimsAtTheShipWhenAskedTo) {
    struct Case {
        const char* name;
        int32_t kind;
        int32_t angle;
        int expectedSlot;
        double heading;
    };
    // The expected heading for aimed spawns, worked out from the spawn point (100, 50) toward the
    // ship.
    const double aimed = aimAngle(100.0, 50.0, ship().playerX, ship().playerY);
    // Angle 1030 wraps to 6 (1030 - 1024); an angle of -1, or one carrying kAimAtPlayer, takes the
    // aimed heading instead; kind 2 gets no slot and returns -1.
    const Case cases[] = {
        {"straight", kStraightMissile, 256, 0, 256.0},
        {"homing, a turn and a bit", kHomingMissile, 1030, 0, 6.0},
        {"a negative angle has bit 15 set", kStraightMissile, -1, 0, aimed},
        {"aimed at the ship", kStraightMissile, kAimAtPlayer | 40, 0, aimed},
        {"unknown kind", 2, 0, -1, 0.0},
    };
    for (const Case& c : cases) {
        resetMissiles();
        const int slot = spawnMissile(c.kind, 100.0, 50.0, c.angle);
        EXPECT_EQ(slot, c.expectedSlot) << c.name;
        if (slot < 0) continue;
        EXPECT_EQ(missiles[slot].heading, c.heading) << c.name;
        EXPECT_EQ(missiles[slot].state, 1);
        EXPECT_EQ(missiles[slot].visibleMargin, -1.0);
    }
    // Filling from empty hands out slots 0 through kMissileSlots - 1 in order, so the next spawn
    // has nowhere to go.
    resetMissiles();
    for (int i = 0; i < kMissileSlots; ++i)
        ASSERT_EQ(spawnMissile(kStraightMissile, 0.0, 0.0, 0), i);
    EXPECT_EQ(spawnMissile(kStraightMissile, 0.0, 0.0, 0), -1) << "full table";
    resetEntityTables();
    EXPECT_EQ(missiles[5].state, 0) << "the stage start frees every missile";
}

TEST_F(MissileTest, AMissileLaunchedOutsideTheFieldIsFreedAndOneOffScreenIsRemoved) {
    struct Case {
        const char* name;
        double x;
        int16_t stateAfterLaunch;
    };
    // The field ends at x 320; a missile may start up to 128 beyond it.
    const Case cases[] = {{"inside the allowance", 448.0, 2}, {"beyond it", 449.0, 0}};
    for (const Case& c : cases) {
        resetMissiles();
        const int slot = spawnMissile(kStraightMissile, c.x, 0.0, 0);
        updateMissiles();
        EXPECT_EQ(missiles[slot].state, c.stateAfterLaunch) << c.name;
    }
    // Flying off the screen's far edge by more than 128 removes it.
    Missile& m = flyingMissile(-440.0, 0.0, 1);
    m.speed = 6.4;
    updateMissiles();
    EXPECT_EQ(m.state, 2);
    for (int i = 0; i < 2; ++i)
        updateMissiles();
    EXPECT_EQ(m.state, 0);
}

TEST_F(MissileTest, AStraightMissileFliesTowardMinusXWhateverItsHeading) {
    const int slot = spawnMissile(kStraightMissile, 100.0, 50.0, 256);
    updateMissiles();
    // The first update launches without moving; the second moves it one 6.4 step along -x although
    // its heading is 256, leaving y and drawAngle as they were.
    updateMissiles();
    const Missile& m = missiles[slot];
    EXPECT_DOUBLE_EQ(m.x, 100.0 - 6.4);
    EXPECT_EQ(m.y, 50.0);
    EXPECT_EQ(m.drawAngle, 256);
    EXPECT_EQ(m.hitPoints, 1);
}

TEST_F(MissileTest, AHomingMissileTurnsHardThenStraighterAndItsTopSpeedGrowsWithTheRank) {
    for (int32_t rank : {0, 1000}) {
        // Each rank reruns SetUp, so the second pass does not inherit the first missile or its
        // state.
        SetUp();
        game.play.values.rank = rank;
        // With the ship lost, it neither steers nor kills: it only speeds up.
        ship().deathTimer = 1;
        ship().playerAlive = 0;
        const int slot = spawnMissile(kHomingMissile, 250.0, 0.0, 512);
        updateMissiles();
        const Missile& m = missiles[slot];
        // Launch leaves the homing missile at speed 0.4 with 96 hit points scaled by the rank.
        EXPECT_EQ(m.speed, 0.4);
        EXPECT_EQ(m.hitPoints, scaleHitPoints(96, rank));
        // The lock flag is still clear on frame 15 and set by frame 16, and the turn rate is 6.3
        // by frame 26; after 60 frames the speed equals the rank-scaled top speed, and y is
        // unchanged because nothing was steered.
        for (int frame = 1; frame <= 60; ++frame) {
            updateMissiles();
            if (frame == 15) {
                EXPECT_EQ(m.homingLocked, 0);
            }
            if (frame == 16) {
                EXPECT_EQ(m.homingLocked, 1);
            }
            if (frame == 26) {
                EXPECT_NEAR(m.turnRate, 6.3, 1e-9);
            }
        }
        EXPECT_EQ(m.speed, bulletSpeed(4.0, 100, rank)) << rank;
        EXPECT_EQ(m.y, 0.0);
    }
}

TEST_F(MissileTest, OnlyAFlyingMissileThatWasDrawnOnScreenKillsTheShip) {
    struct Case {
        const char* name;
        int16_t state;
        uint8_t onScreen;
        int16_t hitClass;
        bool blinking;
        bool shipHit;
        bool spent;
    };
    // Only a flying (state 2), drawn missile of hit class 1 or 2 hits the ship and is spent; class
    // 3 neither hits nor is spent; a blinking ship is not hit but the missile is still spent; a
    // state 3 missile is freed without a hit.
    const Case cases[] = {
        {"flying, visible", 2, 1, 2, false, true, true},
        {"hits the ship only", 2, 1, 1, false, true, true},
        {"can only be shot", 2, 1, 3, false, false, false},
        {"off screen", 2, 0, 2, false, false, false},
        {"spawned this frame", 1, 1, 2, false, false, false},
        {"shot down this frame", 3, 1, 2, false, false, true},
        {"ship blinking", 2, 1, 2, true, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Missile& m = flyingMissile(ship().playerX + 10.0, ship().playerY, 1);
        m.state = c.state;
        m.onScreen = c.onScreen;
        m.hitClass = c.hitClass;
        if (c.blinking) blinkShip();
        updateMissiles();
        EXPECT_EQ(shipWasHit(), c.shipHit) << c.name;
        EXPECT_EQ(m.state == 0, c.spent) << c.name;
    }
}

TEST_F(MissileTest, ABeamMeetsAMissileWithinItsWidthAndIsCutUnlessItDestroysTheMissile) {
    struct Case {
        const char* name;
        int32_t beamKind;
        double aside;  // the missile's distance from the beam's line; reach 8 + 10
        int32_t hitPoints;
        int32_t hitPointsAfter;
        bool cut;
        bool locked;
    };
    // Beam damage 100 takes 5000 to 4900 and cuts the beam; 100 hit points fall to 0 and the beam
    // goes on; -1 hit points take no damage but cut it; a blue laser also records targetKind 2 and
    // the missile's slotIndex.
    const Case cases[] = {
        {"survives", kShotGreenLaser, 17.9, 5000, 4900, true, false},
        {"out of reach", kShotGreenLaser, 18.1, 5000, 5000, false, false},
        {"destroyed: the beam goes on", kShotGreenLaser, 0.0, 100, 0, false, false},
        {"cannot be hurt: cuts the beam", kShotGreenLaser, 0.0, -1, -1, true, false},
        {"a homing beam locks on", kShotBlueLaser, 10.0, 5000, 4900, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Missile& m = flyingMissile(0.0, c.aside, c.hitPoints);
        liveBeam(c.beamKind, -200.0, 200.0, 0.0, 10, 100);
        updateMissiles();
        const ShotTable& s = game.ship.shots;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.hitPoints, c.hitPointsAfter);
        // A cut beam ends at the missile's x of 0, giving length 200 from the start at -200; an
        // uncut beam keeps end 200 and length 400.
        EXPECT_EQ(s.laserEndX[kBeamSlot], c.cut ? 0.0 : 200.0);
        EXPECT_EQ(s.laserLength[kBeamSlot], c.cut ? 200.0 : 400.0);
        EXPECT_EQ(s.targetKind[kBeamSlot] == 2 && s.targetIndex[kBeamSlot] == m.slotIndex,
                  c.locked);
    }
}

TEST_F(MissileTest, ShotsStrikeMissilesAndOnlyAProjectileThatDestroysOneFliesOn) {
    struct Case {
        const char* name;
        int32_t shotKind;
        bool projectile;
        int32_t damage;
        int32_t hitPoints;
        int32_t hitPointsAfter;
        int16_t missileState;
        int32_t shotState;
        int32_t spark;
        int16_t flash;
    };
    // 2000 damage takes 1 hit point to -1999 with missile state 3 and no flash; against 5000 it
    // leaves 3000, flash 128 and shot state 3; -1 hit points stay and make spark 28 instead of 29;
    // the blast's 1400 leaves 3600 and a 0-damage frame changes nothing.
    const Case cases[] = {
        {"one hit downs a straight missile", kShotMain, true, 2000, 1, -1999, 3, 2, 29, 0},
        {"the missile survives", kShotMain, true, 2000, 5000, 3000, 2, 3, 29, 128},
        {"cannot be hurt", kShotMain, true, 2000, -1, -1, 2, 3, 28, 0},
        {"the blast on a hurting frame", kShotBomb, false, 1400, 5000, 3600, 2, 2, 29, 128},
        {"the blast on a resting frame", kShotBomb, false, 0, 5000, 5000, 2, 2, 29, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Missile& m = flyingMissile(100.0, 0.0, c.hitPoints);
        const int slot = c.shotKind == kShotBomb ? kBombSlot : kShotSlot;
        // The shot sits 4 to the side of the missile, with radius 4 for a projectile and 40 for
        // the blast, so every row overlaps.
        liveShot(slot, c.shotKind, 104.0, 0.0, c.projectile ? 4 : 40, c.damage, c.projectile);
        updateMissiles();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.hitPoints, c.hitPointsAfter);
        EXPECT_EQ(m.state, c.missileState);
        EXPECT_EQ(game.ship.shots.state[slot], c.shotState);
        EXPECT_EQ(effectsOfKind(c.spark), 1);
        EXPECT_EQ(m.hitFlash, c.flash);
    }
}

// Smoke and explosions are made only inside the field by 32: |x| <= 288 and |y| <= 368.
TEST_F(MissileTest, AShotDownMissileBurstsOnlyInsideTheFieldBy32) {
    struct Case {
        double x, y;
        double cameraY;  // the missile is on screen, so that it is not removed first
        bool bursts;
    };
    // x 288 bursts and 289 does not; y 368 bursts while 369 and -369 do not. Each row moves the
    // camera so the missile is on screen there.
    const Case cases[] = {{288.0, 0.0, -320.0, true},
                          {289.0, 0.0, -320.0, false},
                          {-288.0, 368.0, -480.0, true},
                          {0.0, 369.0, -480.0, false},
                          {0.0, -369.0, -160.0, false}};
    for (const Case& c : cases) {
        SetUp();
        ship().cameraY = c.cameraY;
        Missile& m = flyingMissile(c.x, c.y, 1);
        // State 3 marks it shot down, so this update frees it and decides whether it bursts.
        m.state = 3;
        updateMissiles();
        EXPECT_EQ(m.state, 0);
        EXPECT_EQ(liveEffects() > 0, c.bursts) << c.x << ", " << c.y;
    }
}

TEST_F(MissileTest, AHomingBeamLocksOnlyOntoAFlyingMissileOnScreen) {
    Missile& m = flyingMissile(30.0, 40.0, 100);
    double x = 0.0, y = 0.0;
    // The launch inside flyingMissile does not mark it drawn; only after the next update does the
    // lock point become the missile's own position.
    EXPECT_FALSE(missileLockPoint(m.slotIndex, x, y)) << "not drawn yet";
    updateMissiles();
    ASSERT_TRUE(missileLockPoint(m.slotIndex, x, y));
    EXPECT_EQ(x, 30.0);
    EXPECT_EQ(y, 40.0);
    // Once shot down, or for an index outside 0..kMissileSlots - 1, no lock point is given.
    m.state = 3;
    EXPECT_FALSE(missileLockPoint(m.slotIndex, x, y));
    EXPECT_FALSE(missileLockPoint(-1, x, y));
    EXPECT_FALSE(missileLockPoint(kMissileSlots, x, y));
}
