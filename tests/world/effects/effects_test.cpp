/*
 * Tests the effect slot pool and the wrecks, using the game globals that SetUp resets. Each test
 * spawns effects into a layer's slot range, steps updateEffectLayer or updateWrecks one frame at a
 * time, and checks the slot fields after each step. The tests cover slot choice and refusal when a
 * layer is full, angle folding, burst timing and alpha, braking and backward drift, drift with the
 * map, dust that depends on the stage, how many pieces each explosion maker spreads over which
 * layer, and a wreck's life from setup to fade.
 */
#include "world/effects/effects.h"

#include <gtest/gtest.h>

#include <cstring>

#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"
#include "world/effects/effects_explosions.h"
#include "world/math/trig_tables.h"
#include "world/math/random.h"
#include "world/effects/wrecks.h"

namespace {

// Effects on a still map, so motion is the effect's own.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        buildTrigTables();
        // A fixed seed makes any random spread in the spawns repeat from run to run.
        seedRandom(1);
        game.map.scrollSpeed = 0.0;
    }
    const Effect& effect(int slot) const { return game.fx.effects[slot]; }
};

// Counts the slots in use in the layer's inclusive range firstSlot..lastSlot.
int countInUse(int layer) {
    int n = 0;
    const EffectLayerRange range = kEffectLayerRanges[layer];
    for (int slot = range.firstSlot; slot <= range.lastSlot; ++slot) {
        n += game.fx.effects[slot].state != 0;
    }
    return n;
}

}  // namespace

TEST_F(EffectsTest, SpawnTakesTheLowestFreeSlotOfItsLayerAndAFullLayerDropsTheRequest) {
    // In a fresh state layer 3 starts at slot 579 and takes exactly 21 spawns, slots 579..599.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(spawnEffect(2, 0, 0, 0, 0, 1, 3, 0), 579 + i);
    // The snapshot, compared byte for byte, shows that a refused spawn writes nothing into any
    // table.
    const EffectTables before = game.fx;
    EXPECT_EQ(spawnEffect(2, 0, 0, 0, 0, 1, 3, 0), -1);
    EXPECT_EQ(spawnEffect(2, 0, 0, 0, 0, 1, 4, 0), -1);
    EXPECT_EQ(std::memcmp(&before, &game.fx, sizeof before), 0);
    // Other layers still have room, and a freed slot is found again.
    EXPECT_EQ(spawnEffect(2, 0, 0, 0, 0, 1, 1, 0), 193);
    // Clearing state alone frees the slot, and it becomes the lowest free one.
    game.fx.effects[585].state = 0;
    EXPECT_EQ(spawnEffect(2, 0, 0, 0, 0, 1, 3, 0), 585);
}

