#include <algorithm>
#include <vector>

#include "player_fixture.h"

namespace {

using WeaponsTest = PlayerTest;

// Main volley by the two pod levels: how many shots, of which variant, with what damage.
struct VolleyCase {
    int16_t leftLevel, rightLevel;
    int shots;
    int16_t innerVariant, outerVariant;
    int32_t innerDamage;
};

TEST_F(WeaponsTest, TheMainVolleyFollowsTheAverageLevel) {
    const VolleyCase cases[] = {
        {0, 0, 2, 1, -1, 2221},  // no weapons still fires the level-1 pair
        {2, 3, 4, 1, 0, 2221},   // (2 + 3) / 2 = level 2
        {4, 4, 4, 2, 1, 2442},
        {5, 5, 4, 2, 2, 2442},
    };
    for (const VolleyCase& c : cases) {
        SetUp();
        arm(0, kWeaponGreen, c.leftLevel);
        arm(1, kWeaponGreen, c.rightLevel);
        shotHeld = true;
        frame();
        SCOPED_TRACE(testing::Message() << "levels " << c.leftLevel << ", " << c.rightLevel);
        EXPECT_EQ(countShots(kShotMain, 0, 15), c.shots);
        frame();  // the handlers set the shots up
        const ShotTable& s = game.ship.shots;
        EXPECT_EQ(s.variant[0], c.innerVariant);
        EXPECT_EQ(s.damage[0], c.innerDamage);
        EXPECT_DOUBLE_EQ(s.attachY[0], -8.0);
        if (c.outerVariant >= 0) {
            EXPECT_EQ(s.variant[2], c.outerVariant);
            EXPECT_DOUBLE_EQ(s.y[2], game.ship.playerY - 16.0);
        }
    }
}

TEST_F(WeaponsTest, ATapFiresForTwelveFramesAtOneVolleyEveryThirdFrame) {
    std::vector<int> volleyFrames;
    for (int f = 0; f < 30; ++f) {
        shotHeld = f == 0;
        frame();
        if (countSpawned(kShotMain) > 0) volleyFrames.push_back(f);
    }
    EXPECT_EQ(volleyFrames, (std::vector<int>{0, 3, 6, 9}));
}

TEST_F(WeaponsTest, NoVolleyWhileEveryGroupIsBusyOrDuringTheFirst30Frames) {
    shotHeld = true;
    for (int slot = 0; slot < 16; ++slot)
        spawnShot(kShotMain, 1, 0.0, 0.0, 0, 0.0, 0, slot);
    game.ship.shots.state[14] = kShotFree;  // group 3 keeps three busy slots
    frame();
    EXPECT_EQ(countSpawned(kShotMain), 0);
    EXPECT_EQ(game.ship.weapons.weaponCooldown[kWeaponRed][kCooldownMain], 0);

    SetUp();
    game.scene.sceneFrame = 20;
    shotHeld = true;
    frames(10);
    EXPECT_EQ(countShots(kShotMain), 0);
    frame();
    EXPECT_EQ(countShots(kShotMain), 2);
}

// Frames since the start of the first beam, sampled while the shot input is held throughout.
TEST_F(WeaponsTest, AHeldGreenLaserRunsA96FrameRhythm) {
    arm(0, kWeaponGreen, 3);
    shotHeld = true;
    std::vector<int> starts, fullFrames;
    int endFrame = -1;
    for (int f = 0; f < 200; ++f) {
        frame();
        const ShotTable& s = game.ship.shots;
        if (s.state[kLaserHeadSlot] == kShotSpawned) starts.push_back(f);
        // From its second frame on the head shows the charge (its first frame only sets up).
        if (s.state[kLaserHeadSlot] == kShotActive && s.age[kLaserHeadSlot] >= 2 &&
            s.alpha[kLaserHeadSlot] == 255) {
            fullFrames.push_back(f);
        }
        if (endFrame < 0 && !starts.empty() && s.state[kLaserHeadSlot] == kShotEnding) endFrame = f;
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1] - starts[0], 96);
    // The charge falls to the end on frame 62; the head reads it at the next frame's shot update.
    EXPECT_EQ(endFrame - starts[0], 62 + 1);
    const int firstBeamFull =
        std::count_if(fullFrames.begin(), fullFrames.end(), [&](int f) { return f < starts[1]; });
    EXPECT_EQ(firstBeamFull, 48);
    EXPECT_EQ(game.ship.shots.owner[kLaserHeadSlot], 0);
    EXPECT_EQ(game.ship.shots.baseAngle[kLaserHeadSlot], -8);
}

// Both pods read the shared GREEN cooldown as it was before either fired, so a right pod
// armed like the left one is not starved by it.
TEST_F(WeaponsTest, TwoGreenPodsFireTogether) {
    arm(0, kWeaponGreen, 2);
    arm(1, kWeaponGreen, 2);
    shotHeld = true;
    frame();
    EXPECT_EQ(countSpawned(kShotGreenLaser), 2);
    EXPECT_EQ(game.ship.shots.owner[kLaserHeadSlot + kPodSlotShift], 1);
}

