// Aimed guns: vehicle turrets, emplacement guns and the small vehicle's turrets fire what
// their row says once they point at the player, hold their fire (and restart their timer)
// while a test fails, recoil, and the large vehicle covers are blown off a badly hurt vehicle.
#include <cmath>
#include <string>

#include "enemies/kinds/part_kinds_world.h"
#include "world/scoring/balance_formulas.h"

namespace {

using AimedGunsTest = PartKindsTest;

struct Shot {
    double dx;  // from the gun, which points at the player along -x
    double dy;
    int16_t angle;
};

struct GunCase {
    int32_t kind;
    int32_t image;
    int32_t mix;
    int32_t phase;
    int32_t bulletKind;
    double speed;
    double turnRate;
    double recoil;
    bool nearHolds;
    bool terrainHolds;
    std::vector<Shot> shots;
};

const GunCase kGuns[] = {
    {0, 0, 0, 12, 1, 4.0, 4.8, 4, true, true, {{-28, 0, 512}}},
    {18, 1, 0, 12, 2, 6.4, 4.8, 4, true, true, {{-36, 0, 512}}},
    {0, 6, 1000, 12, 1, 3.3, 4.0, 4, true, true, {{-12, 0, 512}}},
    {0, 7, 0, 12, 1, 3.3, 4.8, 4, true, true, {{-25, 18, 432}, {-25, -18, 592}, {-33, 0, 512}}},
    {2, 0, 0, 20, 2, 4.0, 4.8, 4, true, false, {{-30, 0, 512}}},
    {17, 1, 50, 6, 13, 2.5, 4.8, 0, false, false, {{-18, 0, 512}}},
    {8, 0, 1000, 20, 1, 4.0, 4.8, 4, true, true, {{-12, 0, 512}}},
    {8, 1, 1000, 24, 2, 5.6, 4.8, 4, true, true, {{-26, 8, 512}, {-26, -8, 512}}},
    {8, 2, 1000, 12, 1, 3.1, 4.8, 4, true, true, {{-11, 5, 500}, {-11, -5, 524}, {-11, 0, 512}}},
};

std::string nameOf(const GunCase& c) {
    return "kind " + std::to_string(c.kind) + " image " + std::to_string(c.image);
}

constexpr double kGunX = 100.0;

// The player sits straight ahead of a gun at (100, 0) that points along -x (512).
TEST_F(AimedGunsTest, EachGunFiresItsRowOncePointedAtThePlayer) {
    for (const GunCase& c : kGuns) {
        SetUp();
        Enemy& owner = carrier(kGunX, 0.0);
        EnemyPart& gun = fit(owner, c.kind, c.image, 512);
        EXPECT_EQ(framesUntilFire(200), fireInterval(c.phase, c.mix, 0) + 1) << nameOf(c);
        const std::vector<EnemyBullet> fired = takeFired();
        ASSERT_EQ(fired.size(), c.shots.size()) << nameOf(c);
        for (size_t i = 0; i < fired.size(); ++i) {
            EXPECT_EQ(fired[i].kind, c.bulletKind) << nameOf(c);
            EXPECT_EQ(fired[i].startSpeed, c.speed) << nameOf(c);
            EXPECT_NEAR(fired[i].x, kGunX + c.shots[i].dx, 1e-9) << nameOf(c) << " shot " << i;
            EXPECT_NEAR(fired[i].y, c.shots[i].dy, 1e-9) << nameOf(c) << " shot " << i;
            EXPECT_EQ(fired[i].direction, c.shots[i].angle) << nameOf(c) << " shot " << i;
        }
        // Pushed back against its aim, and the push fades by half a pixel a frame.
        EXPECT_EQ(gun.recoil, std::max(0.0, c.recoil - 0.5)) << nameOf(c);
        enemyFrame();
        EXPECT_NEAR(gun.x, kGunX + std::max(0.0, c.recoil - 0.5), 1e-9) << nameOf(c);

        // Turned away, it comes round at its turn rate and fires a full interval after its aim
        // came within 64 units of the player; until then its timer stays at 0.
        SetUp();
        Enemy& turning = carrier(kGunX, 0.0);
        EnemyPart& late = fit(turning, c.kind, c.image, 512 + 300);
        int clearAt = 0;
        int firedAt = 0;
        for (int frame = 1; frame <= 300 && firedAt == 0; ++frame) {
            const double before = late.direction;
            enemyFrame();
            if (frame == 1) {
                EXPECT_NEAR(before - late.direction, c.turnRate, 1e-9) << nameOf(c);
            }
            if (clearAt == 0 && std::fabs(late.direction - 512.0) < 64.0) clearAt = frame;
            if (clearAt == 0) {
                EXPECT_EQ(late.fireTimer, 1) << nameOf(c);  // 0, then counted
            }
            if (!takeFired().empty()) firedAt = frame;
        }
        EXPECT_EQ(firedAt - clearAt, fireInterval(c.phase, c.mix, 0)) << nameOf(c);
    }
}

// Near the player and over solid ground, only the guns that test for it hold their fire; no gun
// fires in the scene's first frames.
TEST_F(AimedGunsTest, HeldFireFollowsTheRowsTests) {
    enum class Hold { NearPlayer, Terrain, SceneStart };
    for (const GunCase& c : kGuns) {
        for (const Hold hold : {Hold::NearPlayer, Hold::Terrain, Hold::SceneStart}) {
            SetUp();
            Enemy& owner = carrier(kGunX, 0.0);
            fit(owner, c.kind, c.image, 512);
            const double muzzleX = kGunX + c.shots.back().dx;
            bool holds = true;
            if (hold == Hold::NearPlayer) {
                game.ship.playerX = muzzleX - 40.0;
                holds = c.nearHolds;
            } else if (hold == Hold::Terrain) {
                solidGroundAt(muzzleX, 0.0);
                holds = c.terrainHolds;
            } else {
                game.scene.sceneFrame = 100;
            }
            EXPECT_EQ(framesUntilFire(150) < 0, holds) << nameOf(c) << " hold " << int(hold);
        }
    }
}

// A vehicle below half its hit points loses its turret covers (images 0 and 1) in an explosion;
// mortars and the other turrets stay, and no turret acts during the vehicle's start delay.
TEST_F(AimedGunsTest, HurtVehiclesLoseTheirCoversAndWaitingOnesHoldStill) {
    struct Case {
        int32_t kind;
        int32_t image;
        bool blownOff;
    };
    const Case cases[] = {{0, 0, true}, {18, 1, true}, {0, 2, false}, {0, 6, false}, {18, 7, false},
                          {8, 0, true}, {8, 1, true},  {8, 2, false}, {2, 0, false}};
    for (const Case& c : cases) {
        for (const int32_t hitPoints : {499, 500}) {
            SetUp();
            Enemy& owner = carrier(kGunX, 0.0);
            EnemyPart& gun = fit(owner, c.kind, c.image, 512);
            owner.maxHitPoints = 1000;
            owner.hitPoints = hitPoints;
            enemyFrame();
            const bool lost = c.blownOff && hitPoints < 500;
            EXPECT_EQ(gun.state, lost ? 3 : 2) << c.kind << "/" << c.image << " " << hitPoints;
            EXPECT_EQ(liveEffects() > 0, lost) << c.kind << "/" << c.image;
            enemyFrame();
            EXPECT_EQ(gun.state, lost ? 0 : 2) << c.kind << "/" << c.image;
        }
        if (c.kind == 2) continue;  // emplacements have no start delay
        SetUp();
        Enemy& waiting = carrier(kGunX, 0.0);
        EnemyPart& still = fit(waiting, c.kind, c.image, 512 + 200);
        waiting.workShort = -100;
        waiting.hitPoints = 1;
        waiting.x = 150.0;
        EXPECT_EQ(framesUntilFire(90), -1) << c.kind << "/" << c.image;
        EXPECT_EQ(still.state, 2) << c.kind << "/" << c.image;
        EXPECT_EQ(still.direction, 712.0) << c.kind << "/" << c.image;
        EXPECT_EQ(still.x, 150.0);  // but it follows its vehicle
    }
}

}  // namespace