TEST_F(EffectsTest, AnglesOutsideOneTurnFoldIntoIt) {
    struct Case {
        int32_t heading, spriteAngle;
        int16_t wantHeading, wantSprite;
    };
    // Angles fold into 0..1023: -256 becomes 768, -1 becomes 1023, 1030 becomes 6 and 1024 becomes
    // 0.
    const Case cases[] = {{-256, -1, 768, 1023}, {1030, 1024, 6, 0}, {1023, 0, 1023, 0}};
    for (const Case& c : cases) {
        const int slot = spawnEffect(5, 0, 0, c.heading, 2.0, 1, 0, c.spriteAngle);
        EXPECT_EQ(effect(slot).heading, c.wantHeading);
        EXPECT_EQ(effect(slot).spriteAngle, c.wantSprite);
    }
    // Heading -256 flies straight up.
    const Effect& up = effect(0);
    // The first case took slot 0. Heading 768 at speed 2 gives velocity (0, -2).
    EXPECT_NEAR(up.vx, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(up.vy, -2.0);
    updateEffectLayer(0);
    EXPECT_NEAR(up.x, 0.0, 1e-12);
    EXPECT_LT(up.y, 0.0);
}

TEST_F(EffectsTest, ALargeBurstLastsSixtyFramesAndDimsInItsLastTwoImages) {
    const int slot = spawnEffect(0, 0, 0, 0, 0, 1, 0, 0);
    for (int age = 1; age <= 59; ++age) {
        updateEffectLayer(0);
        ASSERT_EQ(effect(slot).state, 2) << age;
        EXPECT_EQ(effect(slot).frame, age / 5);
        // The frame is age / 5, so images 10 and 11 cover ages 50..54 at alpha 160 and ages 55..59
        // at alpha 64. The 60th update frees the slot.
        const int16_t alpha = age < 50 ? 255 : (age < 55 ? 160 : 64);
        EXPECT_EQ(effect(slot).alpha, alpha) << age;
    }
    updateEffectLayer(0);
    EXPECT_EQ(effect(slot).state, 0);
}

// A moving burst loses speed / 32 per frame, rests for 24 frames, then drifts backwards.
TEST_F(EffectsTest, MovingBurstsBrakeToAStopRestAndDriftBack) {
    // Code 103 makes a moving kind 3. Its decel is 4 / 32 = 0.125, so speed reaches 0 after 32
    // frames, and then phase becomes 1 and decel halves.
    const int slot = spawnEffect(103, 0, 0, 0, 4.0, 1, 0, 0);
    ASSERT_EQ(effect(slot).kind, 3);
    EXPECT_EQ(effect(slot).moving, 1);
    EXPECT_DOUBLE_EQ(effect(slot).decel, 0.125);
    for (int frame = 1; frame <= 32; ++frame) {
        updateEffectLayer(0);
        EXPECT_DOUBLE_EQ(effect(slot).speed, 4.0 - 0.125 * frame);
    }
    EXPECT_EQ(effect(slot).phase, 1);
    EXPECT_DOUBLE_EQ(effect(slot).decel, 0.0625);
    const double stoppedX = effect(slot).x;
    EXPECT_GT(stoppedX, 0.0);

    // A large burst lives long enough to show the backward drift.
    const int large = spawnEffect(100, 0, 0, 0, 4.0, 1, 1, 0);
    // 56 frames is 32 of braking plus the 24-frame rest. The next two updates turn the speed
    // negative.
    for (int frame = 1; frame <= 56; ++frame)
        updateEffectLayer(1);
    EXPECT_DOUBLE_EQ(effect(large).speed, 0.0);
    const double restX = effect(large).x;
    updateEffectLayer(1);
    updateEffectLayer(1);
    EXPECT_LT(effect(large).speed, 0.0);
    EXPECT_LT(effect(large).x, restX);
}

TEST_F(EffectsTest, EffectsDriftWithTheMapUnlessFixed) {
    game.map.scrollSpeed = -2.0;
    const int drifting = spawnEffect(1, 0, 0, 0, 0, 1, 0, 0);
    const int fixed = spawnEffectFixed(1, 0, 0, 0, 0, 1, 0, 0);
    for (int i = 0; i < 3; ++i)
        updateEffectLayer(0);
    // Three updates at scroll -2 move the drifting effect to -6.
    EXPECT_DOUBLE_EQ(effect(drifting).x, -6.0);
    EXPECT_DOUBLE_EQ(effect(fixed).x, 0.0);
}

TEST_F(EffectsTest, DustAnimatesOnTheDustyStagesAndIsFreedAtOnceElsewhere) {
    for (int16_t stage : {1, 2, 3, 8}) {
        SCOPED_TRACE(stage);
        // SetUp runs again so that each stage starts from a fresh state. Dust of code 30 survives
        // one update only on stages 2 and 3.
        SetUp();
        game.play.stage = stage;
        const int slot = spawnEffect(30, 0, 0, 0, 0, 1, 3, 0);
        updateEffectLayer(3);
        EXPECT_EQ(effect(slot).state != 0, stage == 2 || stage == 3);
    }
}

TEST_F(EffectsTest, ExplosionMakersSpreadTheirPiecesOverTheirLayers) {
    // A small explosion puts 11 pieces in layer 2 and its centre burst in layer 1. clearEffects
    // lets the wall crumble be counted on its own.
    explodeSmall(2, true, false, 0, 0);
    EXPECT_EQ(countInUse(2), 3 + 2 + 6);
    EXPECT_EQ(countInUse(1), 1);  // the centre burst
    clearEffects();
    crumbleWallLarge(0, 0);
    EXPECT_EQ(countInUse(0), 7);
    EXPECT_EQ(countInUse(1), 1);
}

TEST_F(EffectsTest, WrecksSetUpScrollAnimateAndLeave) {
    game.map.scrollSpeed = -1.0;
    Wreck* wreck = spawnWreck(1, 100, 0);
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->state, 1);
    EXPECT_DOUBLE_EQ(wreck->cullMargin, 16.0);
    updateWrecks();
    // The first update finishes setup, widens the margin to 64 and moves the wreck by the scroll,
    // from 100 to 99.
    EXPECT_EQ(wreck->state, 2);
    EXPECT_DOUBLE_EQ(wreck->cullMargin, 64.0);
    EXPECT_DOUBLE_EQ(wreck->x, 99.0);
    for (int i = 0; i < 16; ++i)
        updateWrecks();
    EXPECT_EQ(wreck->frame, 3);  // one step at ages 0, 8 and 16
    // It is freed once past the field's left edge by its margin.
    wreck->x = -384.5;
    updateWrecks();
    EXPECT_EQ(wreck->state, 0);

    // The freed slot leaves the full set of kWreckSlots spawns available, and one more spawn gets
    // nullptr.
    for (int i = 0; i < kWreckSlots; ++i)
        ASSERT_NE(spawnWreck(8, 0, 0), nullptr);
    EXPECT_EQ(spawnWreck(8, 0, 0), nullptr);
}

TEST_F(EffectsTest, WrecksFadeOnTheLastStageOnceTheGroundStops) {
    game.play.stage = 10;
    game.map.targetScrollSpeed = 0.0;
    game.map.scrollSpeed = 0.0;
    Wreck* wreck = spawnWreck(3, 0, 0);
    for (int i = 0; i < 129; ++i)
        updateWrecks();  // ages 0..128
    EXPECT_EQ(wreck->alpha, 255);
    updateWrecks();
    // From age 129 alpha falls by 2 per frame, so 253 - 2 × 126 = 1 and the 127th further update
    // frees the wreck.
    EXPECT_EQ(wreck->alpha, 253);
    for (int i = 0; i < 127; ++i)
        updateWrecks();
    EXPECT_EQ(wreck->state, 0);
}
