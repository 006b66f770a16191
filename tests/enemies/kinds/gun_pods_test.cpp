// The gunship's pods set off its fire: the first pod to see the hover count reach its trigger
// moves it to 1000; the pods slide out (the first set first along the hull, then sideways), are
// out when the gunship fires at 1031, and slide home from 1048 on. A late-set hull gun that
// dies with its gunship stays on it, wrecked.
#include <cmath>
#include <vector>

#include "enemies/kinds/part_kinds_world.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kPodKind = 3;

using GunPodsTest = PartKindsTest;

TEST_F(GunPodsTest, PodsSlideOutForTheFansAndHomeAgain) {
    struct Case {
        const char* name;
        bool lateSet;
        int32_t triggerMix;
        double homeX, homeY;  // the pod in list entry 0; the other mirrors it
        double outX, outY;
    };
    const Case cases[] = {
        {"first set", false, 80, -16, -64, -8, -80},
        {"late set", true, 75, 0, -48, 0, -68},
    };
    for (const Case& c : cases) {
        SetUp();
        game.images.loadedSharedSet = c.lateSet ? 1 : 0;
        Enemy& gunship = carrier(100.0, 0.0);
        EnemyPart& pod0 = fit(gunship, kPodKind, 0, 0, c.homeX, c.homeY, 0, true);
        EnemyPart& pod1 = fit(gunship, kPodKind, 1, 0, c.homeX, -c.homeY, 1, true);
        // The hovering gunship counts its frames; once triggered it counts on to 1063 and
        // then moves on, starting its count again.
        int triggeredAt = -1;
        int moves = 0;
        for (int frame = 0; frame < 400; ++frame) {
            const double before0X = pod0.localX, before0Y = pod0.localY;
            gunship.workInt1 = gunship.workInt1 == 1063 ? 0 : gunship.workInt1 + 1;
            enemyFrame();
            if (triggeredAt < 0 && gunship.workInt1 == 1000) {
                triggeredAt = frame;
                EXPECT_EQ(frame + 1, fireInterval(10, c.triggerMix, 0)) << c.name;
            }
            if (gunship.workInt1 == 1031) {
                EXPECT_EQ(pod0.localX, c.outX) << c.name << " out when the fans fire";
                EXPECT_EQ(pod0.localY, c.outY) << c.name;
                EXPECT_EQ(pod1.localY, -c.outY) << c.name;
            }
            // One slide at a time: 1.6 a frame along the hull, 2 sideways.
            const double stepX = std::fabs(pod0.localX - before0X);
            const double stepY = std::fabs(pod0.localY - before0Y);
            EXPECT_TRUE(stepX == 0.0 || stepY == 0.0) << c.name << " frame " << frame;
            EXPECT_LE(stepX, 1.6 + 1e-9) << c.name;
            EXPECT_LE(stepY, 2.0) << c.name;
            moves += stepX + stepY > 0.0;
            if (triggeredAt >= 0 && gunship.workInt1 < 1000) break;  // moved on
        }
        ASSERT_GE(triggeredAt, 0) << c.name;
        EXPECT_GT(moves, 0) << c.name;
        for (int frame = 0; frame < 40; ++frame)
            enemyFrame();
        EXPECT_EQ(pod0.localX, c.homeX) << c.name << " home on the way";
        EXPECT_EQ(pod0.localY, c.homeY) << c.name;
        EXPECT_EQ(pod1.localY, -c.homeY) << c.name;
    }
}

// Each stop of a pod ends in a shake: 4 frames after the slide along the hull, 8 after the
// sideways slide out.
TEST_F(GunPodsTest, PodsShakeAtEachStop) {
    Enemy& gunship = carrier(100.0, 0.0);
    EnemyPart& pod = fit(gunship, kPodKind, 0, 0, -16.0, -64.0, 0, true);
    gunship.workInt1 = 1000;
    std::vector<int16_t> shakes;
    for (int frame = 0; frame < 40; ++frame) {
        const double beforeX = pod.localX, beforeY = pod.localY;
        enemyFrame();
        const bool stopped =
            (pod.localX == -8.0 && beforeX != -8.0) || (pod.localY == -80.0 && beforeY != -80.0);
        if (stopped) shakes.push_back(pod.shakeTimer);
    }
    EXPECT_EQ(shakes, (std::vector<int16_t>{4, 8}));
}

// The late gunship's hull guns open a hatch for one shot each; when the gunship is destroyed
// they stay on it showing the wrecked image.
TEST_F(GunPodsTest, WreckedHullGunStaysOnItsGunship) {
    game.images.loadedSharedSet = 1;
    Enemy& gunship = carrier(100.0, 0.0);
    EnemyPart& gun = fit(gunship, kPodKind, 2, 0, 1.0, 36.0, 2, true);
    enemyFrame();
    gunship.state = 3;
    for (int frame = 0; frame < 3; ++frame) {
        gunship.x -= 2.0;
        enemyFrame();
    }
    EXPECT_EQ(gun.state, 3);
    EXPECT_EQ(gun.imageIndex, 4);
    EXPECT_EQ(gun.x, 95.0);
    EXPECT_EQ(gun.attached, 1);
}

}  // namespace
