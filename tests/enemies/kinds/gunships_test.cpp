// The gunship in both builds: the three legs it flies in on, the hovers with the pods' count,
// the two fans of five it fires at the player, and its leaving.
#include <set>

#include "enemies/kinds/kinds_world.h"
#include "world/math/angles.h"
#include "world/scoring/balance_formulas.h"

namespace {

using GunshipsTest = KindsWorldTest;

constexpr int32_t kPodsOut = 1000;
constexpr int32_t kFanKind = 5;

// The first pod to see the hover count reach the trigger moves it to 1000. Where no pod did
// (the count still stands at the trigger after the frame), the test does it in its place.
void playPodIfNoneDid(Enemy& gunship, int32_t trigger) {
    if (gunship.workInt1 == trigger) gunship.workInt1 = kPodsOut;
}

// Each leg ends once x falls below 290, 150 and 10; each hover counts the trigger interval at
// speed 0.2 (the count starts again at every phase), fires 31 frames after the pods went out,
// moves on 32 frames later; after the third it leaves at 5.6.
TEST_F(GunshipsTest, GunshipFliesThreeLegsAndFiresAfterEachHover) {
    struct Case {
        bool late;
        int32_t rank;
        int32_t triggerMix;
        int32_t score;
        int16_t parts, extraParts;
    };
    const Case cases[] = {
        {false, 0, 80, 5600, 2, 2},
        {false, 1000, 80, 5600, 2, 2},
        {true, 0, 75, 6800, 2, 10},
    };
    constexpr double kLegEnds[] = {290.0, 150.0, 10.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.late ? "late" : "first") << " rank " << c.rank);
        clearTables();
        useLateSet(c.late);
        game.play.values.rank = c.rank;
        placeShip(-280.0, 120.0);
        Enemy& g = spawnKind(5, 380.0, -40.0);
        enemyFrame();
        ASSERT_EQ(g.state, 2);
        EXPECT_EQ(g.scoreValue, c.score);
        EXPECT_EQ(g.partCount, c.parts);
        EXPECT_EQ(g.extraPartCount, c.extraParts);
        const int32_t trigger = fireInterval(10, c.triggerMix, c.rank);
        int legs = 0, hovers = 0;
        int countedBeforeTrigger = 0, triggeredAt = -1, firedAt = -1;
        for (int frame = 0; frame < 4000 && g.state == 2 && g.phase < 6; ++frame) {
            const int32_t phaseBefore = g.phase;
            const double xBefore = g.x;
            const int bullets = liveBullets(kFanKind);
            enemyFrame();
            playPodIfNoneDid(g, trigger);
            if (phaseBefore % 2 == 0 && g.phase != phaseBefore) {
                EXPECT_GE(xBefore, kLegEnds[legs]);
                EXPECT_LT(g.x, kLegEnds[legs]);
                EXPECT_EQ(g.workInt1, 0);
                ++legs;
            }
            if (phaseBefore % 2 == 1 && triggeredAt < 0) {
                countedBeforeTrigger += g.speed == 0.2;
                if (g.workInt1 >= kPodsOut) triggeredAt = frame;
            }
            if (liveBullets(kFanKind) > bullets) {
                EXPECT_EQ(firedAt, -1) << "one pair of fans per hover";
                firedAt = frame;
                EXPECT_EQ(liveBullets(kFanKind) - bullets, 10);
            }
            if (phaseBefore % 2 == 1 && g.phase != phaseBefore) {
                EXPECT_EQ(countedBeforeTrigger, trigger);
                EXPECT_EQ(firedAt - triggeredAt, 31);
                EXPECT_EQ(frame - firedAt, 32);
                countedBeforeTrigger = 0;
                triggeredAt = firedAt = -1;
                ++hovers;
            }
        }
        EXPECT_EQ(legs, 3);
        EXPECT_EQ(hovers, 3);
        ASSERT_EQ(g.phase, 6);
        for (int frame = 0; frame < 120; ++frame)
            enemyFrame();
        EXPECT_EQ(g.speed, 5.6);
        EXPECT_EQ(g.drawAngle, 512);
    }
}

// Each fan leaves from its muzzle beside the hull: one shot at the player and two either side,
// 70 and 140 off.
TEST_F(GunshipsTest, FansAimAtThePlayerFromEachMuzzle) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "late" : "first");
        clearTables();
        useLateSet(late);
        placeShip(-200.0, 150.0);
        Enemy& g = spawnKind(5, 100.0, 0.0);
        enemyFrame();
        g.phase = 1;
        g.speed = 0.2;
        g.workInt1 = 1030;
        enemyFrame();
        ASSERT_EQ(liveBullets(kFanKind), 10);
        const double fanY = late ? 60.0 : 39.0;
        const double fanX = g.x + (late ? -16.0 : -21.0);
        for (const double side : {-fanY, fanY}) {
            const int16_t aim = aimAngle(fanX, g.y + side, -200.0, 150.0);
            std::set<int> expected, fired;
            for (const int spread : {0, -70, 70, -140, 140})
                expected.insert(static_cast<int>(wrapAngleF(aim + spread)));
            for (const EnemyBullet& b : enemyBullets) {
                if (b.state != 0 && b.muzzleY == g.y + side) {
                    EXPECT_EQ(b.muzzleX, fanX);
                    EXPECT_EQ(b.speed, late ? 3.5 : 3.0);
                    fired.insert(b.direction);
                }
            }
            EXPECT_EQ(fired, expected);
        }
    }
}

}  // namespace
