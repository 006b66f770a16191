// Stage 8's cast: the rocks and how they break, the drones' single shots, the gunship's hold and
// its fans, and the generators (the rockfall controller also running as enemy kind 34).
#include <vector>

#include "stages/stage08/stage08_world.h"

namespace {

class Stage8CastTest : public Stage8World {
protected:
    // The sizes of the live rocks, in slot order.
    static std::vector<int16_t> rockSizes() {
        std::vector<int16_t> sizes;
        for (const Enemy& e : enemies)
            if (e.state == 2 && e.kind == kRockKind) sizes.push_back(e.imageIndex);
        return sizes;
    }
};

// A shot-down rock breaks by its size: the large one into a medium and a middling one, the
// medium into two small ones, the rest crumble; an unknown size falls as a large rock.
TEST_F(Stage8CastTest, RocksBreakIntoSmallerRocksBySize) {
    const struct {
        int16_t variant;
        int16_t shown;
        std::vector<int16_t> pieces;
    } cases[] = {
        {0, 0, {1, 5}}, {1, 1, {2, 4}}, {2, 2, {}}, {5, 5, {}}, {6, 6, {}}, {42, 0, {1, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant);
        resetAllEnemies();
        Enemy& rock = spawn(kRockCode, 100.0, 0.0, 512, c.variant);
        frame();
        ASSERT_EQ(rock.state, 2);
        EXPECT_EQ(rock.imageIndex, c.shown);
        EXPECT_EQ(rockSizes(), std::vector<int16_t>{c.shown});
        rock.hitPoints = 1;
        placeShot(0, rock.x, rock.y, 10);
        frame();
        resetShots();
        frame();
        EXPECT_EQ(rockSizes(), c.pieces);
    }
}

// Rocks tumble along their heading, turning as they go, fire nothing and leave the field.
TEST_F(Stage8CastTest, RocksTumbleDownTheShaftAndLeave) {
    Enemy& rock = spawn(kRockCode, 300.0, 40.0, 512, 2);
    frame();
    const int16_t angle = rock.drawAngle;
    run(20);
    EXPECT_LT(rock.x, 300.0 - 20.0);
    EXPECT_NE(rock.drawAngle, angle);
    run(600);
    EXPECT_EQ(rock.state, 0);
    EXPECT_EQ(firedTotal(), 0);
}

// A drone weaves down the shaft and fires exactly one aimed shot on its way.
TEST_F(Stage8CastTest, DroneFiresOneShotOnItsWay) {
    Enemy& drone = spawn(92, 340.0, 60.0, 512);
    double leftmost = 60.0;
    double rightmost = 60.0;
    for (int i = 0; i < 400 && drone.state != 0; ++i) {
        frame();
        leftmost = std::min(leftmost, drone.y);
        rightmost = std::max(rightmost, drone.y);
    }
    EXPECT_EQ(fired[13], 1);
    EXPECT_GT(rightmost - leftmost, 30.0) << "it weaves";
}

// The gunship holds its place in the upper half while its drum spins up and fires fans of
// three, then lets the draught take it away.
TEST_F(Stage8CastTest, GunshipHoldsAndFiresFansThenDrifts) {
    game.map.scrollSpeed = -1.0;
    Enemy& gunship = spawn(93, 330.0, 0.0, 0);
    run(300);
    ASSERT_EQ(gunship.workShort, 1) << "holding";
    const double held = gunship.x;
    run(100);
    EXPECT_NEAR(gunship.x, held, 2.0);
    run(300);
    EXPECT_GT(fired[4], 0);
    EXPECT_EQ(fired[4] % 3, 0);
    run(600);
    EXPECT_EQ(gunship.state, 0);
}

// Generators act once on the screen: a swarm of drones, a rockfall of its listed rocks (the
// controller runs as kinds 33 and 34 alike), a gunship only when none is around. Unknown
// variants act as variant 0.
TEST_F(Stage8CastTest, GeneratorsSendTheirWaves) {
    const struct {
        const char* name;
        int32_t code;
        int16_t variant;
        int16_t kind;
        int count;
    } cases[] = {
        {"swarm 0", 2, 0, 28, 5},   {"swarm 2", 2, 2, 28, 8},   {"swarm unknown", 2, 9, 28, 5},
        {"rockfall 1", 9, 1, 25, 8}, {"as kind 34", 10, 0, 25, 8}, {"reserve", 3, 0, 29, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllEnemies();
        Enemy& generator = spawn(c.code, 100.0, 0.0, 0, c.variant);
        int spawned = 0;
        for (int i = 0; i < 400; ++i) {
            frame();
            for (Enemy& e : enemies)
                if (e.state != 0 && e.age == 1 && e.kind == c.kind) ++spawned;
        }
        EXPECT_EQ(spawned, c.count);
        EXPECT_EQ(generator.state, 0);
    }
    // With a gunship about, the reserve sends none.
    resetAllEnemies();
    spawn(93, 200.0, 0.0, 0);
    frame();
    spawn(3, 100.0, 0.0, 0);
    frame();
    frame();
    EXPECT_EQ(live(kLayer2, 29), 1);
}

}  // namespace
