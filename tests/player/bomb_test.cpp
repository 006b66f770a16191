/*
 * Runs the player's frame through PlayerTest to check the bomb. It covers when a press fires, that
 * a held input fires once, how the blast in kBombSlot grows, pulses and ends, how its damage steps
 * down, and the distance at which it cancels bullets. Each test sets the stock in
 * game.play.values.bombs, holds bombHeld, and reads the shot table after frame().
 */
#include <vector>

#include "player_fixture.h"

namespace {

using BombTest = PlayerTest;

// A fresh press of the bomb input with the given stock, cooldown and blast slot.
struct BombPressCase {
    const char* name;
    int16_t bombs;
    int16_t cooldown;
    bool slotBusy;
    bool fires;
};

TEST_F(BombTest, APressStartsABlastOnlyWithStockCooldownOverAndTheSlotFree) {
    const BombPressCase cases[] = {
        {"ready", 2, 0, false, true},
        {"no bombs", 0, 0, false, false},
        {"cooling down", 2, 1, false, false},
        {"a blast still lives", 2, 0, true, false},
    };
    for (const BombPressCase& c : cases) {
        // All cases share one test, so SetUp runs again to start each one from a fresh stage.
        SetUp();
        game.play.values.bombs = c.bombs;
        // The cooldown falls by one before the press is tested.
        game.ship.weapons.weaponCooldown[kBombCooldownPair][kCooldownMain] =
            static_cast<int16_t>(c.cooldown + (c.cooldown > 0));
        // Filling the spare bomb slot with an ordinary shot stands for a blast that is still
        // alive.
        if (c.slotBusy) spawnShot(kShotMain, 0, 0.0, 0.0, 0, 0.0, 0, kBombSpareSlot);
        bombHeld = true;
        frame();
        SCOPED_TRACE(c.name);
        // A blast is spawned exactly when the bomb slot is no longer free.
        EXPECT_EQ(game.ship.shots.state[kBombSlot] != kShotFree, c.fires);
        EXPECT_EQ(game.play.values.bombs, c.fires ? c.bombs - 1 : c.bombs);
    }
}

TEST_F(BombTest, HoldingTheInputFiresOnceAndANewPressWaitsForTheCooldown) {
    game.play.values.bombs = 3;
    bombHeld = true;
    // Holding the input for 200 frames uses only one bomb; by the end the cooldown is over.
    frames(200);
    EXPECT_EQ(game.play.values.bombs, 2);
    bombHeld = false;
    frame();
    bombHeld = true;
    frame();
    EXPECT_EQ(game.play.values.bombs, 1);
    // The second blast starts at the ship's x.
    EXPECT_EQ(game.ship.shots.x[kBombSlot], game.ship.playerX);
}

TEST_F(BombTest, TheBlastGrowsPulsesUntilFrame80AndEndsAfterItsLastStage) {
    game.play.values.bombs = 1;
    bombHeld = true;
    frame();
    bombHeld = false;
    // The frame after the press sets the blast up, so the first checks see radius 40 and a slot
    // that is not a projectile.
    frame();  // set up
    const ShotTable& s = game.ship.shots;
    EXPECT_EQ(s.hitRadius[kBombSlot][0], 40);
    EXPECT_EQ(s.isProjectile[kBombSlot], 0);
    std::vector<int> stages;
    std::vector<int32_t> damages;
    int lifetime = 0, largest = 0;
    bool shook = true;
    // The 200-frame cap stops the loop if the blast never ends.
    while (s.state[kBombSlot] == kShotActive && lifetime < 200) {
        frame();
        ++lifetime;
        // The frame on which the blast ends is counted in lifetime but adds no stage or damage,
        // which gives 104 frames.
        if (s.state[kBombSlot] != kShotActive) break;
        stages.push_back(s.frame[kBombSlot]);
        damages.push_back(s.damage[kBombSlot]);
        largest = std::max<int>(largest, s.hitRadius[kBombSlot][0]);
        shook = shook && game.shake.active == 1 && game.shake.duration == 8;
    }
    EXPECT_EQ(lifetime, 104);
    EXPECT_EQ(largest, 224);
    EXPECT_TRUE(shook);
    // Two frames per stage up to 7, back down to 3, and so on while the pulse lasts.
    EXPECT_EQ(std::vector<int>(stages.begin(), stages.begin() + 22),
              (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 6, 6, 5, 5, 4, 4, 3}));
    // The last live stage is 11.
    EXPECT_EQ(stages.back(), 11);
    // 1400 on every second frame, halved at stage 10 and quartered at 11.
    EXPECT_EQ(damages[0] + damages[1], 1400);
    // Damage lands on one frame of each pair, so two neighbouring frames add up to one hit: 1400 /
    // 4 = 350 at stage 11.
    EXPECT_EQ(damages.back() + damages[damages.size() - 2], 1400 / 4);
}

TEST_F(BombTest, BulletsTouchingTheLiveBlastAreCancelled) {
    game.play.values.bombs = 1;
    bombHeld = true;
    frame();
    // On the press frame the blast is not set up yet, so it touches nothing even at the ship
    // itself.
    EXPECT_FALSE(bombBlastTouches(game.ship.playerX, game.ship.playerY, 4.0));  // not yet live
    frame();
    const double x = game.ship.shots.x[kBombSlot], y = game.ship.shots.y[kBombSlot];
    // With the blast at radius 40 and a bullet of radius 4, contact ends at 44: 43 pixels out
    // touches, and exactly 44 does not.
    EXPECT_TRUE(bombBlastTouches(x + 43.0, y, 4.0));
    EXPECT_FALSE(bombBlastTouches(x + 44.0, y, 4.0));
}

}  // namespace
