#include <cmath>
#include <vector>

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "player/shot_table.h"
#include "shell/frame_steps.h"
#include "support/entity_world.h"
#include "world/scoring/balance_formulas.h"

namespace {

using BulletTest = EntityWorldTest;

constexpr int32_t kPellet = 4;  // a small round pellet flying at constant speed
constexpr double kFarFromShip = 200.0;

// A pellet set up and flying along +y, away from the ship, at the given screen position.
EnemyBullet& flyingPellet(double x, double y, double speed = 1.0, int16_t margin = 0) {
    EnemyBullet* b = fireBullet(kPellet, x, y, speed, 256.0, margin);
    EXPECT_NE(b, nullptr);
    updateEnemyBullets();  // set-up
    EXPECT_EQ(b->state, 2);
    return *b;
}

// A pellet at rest, fired but not yet set up: its first update sets it up and tests it.
EnemyBullet& pelletAt(double x, double y) {
    EnemyBullet* b = fireBullet(kPellet, x, y, 0.0, 0.0, 0);
    EXPECT_NE(b, nullptr);
    return *b;
}

EnemyPart& activePart(int slot, int32_t kind) {
    EnemyPart& part = enemyParts[slot];
    part.state = 2;
    part.kind = kind;
    return part;
}

}  // namespace

TEST_F(BulletTest, FiringNeedsAMuzzleOnScreenByTheMarginAFreeSlotAndAKnownKind) {
    struct Case {
        const char* name;
        int32_t kind;
        double x, y;
        int16_t margin;
        bool fires;
    };
    // The screen spans x -320..320 and, with the camera centred, y -240..240.
    const Case cases[] = {
        {"on the right edge", kPellet, 320.0, 0.0, 0, true},
        {"1 pixel outside, margin 0", kPellet, 321.0, 0.0, 0, false},
        {"1 pixel outside, margin -1", kPellet, 321.0, 0.0, -1, true},
        {"far outside, margin -1", kPellet, -5000.0, 900.0, -1, true},
        {"64 below the screen, margin 64", kPellet, 0.0, 304.0, 64, true},
        {"65 below the screen, margin 64", kPellet, 0.0, 305.0, 64, false},
        {"last stage kind", 24, 0.0, 0.0, 0, true},
        {"kind past the stage kinds", 25, 0.0, 0.0, 0, false},
        {"negative kind", -1, 0.0, 0.0, 0, false},
    };
    for (const Case& c : cases) {
        resetAllBullets();
        EXPECT_EQ(fireBullet(c.kind, c.x, c.y, 1.0, 0.0, c.margin) != nullptr, c.fires) << c.name;
    }
    resetAllBullets();
    for (int i = 0; i < kBulletSlots; ++i)
        ASSERT_NE(fireBullet(kPellet, 0.0, 0.0, 1.0, 0.0, 0), nullptr);
    EXPECT_EQ(fireBullet(kPellet, 0.0, 0.0, 1.0, 0.0, 0), nullptr) << "full table";
}

TEST_F(BulletTest, AFiredBulletTakesTheLowestFreeSlotWithItsAngleReducedToWholeUnits) {
    struct Case {
        double angle;
        int16_t heading;
    };
    const Case cases[] = {{300.9, 300}, {-1.0, 1023}, {-0.5, 0}, {1024.7, 0}, {-2049.0, 1023}};
    for (const Case& c : cases) {
        resetAllBullets();
        fireBullet(kPellet, 0.0, 0.0, 1.0, 0.0, 0);
        fireBullet(kPellet, 0.0, 0.0, 1.0, 0.0, 0);
        enemyBullets[0].state = 0;
        const EnemyBullet* b = fireBullet(kPellet, 10.0, -20.0, 2.5, c.angle, 48);
        ASSERT_EQ(b, &enemyBullets[0]);
        EXPECT_EQ(b->direction, c.heading) << c.angle;
        EXPECT_EQ(b->drawAngle, c.heading);
        EXPECT_EQ(b->muzzleAngle, c.heading);
    }
    const EnemyBullet& b = enemyBullets[0];
    EXPECT_EQ(b.slotIndex, 0);
    EXPECT_EQ(b.state, 1);
    EXPECT_EQ(b.speed, 2.5);
    EXPECT_EQ(b.startSpeed, 2.5);
    EXPECT_EQ(b.muzzleX, 10.0);
    EXPECT_EQ(b.tailY, -20.0);
    EXPECT_EQ(b.hitRadius[0], 2);
    EXPECT_EQ(b.hitRadius[1], -1);
    EXPECT_EQ(b.trailRow, kPellet);
    EXPECT_EQ(b.removeMargin, 48);
    EXPECT_EQ(b.visibleMargin, 16);
    EXPECT_EQ(b.animFrame, 4);
    EXPECT_EQ(b.tailPending, 1);
}

