// The emplacement's rail gun charges once it points at the player, locks its aim part-way
// through and fires one rail shot along it; its aiming line flickers one pair of images while
// the gun charges and another once the aim is locked.
#include <cmath>
#include <set>

#include "enemies/kinds/part_kinds_world.h"
#include "world/math/angles.h"
#include "world/math/local_offset.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kEmplacementGun = 2;
constexpr int32_t kRailGunImage = 2;
constexpr int32_t kAimingLineImage = 4;
constexpr int32_t kRailShot = 7;
constexpr double kGunX = 100.0;

class RailGunTest : public PartKindsTest {
protected:
    void SetUp() override {
        PartKindsTest::SetUp();
        owner = &carrier(kGunX, 0.0);
        gun = &fit(*owner, kEmplacementGun, kRailGunImage, 512 + 40);
        line = &fit(*owner, kEmplacementGun, kAimingLineImage, 0, 540.0, 0.0, 1);
    }

    // What the emplacement does before its parts move: it turns with its rail gun and hands
    // the gun's angle and charge to the line.
    void emplacementFrame() const {
        owner->drawAngle = gun->drawAngle;
        line->drawAngle = gun->drawAngle;
        line->workShort = gun->workShort;
        line->workInt1 = gun->workInt1;
        enemyFrame();
    }

    // The rail shots fired this frame; the line's glued charge stays.
    static std::vector<EnemyBullet> railShotsFired() {
        std::vector<EnemyBullet> shots;
        for (EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.ownerPart < 0) {
                shots.push_back(b);
                b.state = 0;
            }
        }
        return shots;
    }

    Enemy* owner = nullptr;
    EnemyPart* gun = nullptr;
    EnemyPart* line = nullptr;
};

TEST_F(RailGunTest, ChargesLocksItsAimAndFiresAlongIt) {
    const int lockAfter = fireInterval(20, 1000, 0) - 1;
    const int fireAfter = fireInterval(28, 1000, 0) - 1;
    int chargeFrom = -1;
    double lockedAim = -1.0;
    std::vector<EnemyBullet> shots;
    std::set<int32_t> charging, locked;
    for (int frame = 0; frame < 400 && shots.empty(); ++frame) {
        const double before = gun->direction;
        emplacementFrame();
        if (chargeFrom < 0 && gun->workInt1 == 1) chargeFrom = frame;
        const int intoCharge = chargeFrom < 0 ? -1 : frame - chargeFrom;
        if (intoCharge < 0 || intoCharge < lockAfter) {
            // Turning toward the player at 4.8 a frame until it points straight at it.
            EXPECT_NEAR(std::fabs(angleDeltaF(gun->direction, before)),
                        std::min(4.8, std::fabs(angleDeltaF(512.0, before))), 1e-9)
                << frame;
        } else if (intoCharge == lockAfter) {
            EXPECT_EQ(gun->workInt1, 2) << "locked " << lockAfter << " frames into the charge";
            lockedAim = gun->direction;
            game.ship.playerY = 150.0;  // too late to dodge the aim
        } else {
            EXPECT_EQ(gun->direction, lockedAim) << frame;
        }
        if (line->workShort > 0 && line->workInt1 == 1) charging.insert(line->workInt2);
        if (line->workShort > 0 && line->workInt1 == 2) locked.insert(line->workInt2);
        if (line->workShort <= 0) {
            EXPECT_EQ(line->workInt2, 2) << frame;
        }
        shots = railShotsFired();
        if (!shots.empty()) {
            EXPECT_EQ(intoCharge, fireAfter);
        }
    }
    ASSERT_GE(chargeFrom, 0);
    ASSERT_EQ(shots.size(), 1u);
    const EnemyBullet& shot = shots[0];
    EXPECT_EQ(shot.kind, kRailShot);
    EXPECT_EQ(shot.startSpeed, 24.0);
    EXPECT_EQ(shot.removeMargin, -1);
    EXPECT_EQ(shot.direction, static_cast<int16_t>(lockedAim));
    EXPECT_NEAR(shot.x, offsetX(kGunX, 31.0, 0.0, lockedAim), 1e-9);
    EXPECT_NEAR(shot.y, offsetY(0.0, 31.0, 0.0, lockedAim), 1e-9);
    EXPECT_EQ(gun->recoil, 3.5);
    EXPECT_EQ(charging, (std::set<int32_t>{0, 2}));
    EXPECT_EQ(locked, (std::set<int32_t>{0, 1}));

    // The charge is over: the gun follows the player again and the line rests.
    emplacementFrame();
    emplacementFrame();
    EXPECT_EQ(gun->workInt1, 0);
    EXPECT_NE(gun->direction, lockedAim);
    EXPECT_EQ(line->workInt2, 2);
}

// The line carries its glowing charge from its first frame: one kind-7 bullet glued to it at
// its centre, which its image shows; the line lies 540 pixels ahead along the gun's aim.
TEST_F(RailGunTest, AimingLineCarriesItsGluedChargeAlongTheAim) {
    emplacementFrame();
    int glued = 0;
    for (const EnemyBullet& b : enemyBullets) {
        if (b.state == 0) continue;
        ++glued;
        EXPECT_EQ(b.kind, kRailShot);
        EXPECT_EQ(b.ownerPart, line->slotIndex);
        EXPECT_EQ(b.workInt1, 1);
        EXPECT_EQ(b.speed, 0.0);
        EXPECT_EQ(b.removeMargin, -1);
        EXPECT_EQ(b.x, line->x);
    }
    EXPECT_EQ(glued, 1);
    EXPECT_EQ(line->visibleMargin, 512.0);
    for (int frame = 0; frame < 5; ++frame)
        emplacementFrame();
    EXPECT_NEAR(line->x, offsetX(kGunX, 540.0, 0.0, owner->drawAngle), 1e-9);
    EXPECT_NEAR(line->y, offsetY(0.0, 540.0, 0.0, owner->drawAngle), 1e-9);

    // When the emplacement is destroyed the line passes through state 4 and is gone.
    owner->state = 3;
    std::vector<int16_t> states;
    for (int frame = 0; frame < 3; ++frame) {
        emplacementFrame();
        states.push_back(line->state);
    }
    EXPECT_EQ(states, (std::vector<int16_t>{3, 4, 0}));
}

// Off aim, near the player or not yet inside the screen, the gun never starts to charge.
TEST_F(RailGunTest, HeldGunNeverCharges) {
    enum class Hold { OffAim, NearPlayer, OutsideScreen };
    for (const Hold hold : {Hold::OffAim, Hold::NearPlayer, Hold::OutsideScreen}) {
        SetUp();
        if (hold == Hold::OffAim) {
            gun->direction = gun->drawAngle = 0.0;  // turned away: 93 frames to come round
        } else if (hold == Hold::NearPlayer) {
            game.ship.playerX = kGunX - 60.0;
        } else {
            owner->y = game.ship.playerY = 236.0;
        }
        for (int frame = 0; frame < 60; ++frame) {
            emplacementFrame();
            EXPECT_EQ(gun->workInt1, 0) << int(hold) << " frame " << frame;
        }
    }
}

}  // namespace
