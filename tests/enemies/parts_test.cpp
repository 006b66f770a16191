// Parts: spawning into the owner's lists, following the owner, recoil, life and death with the
// owner, and hits on parts with and without hit points of their own.
#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "player/shot_table.h"
#include "world/scoring/balance_formulas.h"

namespace {

using PartsTest = EnemyWorldTest;

TEST_F(PartsTest, ListIndicesAndCounts) {
    struct Case {
        bool extra;
        int16_t index;
        int16_t countBefore;
        int16_t countAfter;
        bool added;
    };
    const Case cases[] = {
        {false, 0, 0, 1, true},   {false, 5, 2, 6, true},  {false, 35, 0, 36, true},
        {false, 36, 0, 0, false}, {false, -1, 0, 0, false}, {true, 39, 0, 40, true},
        {true, 40, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& owner = target(0.0, 0.0, 100);
        int16_t& count = c.extra ? owner.extraPartCount : owner.partCount;
        count = c.countBefore;
        const int16_t slot =
            c.extra ? addExtraPart(-100, c.index, owner, 22, nullptr, 50, 1.0, 2.0)
                    : addPart(-100, c.index, owner, 22, nullptr, 50, 1.0, 2.0);
        EXPECT_EQ(count, c.countAfter) << "index " << c.index;
        EXPECT_EQ(owner.state, 2) << "index " << c.index;  // a bad index leaves the owner alone
        if (!c.added) {
            EXPECT_EQ(slot, -1) << "index " << c.index;
            continue;
        }
        ASSERT_GE(slot, 0);
        EXPECT_EQ((c.extra ? owner.extraParts : owner.parts)[c.index], slot);
        for (int i = c.countBefore; i < c.index; ++i)  // entries skipped over stay empty
            EXPECT_EQ((c.extra ? owner.extraParts : owner.parts)[i], -1);
        const EnemyPart& p = enemyParts[slot];
        EXPECT_EQ(p.state, 1);
        EXPECT_EQ(p.drawAngle, 924.0);  // -100 raised by a whole turn
        EXPECT_EQ(p.owner, owner.slotIndex);
        EXPECT_EQ(p.imageIndex, 50);
        EXPECT_EQ(p.visibleMargin, 32.0);
    }
}

// A full part table: the set-up stops, the enemy is freed at once and so are the parts it had.
TEST_F(PartsTest, FullPartTableFreesTheOwnerAndItsParts) {
    Enemy& owner = target(0.0, 0.0, 100);
    const int16_t first = addPart(0, 0, owner, kInertPartKind, nullptr, 0, 0.0, 0.0);
    for (EnemyPart& p : enemyParts) {
        if (p.state == 0) p.state = 2;
    }
    EXPECT_EQ(addPart(0, 1, owner, kInertPartKind, nullptr, 0, 0.0, 0.0), -1);
    EXPECT_EQ(owner.state, 0);
    EXPECT_EQ(first, 0);  // slot 0 is a slot like any other
    enemyFrame();
    EXPECT_EQ(enemyParts[first].state, 0);
}

TEST_F(PartsTest, RecoilPushesBackAndReturns) {
    Enemy& owner = target(0.0, 0.0, 100);
    EnemyPart& p = bodyPart(owner, 0, 8);
    p.recoil = 4.0;
    p.direction = 0.0;
    applyRecoil(p);
    EXPECT_DOUBLE_EQ(p.x, -4.0);
    EXPECT_DOUBLE_EQ(p.y, 0.0);
    enemyFrame();
    EXPECT_DOUBLE_EQ(p.recoil, 3.5);
}

TEST_F(PartsTest, PartsFollowTurnedScaledOwnersAndParentParts) {
    Enemy& owner = target(100.0, 50.0, 100);
    owner.drawAngle = 256;  // a quarter turn: local +x points along world +y
    owner.scalePercent = 50.0;
    EnemyPart& arm = bodyPart(owner, 0, 8, 40.0, 0.0);
    EXPECT_NEAR(arm.x, 100.0, 1e-9);
    EXPECT_NEAR(arm.y, 70.0, 1e-9);
    const int16_t handSlot = addPart(0, 1, owner, kInertPartKind, &arm, 0, 10.0, 0.0);
    EnemyPart& hand = enemyParts[handSlot];
    arm.drawAngle = 0.0;
    arm.flip = 1;
    arm.shakeTimer = 3;
    arm.jitterX = 2;
    hand.state = 2;
    attachToParentPart(hand);
    EXPECT_NEAR(hand.x, 95.0, 1e-9);  // mirrored by the flipped parent, halved by the owner
    EXPECT_EQ(hand.shakeTimer, 3);
    EXPECT_EQ(hand.jitterX, 2);
    EXPECT_EQ(hand.attached, 1);
}

TEST_F(PartsTest, PartsDieWithTheirOwnerAndVanishWithAFreedOne) {
    struct Case {
        const char* name;
        int16_t ownerState;
        int16_t partState;
    };
    const Case cases[] = {{"destroyed owner", 3, 3}, {"freed owner", 0, 0}, {"alive", 2, 2}};
    for (const Case& c : cases) {
        SetUp();
        Enemy& owner = target(0.0, 0.0, 100);
        EnemyPart& p = bodyPart(owner, 0, 8);
        EnemyPart& child = enemyParts[addPart(0, 1, owner, kInertPartKind, &p, 0, 0.0, 0.0)];
        child.state = 2;
        owner.state = c.ownerState;
        updateEnemy(owner);
        EXPECT_EQ(p.state, c.partState) << c.name;
        EXPECT_EQ(child.state, c.partState) << c.name;  // and with the part they hang on
    }
}

TEST_F(PartsTest, PartsOfAnOwnerStillSettingUpWait) {
    Enemy& owner = spawn(kInertCode, 0.0, 0.0);  // state 1: its routine has not run yet
    EnemyPart& p = enemyParts[addPart(0, 0, owner, kInertPartKind, nullptr, 0, 0.0, 0.0)];
    p.state = 2;
    enemyFrame();
    EXPECT_EQ(p.age, 0);
}

// A slot listed by an enemy but since taken by another enemy's part is left alone.
TEST_F(PartsTest, ReusedPartSlotBelongsToItsNewOwner) {
    Enemy& first = target(0.0, 0.0, 100);
    EnemyPart& p = bodyPart(first, 0, 8);
    Enemy& second = target(50.0, 0.0, 100);
    p.owner = second.slotIndex;
    second.parts[0] = p.slotIndex;
    second.partCount = 1;
    first.state = 3;
    enemyFrame();
    EXPECT_EQ(p.state, 2);
    EXPECT_EQ(p.age, 1);  // updated once, by its new owner
}

// Shots hurt a part with hit points of its own; a body part passes its hits to the owner; a
// part with negative hit points stops the shot with the other spark and takes nothing.
TEST_F(PartsTest, ShotsAgainstOwnAndBodyParts) {
    struct Case {
        const char* name;
        int16_t ownHitPoints;
        int32_t partHitPoints;
        int32_t partAfter;
        int32_t ownerAfter;
        int32_t spark;
        int32_t score;
    };
    const Case cases[] = {
        {"own hit points", 1, 5000, 3000, 100000, 29, 0},
        {"destroyed", 1, 2000, 0, 100000, 29, 300},
        {"cannot be hurt", 1, -1, -1, 100000, 28, 0},
        {"body part", 0, 0, 0, 98000, 29, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& owner = target(0.0, 0.0, 100000);
        owner.hitRadius[0] = -1;
        EnemyPart& p = bodyPart(owner, 0, 10, 40.0, 0.0);
        p.ownHitPoints = c.ownHitPoints;
        p.hitPoints = p.maxHitPoints = c.partHitPoints;
        p.scoreValue = 300;
        enemyFrame();
        placeShot(0, 45.0, 0.0, 2000);
        enemyFrame();
        EXPECT_EQ(p.hitPoints, c.partAfter) << c.name;
        EXPECT_EQ(owner.hitPoints, c.ownerAfter) << c.name;
        EXPECT_EQ(liveEffectsOfKind(c.spark), 1) << c.name;
        EXPECT_EQ(game.play.values.score, c.score) << c.name;
    }
}

TEST_F(PartsTest, HitPointsFireTimingAndCoreParts) {
    Enemy& owner = target(0.0, 0.0, 100);
    EnemyPart& core = bodyPart(owner, 0, 8);
    setPartHitPoints(0, core, 80);
    EXPECT_EQ(core.scoreValue, 1600);
    core.state = 3;
    passStateToOwner(core);
    EXPECT_EQ(owner.state, 3);
    core.state = 5;
    passStateToOwner(core);
    EXPECT_EQ(owner.state, 3);  // an owner already destroyed keeps its state

    EnemyPart& gun = bodyPart(owner, 1, 8);
    EXPECT_FALSE(partFireReady(0, gun, 0, 0, 0));  // no interval: never
    gun.fireCooldown = 500;
    EXPECT_FALSE(partFireReady(0, gun, 10, 5, 0));
    EXPECT_EQ(gun.fireCooldown, fireInterval(10, 0, 0));  // shortened to the interval
}

}  // namespace