// The screen test waits for the muzzle flash: a bullet that leaves at once is removed in its
// ninth update, after the flash has shown each of its four images for two frames.
TEST_F(BulletTest, TheMuzzleFlashCountsOnEvenAgesAndHoldsTheBulletForEightUpdates) {
    EnemyBullet* b = fireBullet(kPellet, 300.0, 0.0, 100.0, 0.0, 0);
    ASSERT_NE(b, nullptr);
    std::vector<int> flash, state;
    for (int update = 1; update <= 9; ++update) {
        updateEnemyBullets();
        flash.push_back(b->muzzleFrame);
        state.push_back(b->state);
    }
    EXPECT_EQ(flash, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(state, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 0}));
}

TEST_F(BulletTest, TheScreenTestRemovesABulletPastItsMarginUnlessTheMarginIsNegative) {
    struct Case {
        const char* name;
        int16_t margin;
        double y;  // where the bullet stands once its flash is over
        bool removed;
    };
    const Case cases[] = {
        {"inside", 0, 240.0, false},
        {"just outside", 0, 241.0, true},
        {"within its margin", 32, 272.0, false},
        {"past its margin", 32, 273.0, true},
        {"never removed", -1, 5000.0, false},
    };
    for (const Case& c : cases) {
        resetAllBullets();
        EnemyBullet& b = flyingPellet(0.0, 0.0, 0.0, c.margin);
        b.muzzleFrame = 4;
        b.y = c.y;
        updateEnemyBullets();
        EXPECT_EQ(b.state == 0, c.removed) << c.name;
    }
    // A streak still on screen keeps its bullet.
    resetAllBullets();
    EnemyBullet& b = flyingPellet(0.0, 0.0, 0.0);
    b.muzzleFrame = 4;
    b.y = 300.0;
    b.trailImage = 12;
    b.tailY = 200.0;
    b.trailLength = 50;
    updateEnemyBullets();
    EXPECT_EQ(b.state, 2);
    b.trailAlpha = 0;
    updateEnemyBullets();
    EXPECT_EQ(b.state, 0);
}

