// The item carriers: the medal box on the ground and the carrier aircraft, what each keeps in
// workInt3 as its item, and what it releases when destroyed.
#include "enemies/kinds/kinds_world.h"

namespace {

using CarriersTest = KindsWorldTest;

constexpr int32_t kMedalBoxCode = 66;  // layer 2, kind 2
constexpr int32_t kCarrierCode = 67;   // layer 2, kind 3

// Carriers destroyed in a row release left RED, right RED, left GREEN, right GREEN, left BLUE,
// right BLUE and start again; after a lost life the next one brings the weapon recovery
// without moving the cycle on. Headings 9 and 8, 10, 11 fix a recovery and a bomb at set-up;
// any other heading leaves the item to the cycle (-1).
TEST_F(CarriersTest, ItemCarriersReleaseTheColourCycle) {
    game.map.groundMode = false;  // no wreck: nothing but the item to look at
    struct Case {
        int32_t heading;
        int16_t lifeLost;
        int32_t kept;  // workInt3 after set-up
        int32_t item;
    };
    const Case cases[] = {{0, 0, -1, 0},   {0, 0, -1, 3},  {64, 0, -1, 1},  {0, 0, -1, 4},
                          {0, 1, -1, 9},   {0, 0, -1, 2},  {0, 0, -1, 5},   {0, 0, -1, 0},
                          {576, 0, 9, 9},  {512, 0, 6, 6}, {640, 1, 6, 6},  {704, 0, 6, 6},
                          {0, 0, -1, 3}};
    for (const Case& c : cases) {
        resetItems();
        game.play.values.lifeLostMark = c.lifeLost;
        Enemy& e = spawn(kCarrierCode, 100.0, -50.0, c.heading);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.workInt3, c.kept) << "heading " << c.heading;
        e.state = 3;
        enemyFrame();
        EXPECT_EQ(e.state, 0);
        EXPECT_EQ(liveItems(c.item), 1) << "heading " << c.heading;
        // Only the recovery it brought clears the mark; a bomb carrier leaves it.
        EXPECT_EQ(game.play.values.lifeLostMark, c.lifeLost == 1 && c.item != 9 ? 1 : 0);
        enemyFrame();  // the freed slot and its parts go back to their start values
    }
}

TEST_F(CarriersTest, MedalBoxKeepsALargeMedalOnlyForHeading640) {
    for (const int32_t heading : {640, 0, 576}) {
        resetItems();
        Enemy& e = spawn(kMedalBoxCode, 100.0, 0.0, heading);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.hitClass, 3);
        EXPECT_EQ(e.scoreValue, 1600);
        const int32_t medal = heading == 640 ? 8 : 7;
        EXPECT_EQ(e.workInt3, medal);
        e.state = 3;
        enemyFrame();
        EXPECT_EQ(liveItems(medal), 1) << "heading " << heading;
        enemyFrame();
    }
}

// Shot down, the carrier aircraft scores its 3200 points and drops its item where it fell.
TEST_F(CarriersTest, CarrierShotDownScoresAndDrops) {
    game.map.groundMode = false;
    Enemy& e = spawn(kCarrierCode, 100.0, -50.0);
    enemyFrame();
    ASSERT_EQ(e.state, 2);
    EXPECT_EQ(e.scoreValue, 3200);
    EXPECT_EQ(e.extraPartCount, 2);
    int slot = 0;
    for (int frame = 0; frame < 40 && e.state == 2; ++frame) {
        placeShot(slot, e.x + 8.0, e.y, 2000);
        slot = (slot + 1) % 16;
        enemyFrame();
    }
    enemyFrame();  // its end: the burst and the item
    EXPECT_EQ(game.play.values.score, 3200);
    EXPECT_EQ(liveItems(0), 1);
}

}  // namespace
