// What behaviour routines call on their enemy: hit points and score, fire timing, placement,
// homing, leaving the field and the end with debris.
#include <vector>

#include "enemies/enemy_actions.h"
#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "world/math/angles.h"
#include "world/scoring/balance_formulas.h"

namespace {

using EnemyActionsTest = EnemyWorldTest;

TEST_F(EnemyActionsTest, HitPointsAndScoreFromABase) {
    struct Case {
        int32_t base;
        int32_t score;
    };
    const Case cases[] = {{80, 1600}, {0, 200}, {1, 200}, {3, 200}, {4, 400}, {9600, 19400},
                          {-1, 777}};
    for (const Case& c : cases) {
        Enemy& e = target(0.0, 0.0, 1);
        e.scoreValue = 777;
        setEnemyHitPoints(250, e, c.base);
        EXPECT_EQ(e.scoreValue, c.score) << "base " << c.base;
        EXPECT_EQ(e.hitPoints, scaleHitPoints(c.base, 250)) << "base " << c.base;
        EXPECT_EQ(e.maxHitPoints, e.hitPoints) << "base " << c.base;
        e.state = 0;
    }
}

// The first shot comes when the fire timer reaches the phase, the next a whole interval later.
TEST_F(EnemyActionsTest, FireReadyFollowsPhaseAndInterval) {
    struct Case {
        int32_t intervalBase;
        int32_t phaseBase;
        int32_t mix;
    };
    for (const Case& c : {Case{10, 5, 0}, Case{20, 3, 50}, Case{1, 1, 0}}) {
        Enemy& e = target(0.0, 0.0, 100);
        const int32_t interval = fireInterval(c.intervalBase, c.mix, 0);
        int32_t phase = fireInterval(c.phaseBase, c.mix, 0);
        if (interval == 2 && phase == 2) phase = 1;  // else a 2-frame gun would never fire
        std::vector<int32_t> fired;
        for (int frame = 0; frame < 3 * interval + phase + 1; ++frame) {
            if (enemyFireReady(c.intervalBase, c.mix, e, c.phaseBase, 0)) {
                fired.push_back(e.fireTimer);
                EXPECT_EQ(e.fireCooldown, interval - 1);
            }
            enemyFrame();
        }
        ASSERT_GE(fired.size(), 2u) << "interval " << interval;
        EXPECT_EQ(fired[0], phase) << "interval " << interval;
        EXPECT_EQ(fired[1], phase + interval) << "interval " << interval;
        e.state = 0;
        enemyFrame();
    }
    Enemy& idle = target(0.0, 0.0, 100);
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_FALSE(enemyFireReady(0, 0, idle, 0, 0));
        enemyFrame();
    }
}

struct PlacementCase {
    const char* name;
    void (*place)(double, Enemy&);
    double margin;
    uint8_t placedFromMap;
    int16_t entryEdge;
    double x, y;
    double placedX, placedY;
};

// The camera is at -400, which puts the middle of the screen at world y = 80 for the placement
// within the view.
TEST_F(EnemyActionsTest, PlacementAtTheMapEdges) {
    game.ship.cameraY = -400.0;
    const auto edge = &placeAtMapEdge;
    const auto view = &placeAtMapEdgeInView;
    const PlacementCase cases[] = {
        {"enters right", edge, 32, 1, -1, 123.0, 10.0, 352.0, 10.0},
        {"enters left", edge, 32, 1, 1, 123.0, 10.0, -352.0, 10.0},
        {"in place", edge, 32, 1, 0, 100.0, 10.0, 116.0, 10.0},
        {"in place, below", edge, 32, 1, 0, 100.0, 420.0, 116.0, 432.0},
        {"in place, above", edge, 32, 1, 0, 100.0, -420.0, 116.0, -432.0},
        {"not from the map", edge, 32, 0, -1, 100.0, 420.0, 100.0, 432.0},
        {"in view, enters right", view, 32, 1, -1, 123.0, 200.0, 352.0, 200.0 * 280 / 400 + 80},
        {"in view, in place", view, 32, 1, 0, 100.0, 10.0, 132.0, 10.0},
        {"in view, below", view, 32, 1, 0, 100.0, 420.0, 132.0, 80.0 + 280.0 + 32.0},
        {"in view, above, no margin", view, 0, 1, 0, 100.0, -420.0, 132.0, -400.0},
        {"in view, not from the map", view, 16, 0, 0, 100.0, -420.0, 100.0, 80 - 280 - 16},
    };
    for (const PlacementCase& c : cases) {
        Enemy& e = target(c.x, c.y, 1);
        e.placedFromMap = c.placedFromMap;
        e.entryEdge = c.entryEdge;
        c.place(c.margin, e);
        EXPECT_DOUBLE_EQ(e.x, c.placedX) << c.name;
        EXPECT_DOUBLE_EQ(e.y, c.placedY) << c.name;
        EXPECT_EQ(e.placedFromMap, 0) << c.name;
        EXPECT_EQ(e.entryEdge, c.placedFromMap == 1 ? 0 : c.entryEdge) << c.name;
        e.state = 0;
    }
}

