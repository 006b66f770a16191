// The shared aircraft: where each stops closing in, how long it hangs in front of the player,
// when it turns away, and in which of its phases it fires.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "enemies/kinds/kinds_world.h"
#include "world/math/angles.h"

namespace {

using FightersTest = KindsWorldTest;

double distanceToShip(const Enemy& e) {
    return std::hypot(game.ship.playerX - e.x, game.ship.playerY - e.y);
}

// The diving fighter breaks off at 224 + 48 x its event number from the player (and slows down
// from 1.5 times that); the other one after flying 224 - 48 x its event number. Both then hang
// braking toward a backing speed, fire only then, and leave.
TEST_F(FightersTest, DivingFightersBreakOffHangFiringAndLeave) {
    struct Case {
        int32_t kind;
        int16_t variant;
        bool byDistanceFlown;
        double breakAt;
        double slowsFrom;  // distance to the player; 0: it slows from the start
        int32_t hangFrames;
        double backingSpeed, leavingSpeed;
    };
    const Case cases[] = {
        {0, 2, false, 320.0, 480.0, 160, -1.2, 4.8},
        {0, 0, false, 224.0, 336.0, 160, -1.2, 4.8},
        {8, 0, true, 224.0, 0.0, 80, -0.4, 6.4},
        {8, 3, true, 80.0, 0.0, 80, -0.4, 6.4},
        {8, 7, true, 224.0, 0.0, 80, -0.4, 6.4},  // no such variant: as variant 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " variant " << c.variant);
        clearTables();
        placeShip(-280.0, 0.0);
        Enemy& f = spawnKind(c.kind, 300.0, 40.0, 512, c.variant);
        enemyFrame();
        ASSERT_EQ(f.state, 2);
        EXPECT_EQ(f.partCount, 2);  // its two exhaust flames
        double slowedAt = -1.0, brokeOffAt = -1.0, slowest = 99.0, fastestLeaving = 0.0;
        int hanging = 0;
        std::vector<int32_t> firingPhases;
        for (int frame = 0; frame < 700 && f.state == 2; ++frame) {
            const double speedBefore = f.speed;
            const int32_t phaseBefore = f.phase;
            const double distance = distanceToShip(f);
            const int bullets = liveBullets();
            enemyFrame();
            if (slowedAt < 0 && f.speed < speedBefore) slowedAt = distance;
            if (phaseBefore == 0 && f.phase == 1)
                brokeOffAt = c.byDistanceFlown ? f.workReal2 : distanceToShip(f);
            if (phaseBefore == 1) {
                hanging += 1;
                slowest = std::min(slowest, f.speed);
            }
            if (phaseBefore == 2) fastestLeaving = std::max(fastestLeaving, f.speed);
            if (liveBullets() > bullets) firingPhases.push_back(f.phase);
        }
        if (c.slowsFrom > 0.0) {
            EXPECT_NEAR(slowedAt, c.slowsFrom, 6.4);
        } else {
            EXPECT_GT(slowedAt, 400.0);  // at once
        }
        EXPECT_LE(brokeOffAt, c.breakAt + (c.byDistanceFlown ? 6.0 : 0.0));
        EXPECT_GT(brokeOffAt, c.breakAt - 6.4);
        EXPECT_NEAR(hanging, c.hangFrames, 1);
        EXPECT_EQ(slowest, c.backingSpeed);
        EXPECT_EQ(fastestLeaving, c.leavingSpeed);
        ASSERT_FALSE(firingPhases.empty());
        for (const int32_t phase : firingPhases)
            EXPECT_EQ(phase, 1);
    }
}

// Both brake once deep in the field or past the player (while short of x 310), back away on the
// spawn course mirrored, and step through their six images from the braking on; the heavy one
// fires its four pairs only after the turn, the small one only before it brakes.
TEST_F(FightersTest, RetreatingFightersBrakeWhereTheyShouldAndBackAway) {
    struct Case {
        int32_t kind;
        double shipX, shipY, spawnY;
        double brakesBelowX;
        int32_t shotKind;
        bool firesOnTheWayIn;
        int shotsAfterTurn;
    };
    const Case cases[] = {
        {14, -280.0, 0.0, 0.0, 240.0, 13, false, 8},     // deep in the field
        {14, 280.0, -150.0, 150.0, 280.0, 13, false, 8},  // past the player first
        {15, -280.0, 0.0, 40.0, 180.0, 4, true, 0},
        {15, 305.0, -200.0, 200.0, 305.0, 4, false, 0},  // already past the player: at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " ship x " << c.shipX);
        clearTables();
        placeShip(c.shipX, c.shipY);
        Enemy& e = spawnKind(c.kind, 300.0, c.spawnY, 0);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        const int32_t spawnBearing = e.drawAngle;
        double brakedAt = -1.0;
        int shotsBeforeTurn = 0, shotsAfterTurn = 0;
        for (int frame = 0; frame < 400 && e.state == 2; ++frame) {
            const int32_t phaseBefore = e.phase;
            const int bullets = liveBullets(c.shotKind);
            enemyFrame();
            if (phaseBefore == 0 && e.phase != 0) brakedAt = e.x;
            if (phaseBefore == 1 && e.phase == 2) {
                EXPECT_EQ(e.direction, wrapAngleF(512 - spawnBearing));
            }
            (e.phase == 2 ? shotsAfterTurn : shotsBeforeTurn) += liveBullets(c.shotKind) - bullets;
        }
        EXPECT_LT(brakedAt, c.brakesBelowX);
        EXPECT_GT(brakedAt, c.brakesBelowX - 8.0);
        EXPECT_EQ(e.phase, 2);
        EXPECT_EQ(e.speed, 4.8);
        EXPECT_EQ(e.imageIndex, 5);
        EXPECT_EQ(shotsBeforeTurn > 0, c.firesOnTheWayIn);
        EXPECT_EQ(shotsAfterTurn, c.shotsAfterTurn);
        // The small one backs away with its nose toward the player's side.
        if (c.kind == 15) {
            EXPECT_EQ(e.drawAngle, static_cast<int16_t>(wrapAngleF(1024 - spawnBearing)));
        }
    }
}

// The hunter flies 48 + 48 x its event number along its heading, turns its nose onto the
// player, homes for 160 frames firing along its nose, and then flies off ever straighter.
TEST_F(FightersTest, HunterFliesItsDistanceTurnsAndHomes) {
    for (const int16_t variant : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        clearTables();
        placeShip(-300.0, 200.0);
        Enemy& e = spawnKind(12, 300.0, -200.0, 512, variant);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        double turnedAfter = -1.0;
        int homing = 0, shotsHoming = 0, shotsElsewhere = 0;
        for (int frame = 0; frame < 400 && e.state == 2 && e.phase < 3; ++frame) {
            const int32_t phaseBefore = e.phase;
            const int bullets = liveBullets(4);
            enemyFrame();
            if (phaseBefore == 0 && e.phase == 1) turnedAfter = e.workReal2;
            homing += phaseBefore == 2;
            (phaseBefore == 2 ? shotsHoming : shotsElsewhere) += liveBullets(4) - bullets;
        }
        const double distance = 48.0 + 48.0 * variant;
        EXPECT_GE(turnedAfter, distance);
        EXPECT_LT(turnedAfter, distance + 6.4);
        EXPECT_NEAR(homing, 160, 1);
        EXPECT_GT(shotsHoming, 0);
        EXPECT_EQ(shotsElsewhere, 0);
        EXPECT_EQ(e.phase, 3);
        const double turnRate = e.workReal3;
        enemyFrame();
        EXPECT_LT(e.workReal3, turnRate);  // flying off, it turns less and less
        EXPECT_GT(e.speed, 2.8);
    }
}

// The swooper drops in from the field's top or bottom edge as its heading says (straight ahead:
// the nearer edge), stops level with its place, circles the player for 241 frames and leaves
// straight away from it, spinning all the while.
TEST_F(FightersTest, SwooperDropsInCirclesAndLeaves) {
    struct Case {
        int32_t heading;
        double placeY;
        bool fromTop;
    };
    const Case cases[] = {{256, 120.0, true}, {768, -120.0, false}, {512, -120.0, true},
                          {512, 120.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " y " << c.placeY);
        clearTables();
        placeShip(-280.0, 0.0);
        Enemy& e = spawnKind(9, 100.0, c.placeY, c.heading);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.y, c.fromTop ? -400.0 : 400.0);
        EXPECT_EQ(e.direction, c.fromTop ? 256.0 : 768.0);
        EXPECT_EQ(e.extraPartCount, 1);  // its turret
        double settledAt = 0.0;
        int circling = 0;
        for (int frame = 0; frame < 700 && e.state == 2 && e.phase < 4; ++frame) {
            const int32_t phaseBefore = e.phase;
            const int16_t spin = e.drawAngle;
            enemyFrame();
            EXPECT_EQ(e.drawAngle, (spin + 64) & 1023);
            if (phaseBefore == 0 && e.phase == 1) settledAt = e.y;
            circling += phaseBefore == 2;
        }
        EXPECT_LE(std::abs(settledAt - c.placeY), 16.0);
        EXPECT_EQ(circling, 241);
        EXPECT_EQ(e.phase, 4);
        EXPECT_EQ(e.direction, aimAngle(game.ship.playerX, game.ship.playerY, e.x, e.y));
    }
}

