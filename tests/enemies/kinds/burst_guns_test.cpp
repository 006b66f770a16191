// Burst guns: between bursts they turn toward the player; when ready a burst fires its volleys
// on a six-frame beat, turning slowly or not at all meanwhile; the late heavy tank's side guns
// slide out to fire and back in; the medal box's overlay only follows its box.
#include <cmath>
#include <vector>

#include "enemies/kinds/part_kinds_world.h"
#include "world/math/angles.h"
#include "world/scoring/balance_formulas.h"

namespace {

struct BurstCase {
    const char* name;
    int32_t kind;
    int32_t image;
    bool lateSet;
    int32_t mix;
    int32_t interval;
    int32_t phase;
    int32_t bulletKind;
    double speed;
    int volleys;
    std::vector<std::pair<double, double>> muzzles;  // local to the gun, along its aim
    double recoil;
    double recoil2;
    double burstTurn;
    bool aimsFromOwner;
};

const BurstCase kBurstGuns[] = {
    {"carrier turret", 1, 0, false, 100, 56, 32, 12, 4.4, 6, {{22, 0}}, 4, 0, 0.8, false},
    {"heavy tank side gun", 5, 4, false, 75, 80, 60, 1, 4.0, 4, {{28, 0}}, 4, 0, 0, false},
    {"late centre turret", 5, 1, true, 75, 70, 35, 1, 4.0, 4, {{8, -9}, {8, 9}}, 0, 8, 0, true},
};

constexpr double kOwnerX = 100.0;
constexpr int kBeat = 6;

class BurstGunsTest : public PartKindsTest {
protected:
    EnemyPart& fitGun(const BurstCase& c, double localY) {
        SetUp();
        game.images.loadedSharedSet = c.lateSet ? 1 : 0;
        owner = &carrier(kOwnerX, 0.0);
        return fit(*owner, c.kind, c.image, 512, 0.0, localY, 0, true);
    }
    Enemy* owner = nullptr;
};

// A gun pointing at the player fires its first volley five frames after it was ready, then on
// every sixth frame until its volleys are out, and its next burst one interval after the first;
// the shots leave from its muzzles as it recoils.
TEST_F(BurstGunsTest, BurstsFireTheirVolleysOnTheBeat) {
    for (const BurstCase& c : kBurstGuns) {
        EnemyPart& gun = fitGun(c, 0.0);
        gun.drawAngle = 512.0;
        std::vector<int> volleyFrames;
        for (int frame = 1; frame <= 800; ++frame) {
            enemyFrame();
            const std::vector<EnemyBullet> fired = takeFired();
            if (fired.empty()) continue;
            if (volleyFrames.empty()) {
                EXPECT_EQ(gun.recoil, std::max(0.0, c.recoil - 0.5)) << c.name;
                EXPECT_EQ(gun.recoil2, std::max(0.0, c.recoil2 - 0.5)) << c.name;
            }
            volleyFrames.push_back(frame);
            ASSERT_EQ(fired.size(), c.muzzles.size()) << c.name;
            for (size_t i = 0; i < fired.size(); ++i) {
                const auto [lx, ly] = c.muzzles[i];
                EXPECT_EQ(fired[i].kind, c.bulletKind) << c.name;
                EXPECT_EQ(fired[i].startSpeed, c.speed) << c.name;
                EXPECT_EQ(fired[i].direction, 512) << c.name;
                EXPECT_NEAR(fired[i].x, gun.x - lx, 1e-9) << c.name << " shot " << i;
                EXPECT_NEAR(fired[i].y, -ly, 1e-9) << c.name << " shot " << i;
            }
        }
        const int interval = fireInterval(c.interval, c.mix, 0);
        ASSERT_GE(volleyFrames.size(), static_cast<size_t>(2 * c.volleys)) << c.name;
        EXPECT_EQ(volleyFrames[0], fireInterval(c.phase, c.mix, 0) + kBeat) << c.name;
        for (int v = 1; v < c.volleys; ++v) {
            EXPECT_EQ(volleyFrames[v] - volleyFrames[v - 1], kBeat) << c.name;
        }
        EXPECT_EQ(volleyFrames[c.volleys] - volleyFrames[0], interval) << c.name;
    }
}

// Between bursts the gun comes round at 4.8 a frame to the player's bearing, taken from the gun
// itself or, for the centre turret, from its tank; within a burst it turns at its burst rate.
TEST_F(BurstGunsTest, GunsTurnTowardThePlayerFastBetweenBurstsSlowWithin) {
    for (const BurstCase& c : kBurstGuns) {
        EnemyPart& gun = fitGun(c, 40.0);
        gun.drawAngle = 300.0;
        enemyFrame();
        EXPECT_NEAR(gun.drawAngle, 304.8, 1e-9) << c.name;
        // Settled between bursts, then into the next burst.
        for (int frame = 0; frame < 120 || gun.workShort != 0; ++frame)
            enemyFrame();
        while (gun.workShort == 0)
            enemyFrame();
        const double aimFromX = c.aimsFromOwner ? kOwnerX : gun.x;
        const double aimFromY = c.aimsFromOwner ? 0.0 : gun.y;
        EXPECT_EQ(gun.drawAngle, aimAngle(aimFromX, aimFromY, -160.0, 0.0)) << c.name;
        game.ship.playerY = 200.0;
        const double before = gun.drawAngle;
        enemyFrame();
        EXPECT_NEAR(std::fabs(angleDeltaF(gun.drawAngle, before)), c.burstTurn, 1e-9) << c.name;
    }
}

// The carrier's turret holds its fire while its muzzle is left of -80, ahead of the player.
TEST_F(BurstGunsTest, CarrierTurretHoldsFireBehindTheLine) {
    for (const double x : {-55.0, -60.0}) {
        SetUp();
        game.ship.playerX = -300.0;
        Enemy& carrierCraft = carrier(x, 0.0);
        EnemyPart& gun = fit(carrierCraft, 1, 0, 512, 0.0, 0.0, 0, true);
        gun.drawAngle = 512.0;
        const bool fires = x - 22.0 >= -80.0;
        EXPECT_EQ(framesUntilFire(200) > 0, fires) << x;
    }
}

// The late heavy tank's side guns slide out from 32 to 80 pixels off its axis, shake, fire three
// pairs spread 56 units about their spawn angle from the ninth count on, and slide back.
TEST_F(BurstGunsTest, SlidingSideGunsFireSpreadPairsOnlyWhenOut) {
    for (const double side : {-1.0, 1.0}) {
        SetUp();
        game.images.loadedSharedSet = 1;
        Enemy& tank = carrier(kOwnerX, 0.0);
        EnemyPart& gun = fit(tank, 5, 0, 512, -54.0, 32.0 * side);
        std::vector<double> offsets;
        std::vector<std::vector<EnemyBullet>> pairs;
        std::vector<int> pairFrames;
        int outAt = -1;
        for (int frame = 0; frame < 300; ++frame) {
            enemyFrame();
            offsets.push_back(gun.localY);
            if (outAt < 0 && gun.localY == 80.0 * side) {
                outAt = frame;
                EXPECT_EQ(gun.shakeTimer, 4) << side;
            }
            std::vector<EnemyBullet> fired = takeFired();
            if (fired.empty()) continue;
            EXPECT_EQ(gun.localY, 80.0 * side);
            pairs.push_back(fired);
            pairFrames.push_back(frame);
        }
        ASSERT_GE(outAt, 0) << side;
        ASSERT_GE(pairs.size(), 3u) << side;
        EXPECT_EQ(pairFrames[0] - outAt, 12) << side;
        EXPECT_EQ(pairFrames[1] - pairFrames[0], 4) << side;
        EXPECT_EQ(pairFrames[2] - pairFrames[1], 4) << side;
        for (int p = 0; p < 3; ++p) {
            ASSERT_EQ(pairs[p].size(), 2u);
            EXPECT_EQ(pairs[p][0].direction, 512 - 56);
            EXPECT_EQ(pairs[p][1].direction, 512 + 56);
            EXPECT_EQ(pairs[p][0].kind, 12);
            EXPECT_EQ(pairs[p][0].startSpeed, 2.8);
        }
        // Out and back at 1.6 a frame, between 32 and 80 on its own side.
        for (size_t i = 1; i < offsets.size(); ++i) {
            EXPECT_LE(std::fabs(offsets[i] - offsets[i - 1]), 1.6 + 1e-9);
            EXPECT_GE(offsets[i] * side, 32.0 - 1e-9);
            EXPECT_LE(offsets[i] * side, 80.0 + 1e-9);
        }
        EXPECT_NEAR(offsets[pairFrames[2] + 1], (80.0 - 1.6) * side, 1e-9) << "back in after";
    }
}

// The medal box's overlay is drawn half see-through without a shadow, follows the box and never
// fires.
TEST_F(BurstGunsTest, MedalBoxOverlayOnlyFollows) {
    Enemy& box = carrier(kOwnerX, 0.0);
    EnemyPart& overlay = fit(box, 1, 1, 0, 0.0, 0.0);
    EXPECT_EQ(framesUntilFire(200), -1);
    EXPECT_EQ(overlay.blendMode, 2);
    EXPECT_EQ(overlay.blendParam, 128);
    EXPECT_EQ(overlay.shadowOffset, -1);
    box.x = 40.0;
    enemyFrame();
    EXPECT_EQ(overlay.x, 40.0);
    EXPECT_EQ(overlay.imageIndex, 1);
}

}  // namespace