TEST_F(EnemyActionsTest, HomingTurnsOnlyWhileThePlayerLivesButAlwaysMoves) {
    for (const uint8_t alive : {1, 0}) {
        game.ship.playerAlive = alive;
        game.ship.playerX = 0.0;
        game.ship.playerY = 100.0;
        Enemy& e = target(0.0, 0.0, 1);
        e.direction = 0.0;
        e.speed = 2.0;
        EXPECT_EQ(homeOnPlayer(8.0, e), aimAngle(0.0, 0.0, 0.0, 100.0));
        EXPECT_EQ(e.direction, alive ? 8.0 : 0.0);
        EXPECT_GT(e.x, 1.9);
        e.state = 0;
    }
}

TEST_F(EnemyActionsTest, LargeEnemyLeavesOnlyWhenEveryVisiblePartHasLeft) {
    Enemy& e = target(400.0, 0.0, 100);
    e.visibleMargin = 32;
    EnemyPart& tail = bodyPart(e, 0, 8, -100.0, 0.0);  // at x = 300, still inside
    EXPECT_FALSE(removeWhenAllOutside(e));
    tail.imageIndex = -1;  // an undrawn part does not hold it back
    EXPECT_TRUE(removeWhenAllOutside(e));
    EXPECT_EQ(e.state, 0);
    Enemy& inside = target(340.0, 0.0, 100);
    inside.visibleMargin = 32;
    EXPECT_FALSE(removeWhenAllOutside(inside));
}

// Over ground one time in three the wreck of the kind falls with a burst; otherwise, and always
// over the sky or for a stage kind, an explosion. The rolls come first either way.
TEST_F(EnemyActionsTest, DebrisLeavesAWreckOnlyOverGroundForSharedKinds) {
    struct Case {
        const char* name;
        bool ground;
        int32_t kind;
        bool wreck;
    };
    const Case cases[] = {{"ground", true, 3, true},
                          {"sky", false, 3, false},
                          {"stage kind", true, 24, false}};
    for (const Case& c : cases) {
        SetUp();
        game.map.groundMode = c.ground;
        // Find the seed position whose first roll is a wreck (rand() mod 3 = 1).
        uint32_t seed = 1;
        for (;; ++seed) {
            seedRandom(seed);
            if (nextRandom() % 3 == 1) break;
        }
        seedRandom(seed);
        Enemy& e = target(10.0, 20.0, 100);
        e.kind = c.kind;
        e.speed = 2.5;
        e.shadowOffset = 64;
        e.state = 3;
        destroyEnemyWithDebris(2, e, 1);
        EXPECT_EQ(e.state, 0) << c.name;
        const Enemy& wreck = enemies[kEnemyLayerRanges[6].firstSlot + 1];
        EXPECT_EQ(wreck.state == 1, c.wreck) << c.name;
        if (c.wreck) {
            EXPECT_EQ(wreck.kind, 22) << c.name;
            EXPECT_EQ(wreck.imageIndex, 3) << c.name;
            EXPECT_EQ(wreck.speed, 2.5) << c.name;
            EXPECT_EQ(wreck.shadowOffset, 64) << c.name;
            EXPECT_EQ(liveEffectsOfKind(1), 1) << c.name;  // the selector's burst
        }
    }
}

}  // namespace