// The late stages' chasing fighter starts at a speed set by its event number (an unknown one
// counts as 0), keeps its nose on the player for 160 frames, then turns its tail to it; it fires
// along its nose throughout.
TEST_F(FightersTest, ChasingFighterChasesThenTurnsAway) {
    useLateSet(true);
    struct Case {
        int16_t variant;
        double startSpeed;
    };
    for (const Case& c : {Case{0, 2.5}, Case{1, 3.0}, Case{2, 3.5}, Case{7, 2.5}}) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant);
        clearTables();
        placeShip(-300.0, 220.0);
        Enemy& e = spawnKind(13, 300.0, -220.0, 512, c.variant);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.speed, c.startSpeed);
        EXPECT_EQ(e.drawAngle, aimAngle(e.x, e.y, -300.0, 220.0));
        int shotsChasing = 0, shotsLeaving = 0, frame = 0;
        int32_t lastNose = 0;
        for (; frame < 200 && e.state == 2; ++frame) {
            const int bullets = liveBullets(13);
            if (frame == 159) lastNose = e.drawAngle;
            enemyFrame();
            (frame < 160 ? shotsChasing : shotsLeaving) += liveBullets(13) - bullets;
        }
        ASSERT_EQ(frame, 200);
        EXPECT_GT(shotsChasing, 0);
        EXPECT_GT(shotsLeaving, 0);
        EXPECT_EQ(e.phase, 1);
        // Turning by 4 a frame, it is well on its way round toward its tail.
        EXPECT_GT(std::abs(angleDelta(e.drawAngle, static_cast<int16_t>(lastNose))), 120);
    }
}

}  // namespace
