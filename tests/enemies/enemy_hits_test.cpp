// Damage, the player's shots and beams against enemies and their body parts, contact with the
// ship, and homing locks.
#include <cmath>

#include "enemies/enemy_hits.h"
#include "enemies/enemy_world.h"
#include "enemies/lock_targets.h"
#include "player/shot_table.h"

namespace {

using EnemyHitsTest = EnemyWorldTest;

TEST_F(EnemyHitsTest, DamageTakesHitPointsOnlyFromActiveHurtableEnemies) {
    struct Case {
        const char* name;
        int16_t state;
        int32_t hitPoints;
        int32_t amount;
        int32_t hitPointsAfter;
        int16_t stateAfter;
        int16_t flash;
        int32_t score;
        bool sound;
    };
    const Case cases[] = {
        {"survives", 2, 100, 40, 60, 2, 128, 0, true},
        {"exactly zero", 2, 100, 100, 0, 3, 0, 500, true},
        {"overkill", 2, 100, 150, -50, 3, 0, 500, true},
        {"amount zero", 2, 100, 0, 100, 2, 0, 0, false},
        {"negative amount", 2, 100, -5, 100, 2, 0, 0, false},
        {"invulnerable", 2, -1, 40, -1, 2, 0, 0, false},
        {"already destroyed", 3, 100, 40, 100, 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        game.options.seVolume = 50;
        game.sound.soundHandles[kHitSound] = 1;  // loaded, as far as requests can tell
        Enemy& e = target(0.0, 0.0, c.hitPoints);
        e.state = c.state;
        damageEnemy(e, c.amount);
        EXPECT_EQ(e.hitPoints, c.hitPointsAfter) << c.name;
        EXPECT_EQ(e.state, c.stateAfter) << c.name;
        EXPECT_EQ(e.hitFlash, c.flash) << c.name;
        EXPECT_EQ(game.play.values.score, c.score) << c.name;
        EXPECT_EQ(game.sound.sePlayRequest[kHitSound], c.sound ? 1 : 0) << c.name;
    }
}

// Hit points of exactly 0 after a hit: destroyed once, scored once, whatever hits it next.
TEST_F(EnemyHitsTest, EnemyAtZeroDiesAndScoresOnce) {
    Enemy& e = target(0.0, 0.0, 2000);
    enemyFrame();
    placeShot(0, 10.0, 0.0, 2000);
    placeShot(1, 10.0, 0.0, 2000);
    placeBeam(16, -100.0, 0.0, 100.0, 0.0, 4, 2000);
    enemyFrame();
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(e.hitPoints, 0);
    EXPECT_EQ(game.play.values.score, 500);
    EXPECT_EQ(game.ship.shots.state[1], kShotActive);  // the later shot found nothing to hit
    EXPECT_EQ(game.ship.shots.laserEndX[16], 100.0);
}

// A consumable shot ends where it strikes unless it destroys the target; an invulnerable but
// solid enemy (-1) stops it with the other spark, a transparent one (-2) lets it pass.
TEST_F(EnemyHitsTest, ConsumableShotsAgainstHurtableSolidAndTransparentEnemies) {
    struct Case {
        const char* name;
        int32_t hitPoints;
        int32_t damage;
        int32_t shotState;
        int32_t hitPointsAfter;
        int32_t spark;  // effect kind, -1 none
    };
    const Case cases[] = {
        {"survives", 5000, 2000, kShotEnding, 3000, 29},
        {"destroyed", 2000, 2000, kShotActive, 0, 29},
        {"solid", -1, 2000, kShotEnding, -1, 28},
        {"transparent", -2, 2000, kShotActive, -2, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& e = target(0.0, 0.0, c.hitPoints);
        enemyFrame();  // drawn on screen
        placeShot(0, 10.0, 0.0, c.damage);
        enemyFrame();
        EXPECT_EQ(game.ship.shots.state[0], c.shotState) << c.name;
        EXPECT_EQ(e.hitPoints, c.hitPointsAfter) << c.name;
        EXPECT_EQ(liveEffectsOfKind(28) + liveEffectsOfKind(29), c.spark < 0 ? 0 : 1) << c.name;
        if (c.spark >= 0) {
            EXPECT_EQ(liveEffectsOfKind(c.spark), 1) << c.name;
        }
    }
}

TEST_F(EnemyHitsTest, OnlyFullSizeActiveEnemiesInReachAreHit) {
    struct Case {
        const char* name;
        double scale;
        int16_t hitClass;
        double shotX;
        bool hit;
    };
    const Case cases[] = {
        {"full size", 100.0, 2, 10.0, true},   {"decoration at 99 %", 99.0, 2, 10.0, false},
        {"ground", 100.0, 3, 10.0, true},      {"covered by terrain", 100.0, 4, 10.0, false},
        {"player only", 100.0, 1, 10.0, false}, {"out of reach", 100.0, 2, 21.0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& e = target(0.0, 0.0, 5000);
        e.scalePercent = c.scale;
        e.hitClass = c.hitClass;
        e.ignoreTerrain = 1;
        enemyFrame();
        placeShot(0, c.shotX, 0.0, 1000);
        enemyFrame();
        EXPECT_EQ(e.hitPoints, c.hit ? 4000 : 5000) << c.name;
    }
}

// A beam ends where it passes closest to the centre of the circle of an enemy it cannot kill,
// its length measured from its start; one that kills goes on. A BLUE beam locks onto what cut it: the enemy, or the body part that was hit.
TEST_F(EnemyHitsTest, BeamIsCutAtTheContactPointAndLocks) {
    struct Case {
        const char* name;
        int32_t hitPoints;
        bool hitThePart;
        double endX;
        int16_t lockKind;
    };
    const Case cases[] = {
        {"survives", 5000, false, 100.0, 0},
        {"solid", -1, false, 100.0, 0},
        {"killed", 500, false, 300.0, -1},
        {"through its armour", 5000, true, 60.0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& e = target(100.0, 0.0, c.hitPoints, 6);
        const EnemyPart* armour = nullptr;
        if (c.hitThePart) {
            e.hitRadius[0] = -1;
            armour = &bodyPart(e, 0, 6, -40.0, 0.0);
        }
        enemyFrame();
        placeBeam(16, -100.0, 0.0, 300.0, 0.0, 4, 1000, kShotBlueLaser);
        enemyFrame();
        const ShotTable& s = game.ship.shots;
        EXPECT_NEAR(s.laserEndX[16], c.endX, 1e-9) << c.name;
        EXPECT_NEAR(s.laserEndY[16], 0.0, 1e-9) << c.name;
        EXPECT_NEAR(s.laserLength[16], c.endX + 100.0, 1e-9) << c.name;
        EXPECT_EQ(s.x[16], -100.0) << c.name;  // the beam's own start never moves
        EXPECT_EQ(s.targetKind[16], c.lockKind) << c.name;
        if (c.lockKind == 0) {
            EXPECT_EQ(s.targetIndex[16], e.slotIndex) << c.name;
        }
        if (c.lockKind == 1) {
            EXPECT_EQ(s.targetIndex[16], armour->slotIndex) << c.name;
        }
        if (c.hitPoints > 0) {
            EXPECT_EQ(e.hitPoints, c.hitPoints - 1000) << c.name;
        }
    }
}

TEST_F(EnemyHitsTest, ContactCostsTheEnemy64EvenWhileTheShipBlinks) {
    for (const int16_t blink : {0, 100}) {
        SetUp();
        game.ship.blinkTimer = blink;
        Enemy& e = target(game.ship.playerX + 20.0, game.ship.playerY, 1000);
        enemyFrame();
        EXPECT_EQ(e.hitPoints, 1000 - 64) << "blink " << blink;
        EXPECT_EQ(game.ship.deathTimer != 0, blink == 0) << "blink " << blink;
    }
}

// The bomb hurts every second frame; an enemy armoured in parts of its own body takes the blast
// through them, and a part with hit points of its own takes it itself.
TEST_F(EnemyHitsTest, BombBlastHurtsAnArmouredEnemyAndItsOwnPartsEverySecondFrame) {
    Enemy& e = target(100.0, 0.0, 100000);
    e.hitRadius[0] = -1;  // only its armour can be hit
    bodyPart(e, 0, 20, 0.0, -30.0);
    EnemyPart& gun = bodyPart(e, 1, 10, 0.0, 30.0);
    gun.ownHitPoints = 1;
    gun.hitPoints = gun.maxHitPoints = 100000;
    enemyFrame();
    ShotTable& s = game.ship.shots;
    placeShot(kBombSlot, 0.0, 0.0, 0, 224, false);
    s.kind[kBombSlot] = kShotBomb;
    for (int frame = 0; frame < 6; ++frame) {
        s.damage[kBombSlot] = frame % 2 == 1 ? 1400 : 0;
        enemyFrame();
    }
    EXPECT_EQ(e.hitPoints, 100000 - 3 * 1400);
    EXPECT_EQ(gun.hitPoints, 100000 - 3 * 1400);
    EXPECT_EQ(s.state[kBombSlot], kShotActive);
}

TEST_F(EnemyHitsTest, HomingLocksHoldWhileTheTargetCanBeShot) {
    Enemy& e = target(10.0, 20.0, 1000);
    EnemyPart& p = bodyPart(e, 0, 8, 30.0, 0.0);
    enemyFrame();
    double x = 0.0, y = 0.0;
    EXPECT_TRUE(homingLockPoint(0, e.slotIndex, x, y));
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 20.0);
    EXPECT_TRUE(homingLockPoint(1, p.slotIndex, x, y));
    EXPECT_EQ(x, 40.0);

    struct Case {
        const char* name;
        void (*change)(Enemy&, EnemyPart&);
        int16_t kind;
    };
    const Case cases[] = {
        {"enemy destroyed", [](Enemy& en, EnemyPart&) { en.state = 3; }, 0},
        {"enemy off screen", [](Enemy& en, EnemyPart&) { en.onScreen = 0; }, 0},
        {"enemy on the ground under terrain", [](Enemy& en, EnemyPart&) { en.hitClass = 4; }, 0},
        {"enemy shrunk", [](Enemy& en, EnemyPart&) { en.scalePercent = 99.0; }, 0},
        {"part destroyed", [](Enemy&, EnemyPart& pa) { pa.state = 3; }, 1},
        {"part detached", [](Enemy&, EnemyPart& pa) { pa.attached = 0; }, 1},
        {"part off screen", [](Enemy&, EnemyPart& pa) { pa.onScreen = 0; }, 1},
    };
    for (const Case& c : cases) {
        Enemy copy = e;
        EnemyPart partCopy = p;
        c.change(e, p);
        EXPECT_FALSE(homingLockPoint(c.kind, c.kind == 0 ? e.slotIndex : p.slotIndex, x, y))
            << c.name;
        e = copy;
        p = partCopy;
    }
    EXPECT_FALSE(homingLockPoint(0, -1, x, y));
    EXPECT_FALSE(homingLockPoint(1, kPartSlots, x, y));
    EXPECT_FALSE(homingLockPoint(7, 0, x, y));
}

}  // namespace

namespace {

// Shots far from a target are passed over, so the test of how far circles reach must count the
// circles' own offsets, on the shot's side and on the target's (its body parts included).
TEST_F(EnemyHitsTest, ShotsReachTargetsThroughOffsetCircles) {
    struct Case {
        const char* name;
        double shotX;
        double shotCircleX;  // along the shot's angle 0
        bool throughPart;
        bool hit;
    };
    const Case cases[] = {
        {"offset shot circle", -60.0, 105.0, false, true},
        {"offset shot circle falls short", -60.0, 95.0, false, false},
        {"armour far out", -60.0, 0.0, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& e = target(0.0, 0.0, 100000, 5);
        e.hitOffsetX[0] = 50;
        if (c.throughPart) {
            e.hitRadius[0] = -1;
            bodyPart(e, 0, 5, -60.0, 0.0);
        }
        enemyFrame();
        placeShot(0, c.shotX, 0.0, 1000);
        game.ship.shots.hitOffsetX[0][0] = c.shotCircleX;
        enemyFrame();
        EXPECT_EQ(e.hitPoints, c.hit ? 99000 : 100000) << c.name;
    }
}

}  // namespace

namespace {

// A homing missile is offered every enemy on screen that can still be hurt, however far, and
// keeps the nearest; the nearer invulnerable one is no target.
TEST_F(EnemyHitsTest, HomingMissilesAreOfferedTheNearestTarget) {
    Enemy& far = target(250.0, 0.0, 1000);
    Enemy& near = target(100.0, 100.0, 1000);
    Enemy& invulnerable = target(20.0, 0.0, -1, 2);
    invulnerable.hitRadius[0] = -1;  // nothing to hit, only a point to offer
    placeShot(30, 0.0, 0.0, 1000);
    ShotTable& s = game.ship.shots;
    s.kind[30] = kShotMissile;
    enemyFrame();
    EXPECT_EQ(s.homingState[30], 2);
    EXPECT_EQ(s.homingTargetX[30], near.x);
    EXPECT_EQ(s.homingTargetY[30], near.y);
    EXPECT_EQ(far.hitPoints, 1000);
}

}  // namespace