TEST_F(WeaponsTest, ReleasedLasersFadeOutAfterTheAutoFire) {
    arm(0, kWeaponGreen, 1);
    shotHeld = true;
    frames(10);
    // Auto-fire lasts the 12 frames from the release, the charge then fades in 9 and the head
    // sees that one frame later.
    EXPECT_EQ(framesToEndAfterRelease(kLaserHeadSlot), 12 + 9);

    SetUp();
    arm(1, kWeaponBlue, 1);
    shotHeld = true;
    frames(300);
    const int head = kLaserHeadSlot + kPodSlotShift;
    EXPECT_EQ(game.ship.shots.alpha[head], 255);  // a held BLUE beam never fades
    EXPECT_EQ(game.ship.shots.angle[head], 15);
    EXPECT_EQ(framesToEndAfterRelease(head), 12 + 12);
}

// About 18 minutes of held fire bring the beam's picture counter to the int16 limit.
TEST_F(WeaponsTest, ABeamHeldForLongKeepsCyclingItsPictures) {
    arm(1, kWeaponBlue, 1);
    shotHeld = true;
    frames(10);
    const int16_t& anim = game.ship.shots.animFrame[kLaserHeadSlot + kPodSlotShift];
    game.ship.shots.animFrame[kLaserHeadSlot + kPodSlotShift] = 32750;
    int previous = anim;
    for (int f = 0; f < 40; ++f) {
        frame();
        ASSERT_GE(anim, 8);
        EXPECT_LE((anim % 8 - previous % 8 + 8) % 8, 1) << "the picture skipped at " << anim;
        previous = anim;
    }
    EXPECT_LT(anim, 100);  // it folded back
}

TEST_F(WeaponsTest, BlueHeadsByLevel) {
    const int16_t heads[6][3] = {
        {}, {15}, {15, 50}, {15, 50}, {15, 50, 85}, {15, 50, 85},
    };
    for (int16_t level = 1; level <= 5; ++level) {
        SetUp();
        arm(0, kWeaponBlue, level);
        shotHeld = true;
        frames(3);
        for (int head = 0; head < 3; ++head) {
            const int slot = kLaserHeadSlot + head;
            const bool expected = heads[level][head] != 0;
            EXPECT_EQ(game.ship.shots.kind[slot] == kShotBlueLaser, expected) << level;
            if (expected) {
                EXPECT_EQ(game.ship.shots.baseAngle[slot], -heads[level][head]);
            }
        }
    }
}

TEST_F(WeaponsTest, RedLevelOneFiresAFanShotPerVolleyAndAMissileEvery54Frames) {
    arm(1, kWeaponRed, 1);
    shotHeld = true;
    std::vector<int> missileFrames;
    int volleys = 0, fanShots = 0;
    for (int f = 0; f < 120; ++f) {
        frame();
        if (countSpawned(kShotMissile) > 0) missileFrames.push_back(f);
        volleys += countSpawned(kShotMain) > 0;
        fanShots += countSpawned(kShotFan);
    }
    EXPECT_EQ(missileFrames, (std::vector<int>{0, 54, 108}));
    EXPECT_GT(volleys, 0);
    EXPECT_EQ(fanShots, volleys);
    EXPECT_EQ(game.ship.shots.owner[kPodFirstSlot + kPodSlotShift], 1);
}

TEST_F(WeaponsTest, RedSpreadsByLevel) {
    const int fans[6] = {0, 1, 2, 3, 4, 5};
    const int missiles[6] = {0, 1, 2, 2, 3, 3};
    for (int16_t level = 1; level <= 5; ++level) {
        SetUp();
        arm(0, kWeaponRed, level);
        shotHeld = true;
        frame();
        EXPECT_EQ(countSpawned(kShotFan), fans[level]) << level;
        EXPECT_EQ(countSpawned(kShotMissile), missiles[level]) << level;
        EXPECT_EQ(game.ship.shots.angle[kMissileFirstSlot], level >= 4   ? -256
                                                            : level >= 2 ? -144
                                                                         : -32);
    }
}

TEST_F(WeaponsTest, AMissileSteersToTheOfferedPointAndLeavesATrail) {
    arm(0, kWeaponRed, 1);
    shotHeld = true;
    frame();
    shotHeld = false;
    frame();  // set up
    const int missile = kMissileFirstSlot;
    ASSERT_EQ(game.ship.shots.state[missile], kShotActive);
    const int16_t before = game.ship.shots.angle[missile];
    offerHomingPoint(missile, game.ship.shots.x[missile], game.ship.shots.y[missile] + 200.0);
    frame();
    // Turned toward +y by its whole turn rate, 12 x variant + 12.
    EXPECT_EQ(wrapAngle(game.ship.shots.angle[missile]), wrapAngle(before + 24));
    EXPECT_EQ(game.ship.shots.homingState[missile], 1);
    frame();
    EXPECT_GT(countShots(kShotTrail, kTrailFirstSlot, kPodLastSlot), 0);
}

}  // namespace