TEST_F(BulletTest, ABulletTouchingTheShipHitsItAndIsSpentEvenWhenTheShipBlinks) {
    struct Case {
        const char* name;
        bool blinking;
        uint8_t hitsPlayer;
        int32_t deathTimer;
        bool shipHit;
        int16_t bulletState;
    };
    const Case cases[] = {
        {"alive", false, 1, 0, true, 3},
        {"blinking", true, 1, 0, false, 3},
        {"harmless bullet", false, 0, 0, false, 2},
        {"ship already lost", false, 1, 5, false, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        EnemyBullet& b = pelletAt(ship().playerX, ship().playerY - 10.0);
        if (c.blinking) blinkShip();
        b.hitsPlayer = c.hitsPlayer;
        ship().deathTimer = c.deathTimer;
        updateEnemyBullets();
        EXPECT_EQ(ship().deathTimer == 1, c.shipHit) << c.name;
        EXPECT_EQ(b.state, c.bulletState) << c.name;
    }
}

TEST_F(BulletTest, TheBombBlastCancelsBulletsThatTouchItBeforeTheShipIsTested) {
    struct Case {
        const char* name;
        uint8_t hitsPlayer;
        uint8_t tiedToPart;
        int16_t bulletState;
        bool shipHit;
    };
    const Case cases[] = {
        {"cancellable", 1, 0, 3, false},
        {"harmless bullets pass through", 0, 0, 2, false},
        {"fixtures of a part pass through", 1, 1, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // On the ship, in the blast of the bomb it has just dropped.
        EnemyBullet& b = pelletAt(ship().playerX, ship().playerY);
        b.hitsPlayer = c.hitsPlayer;
        b.tiedToPart = c.tiedToPart;
        liveBombBlastAt(ship().playerX, ship().playerY, 40);
        updateEnemyBullets();
        EXPECT_EQ(b.state, c.bulletState) << c.name;
        EXPECT_EQ(shipWasHit(), c.shipHit) << c.name;
    }
    // Just outside the blast's reach (radius 40 + bullet 3).
    SetUp();
    EnemyBullet& outside = flyingPellet(ship().playerX + 100.0, 0.0, 0.0);
    liveBombBlastAt(ship().playerX + 100.0 - 43.0, 0.0, 40);
    updateEnemyBullets();
    EXPECT_EQ(outside.state, 2);
}

TEST_F(BulletTest, StageEventsCancelFlyingBulletsTheBombCouldCancel) {
    EnemyBullet& flying = flyingPellet(0.0, 0.0, 0.0);
    EnemyBullet& harmless = flyingPellet(10.0, 0.0, 0.0);
    harmless.hitsPlayer = 0;
    EnemyBullet& fixture = flyingPellet(20.0, 0.0, 0.0);
    fixture.tiedToPart = 1;
    EnemyBullet* fresh = fireBullet(kPellet, 30.0, 0.0, 1.0, 0.0, 0);
    cancelEnemyBullets();
    EXPECT_EQ(flying.state, 3);
    EXPECT_EQ(harmless.state, 2);
    EXPECT_EQ(fixture.state, 2);
    EXPECT_EQ(fresh->state, 1);
}

// A bullet moving 30 pixels a frame past a ship of radius 12 with its own radius 2 is tested
// at trunc(30 / 14) = 2 points: where it is, and 15 pixels back.
TEST_F(BulletTest, AFastBulletIsSampledAlongItsMoveButNotAtWhereItCameFrom) {
    struct Case {
        const char* name;
        double shipBehind;  // distance of the ship behind the bullet along its path
        double shipAside;
        bool hit;
    };
    const Case cases[] = {
        {"at the bullet", 0.0, 0.0, true},
        {"between the samples", 8.0, 0.0, true},
        {"at the second sample, 13.9 aside", 15.0, 13.9, true},
        {"at the second sample, 14 aside", 15.0, 14.0, false},
        {"14 before the start, which is not sampled", 29.0, 0.0, false},
    };
    EnemyBullet& b = flyingPellet(0.0, 0.0, 0.0);
    b.hitRadius[0] = 2;
    b.prevX = 0.0;
    b.x = 30.0;
    for (const Case& c : cases) {
        EXPECT_EQ(bulletHitsCircle(12, 30.0 - c.shipBehind, c.shipAside, b), c.hit) << c.name;
    }
    // A point against a point never overlaps, however far the bullet moved.
    b.hitRadius[0] = 0;
    EXPECT_FALSE(bulletHitsCircle(0, 30.0, 0.0, b));
    b.state = 3;
    b.hitRadius[0] = 2;
    EXPECT_FALSE(bulletHitsCircle(12, 30.0, 0.0, b)) << "a dying bullet hits nothing";
}

TEST_F(BulletTest, ABulletEndsWithThePartItBelongsTo) {
    struct Case {
        const char* name;
        bool tied;  // a fixture of the part rather than merely attached to it
        int16_t partState;
        int16_t bulletState;
    };
    const Case cases[] = {
        {"attached, part active", false, 2, 2}, {"attached, part destroyed", false, 3, 0},
        {"attached, part freed", false, 0, 0},  {"tied, part active", true, 2, 2},
        {"tied, part destroyed", true, 3, 0},   {"tied, part in a later phase", true, 4, 0},
        {"tied, part freed", true, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        EnemyPart& part = activePart(7, 30);
        EnemyBullet& b = flyingPellet(kFarFromShip, 0.0, 0.0);
        attachBulletToPart(&b, part, 48.0, -23.0, 16);
        b.tiedToPart = c.tied ? 1 : 0;
        part.state = c.partState;
        updateEnemyBullets();
        EXPECT_EQ(b.state, c.bulletState) << c.name;
    }
    attachBulletToPart(nullptr, enemyParts[7], 0.0, 0.0, 0);  // a refused fire ties nothing
}

TEST_F(BulletTest, ATiedBulletLetsGoWhenItsPartSlotIsFreedOrTakenByAnotherPart) {
    struct Case {
        const char* name;
        int16_t partState;
        int32_t partKind;
        int16_t bulletState;
    };
    const Case cases[] = {
        {"its part", 2, 30, 2},
        {"slot taken by another kind", 2, 31, 0},
        {"slot taken, not yet set up", 1, 30, 0},
        {"part dying", 3, 30, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        EnemyPart& part = activePart(7, 30);
        EnemyBullet& b = flyingPellet(kFarFromShip, 0.0, 0.0);
        attachBulletToPart(&b, part, 0.0, 0.0, 1);
        EXPECT_EQ(b.ownerPartSlot, 7);
        EXPECT_EQ(b.ownerPartKind, 30);
        EXPECT_EQ(b.workInt1, 1);
        part.state = c.partState;
        part.kind = c.partKind;
        EXPECT_EQ(bulletPartAlive(b), c.bulletState) << c.name;
    }
    EnemyBullet& loose = flyingPellet(kFarFromShip, 0.0, 0.0);
    EXPECT_EQ(bulletPartAlive(loose), 0) << "a bullet without a part";
}

TEST_F(BulletTest, FlightImagesCycleAndTheEndAnimationFreesTheBulletUnlessItsTrailShows) {
    EnemyBullet& b = flyingPellet(kFarFromShip, 0.0, 0.0);
    std::vector<int> flight;
    for (int age = 1; age <= 9; ++age) {
        b.age = age;
        bulletFlightAnimation(b);
        flight.push_back(b.animFrame);
    }
    EXPECT_EQ(flight, (std::vector<int>{4, 5, 5, 6, 6, 7, 7, 4, 4}));

    std::vector<int> ending;
    b.state = 3;
    for (int age = 1; b.state != 0 && age < 30; ++age) {
        b.age = age;
        bulletEndAnimation(b);
        ending.push_back(b.animFrame);
    }
    EXPECT_EQ(ending, (std::vector<int>{8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11, -1}));

    EnemyBullet& trailing = flyingPellet(kFarFromShip, 0.0, 0.0);
    trailing.state = 3;
    trailing.animFrame = -1;
    trailing.trailImage = 13;
    bulletEndAnimation(trailing);
    EXPECT_EQ(trailing.state, 3) << "waits for its trail to fade";
    trailing.trailAlpha = 0;
    bulletEndAnimation(trailing);
    EXPECT_EQ(trailing.state, 0);
}

TEST_F(BulletTest, ATrailGrowsBehindAFlyingBulletThenStaysAndFadesWhereItLeftTheScreen) {
    EnemyBullet& b = flyingPellet(0.0, 200.0, 0.0);
    b.speed = 30.0;
    struct Step {
        double y;  // where the bullet is when its trail is updated; the screen ends at 240
        int16_t length, alpha, image;
        double tailY;
    };
    // At most 80 long, fading 100 a frame once the bullet has left.
    const Step steps[] = {
        {220.0, 30, 255, 12, 220.0}, {230.0, 60, 255, 12, 230.0}, {240.0, 80, 255, 13, 240.0},
        {250.0, 80, 155, 13, 250.0}, {260.0, 80, 55, 13, 250.0},  {270.0, 80, 0, 14, 250.0},
    };
    int age = 0;
    for (const Step& s : steps) {
        b.y = s.y;
        b.age = ++age;
        updateBulletTrail(8, b, 80, -100);
        SCOPED_TRACE(s.y);
        EXPECT_EQ(b.trailWidth, 8);
        EXPECT_EQ(b.trailLength, s.length);
        EXPECT_EQ(b.trailAlpha, s.alpha);
        EXPECT_EQ(b.trailImage, s.image);
        EXPECT_EQ(b.tailY, s.tailY);
    }

    // A dying bullet's trail stops growing on screen too; a shrinking trail follows its bullet.
    EnemyBullet& dying = flyingPellet(0.0, 0.0, 0.0);
    dying.speed = 30.0;
    dying.state = 3;
    updateBulletTrail(8, dying, 80, 16);
    EXPECT_EQ(dying.trailLength, 0);
    EXPECT_EQ(dying.trailAlpha, 255 - 16);
    EXPECT_EQ(dying.tailPending, 0);
    b.y = 100.0;
    std::vector<int> lengths;
    for (int i = 0; i < 6; ++i) {
        shrinkBulletTrail(b);
        lengths.push_back(b.trailLength);
    }
    EXPECT_EQ(lengths, (std::vector<int>{64, 48, 32, 16, 0, 0}));
    EXPECT_EQ(b.trailWidth, 8);
    EXPECT_EQ(b.tailY, 100.0);
}

TEST_F(BulletTest, PelletsFlyStraightAtTheRankedSpeedAndOnlyTheElongatedShotStaysTurned) {
    struct Case {
        int32_t kind;
        int16_t radius;
        int16_t drawAngle;
    };
    const Case cases[] = {{4, 3, 0}, {5, 5, 0}, {6, 8, 0}, {12, 3, 0}, {13, 3, 256}};
    const double speed = 2.0 * bulletSpeed(1.5, 100, game.play.values.rank);
    for (const Case& c : cases) {
        resetAllBullets();
        EnemyBullet* b = fireBullet(c.kind, 0.0, 0.0, 1.5, 256.0, 0);
        updateEnemyBullets();
        updateEnemyBullets();
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(b->hitRadius[0], c.radius);
        EXPECT_EQ(b->drawAngle, c.drawAngle);
        EXPECT_DOUBLE_EQ(b->y, speed);
        EXPECT_DOUBLE_EQ(b->x, 0.0);
    }
}

// Fired at speed 2 with rank 0 on NORMAL: a tenth of its speed after 10 frames, all of it
// after 100.
TEST_F(BulletTest, TheAcceleratingPelletStartsAtRestAndReachesItsSpeedIn100Frames) {
    EnemyBullet* b = fireBullet(0, 0.0, 0.0, 2.0, 0.0, -1);
    const double full = 2.0 * bulletSpeed(2.0, 100, 0);
    updateEnemyBullets();
    EXPECT_EQ(b->speed, 0.0);
    for (int frame = 1; frame <= 100; ++frame) {
        updateEnemyBullets();
        if (frame == 10) {
            EXPECT_NEAR(b->speed, full / 10.0, 1e-9);
        }
        if (frame == 99) {
            EXPECT_NEAR(b->speed, full * 0.99, 1e-9);
        }
    }
    EXPECT_NEAR(b->speed, full, 1e-12);  // to the last bits of a hundred added steps
    updateEnemyBullets();
    EXPECT_EQ(b->speed, full);
    EXPECT_EQ(b->drawAngle, 0);
}

// Stage 1 has handlers for none of these stage kinds (its own shot is covered by the stage
// tests): such a bullet is kept as it was fired and does nothing.
TEST_F(BulletTest, StageKindsWithoutARoutineStayAsFired) {
    for (int32_t kind : {17, 24}) {
        EnemyBullet* b = fireBullet(kind, 10.0, 20.0, 1.0, 0.0, 64);
        for (int frame = 0; frame < 10; ++frame)
            updateEnemyBullets();
        EXPECT_EQ(b->state, 1) << kind;
        EXPECT_EQ(b->x, 10.0) << kind;
        EXPECT_EQ(b->y, 20.0) << kind;
    }
}
