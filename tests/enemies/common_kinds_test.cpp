// The shared kinds built so far: the diving fighter, the item carriers, the falling wreck and
// the music switch, with the exhaust flames and carrier fittings they carry.
#include <cmath>
#include <vector>

#include "enemies/enemy_world.h"

namespace {

using CommonKindsTest = EnemyWorldTest;

constexpr int32_t kFighterCode = 64;      // layer 2, kind 0
constexpr int32_t kMedalBoxCode = 66;     // layer 2, kind 2
constexpr int32_t kCarrierCode = 67;      // layer 2, kind 3
constexpr int32_t kWreckCode = 1022;      // layer 6, kind 22
constexpr int32_t kMusicCueCode = 87;     // layer 2, kind 23

double distanceToShip(const Enemy& e) {
    return std::hypot(game.ship.playerX - e.x, game.ship.playerY - e.y);
}

// Event number 2 makes the fighter break off at 224 + 2 x 48 = 320 pixels from the ship and
// slow down from 1.5 times that; it fires only while it hangs in front of the ship.
TEST_F(CommonKindsTest, DivingFighterClosesInBreaksOffAndFiresOnlyWhilePassing) {
    game.ship.playerX = -280.0;
    game.ship.playerY = 0.0;
    Enemy& e = spawn(kFighterCode, 300.0, 40.0, 512, 2);
    enemyFrame();
    ASSERT_EQ(e.state, 2);
    EXPECT_EQ(e.workReal1, 320.0);
    EXPECT_EQ(e.partCount, 2);
    double slowedAt = -1.0, passedAt = -1.0;
    std::vector<int32_t> firingPhases;
    for (int frame = 0; frame < 600 && e.state == 2; ++frame) {
        const double speedBefore = e.speed;
        const int16_t cooldownBefore = e.fireCooldown;
        const int32_t phaseBefore = e.phase;
        const double distance = distanceToShip(e);
        enemyFrame();
        if (slowedAt < 0 && e.speed < speedBefore) slowedAt = distance;
        if (passedAt < 0 && phaseBefore == 0 && e.phase == 1) passedAt = distanceToShip(e);
        if (e.fireCooldown > cooldownBefore) firingPhases.push_back(phaseBefore);  // it fired
    }
    EXPECT_LT(slowedAt, 480.0 + 6.4);
    EXPECT_GT(slowedAt, 480.0 - 6.4);
    EXPECT_LT(passedAt, 320.0);
    EXPECT_GT(passedAt, 320.0 - 6.4);
    ASSERT_FALSE(firingPhases.empty());
    for (const int32_t phase : firingPhases)
        EXPECT_EQ(phase, 1);
    EXPECT_EQ(e.phase, 2);  // it left after its pass
}

}  // namespace

// Carriers destroyed in a row release left RED, right RED, left GREEN, right GREEN, left BLUE,
// right BLUE and start again; after a lost life the next one brings the weapon recovery
// without moving the cycle on. Headings 9 and 8, 10, 11 bring a recovery and a bomb.
TEST_F(CommonKindsTest, ItemCarriersReleaseTheColourCycle) {
    game.map.groundMode = false;  // no wreck: nothing but the item to look at
    struct Case {
        int32_t heading;
        int16_t lifeLost;
        int32_t item;
    };
    const Case cases[] = {{0, 0, 0},   {0, 0, 3},    {64, 0, 1},  {0, 0, 4},  {0, 1, 9},
                          {0, 0, 2},   {0, 0, 5},    {0, 0, 0},   {576, 0, 9}, {512, 0, 6},
                          {640, 1, 6}, {704, 0, 6},  {0, 0, 3}};
    for (const Case& c : cases) {
        resetItems();
        game.play.values.lifeLostMark = c.lifeLost;
        Enemy& e = spawn(kCarrierCode, 100.0, -50.0, c.heading);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        e.state = 3;
        enemyFrame();
        EXPECT_EQ(e.state, 0);
        EXPECT_EQ(liveItems(c.item), 1) << "heading " << c.heading;
        // Only the recovery it brought clears the mark; a bomb carrier leaves it.
        EXPECT_EQ(game.play.values.lifeLostMark, c.lifeLost == 1 && c.item != 9 ? 1 : 0);
        enemyFrame();  // the freed slot and its parts go back to their start values
    }
}

TEST_F(CommonKindsTest, MedalBoxDropsALargeMedalOnlyForHeading640) {
    for (const int32_t heading : {640, 0, 576}) {
        resetItems();
        Enemy& e = spawn(kMedalBoxCode, 100.0, 0.0, heading);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.hitClass, 3);
        EXPECT_EQ(e.scoreValue, 1600);
        e.state = 3;
        enemyFrame();
        EXPECT_EQ(liveItems(heading == 640 ? 8 : 7), 1) << "heading " << heading;
        enemyFrame();
    }
}

// Shot down, the carrier aircraft scores its 3200 points and drops its item where it fell.
TEST_F(CommonKindsTest, CarrierShotDownScoresAndDrops) {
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

TEST_F(CommonKindsTest, WreckSinksFrom99To60In49FramesThenExplodes) {
    Enemy& e = spawn(kWreckCode, 0.0, 0.0);
    e.shadowOffset = 64;
    e.imageIndex = 0;
    enemyFrame();
    ASSERT_EQ(e.state, 2);
    int frames = 0;
    while (e.state == 2 && frames < 100) {
        enemyFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 49);
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(e.shadowOffset, 0);  // the shadow has closed in
    enemyFrame();
    EXPECT_EQ(e.state, 0);
}

// Cue 5 names no tune: a playing tune fades out over 255 frames and the music stops; with no
// tune playing it stops at once.
TEST_F(CommonKindsTest, MusicSwitchFadesTheTuneOutThenStops) {
    game.options.musicVolume = 50;
    for (const int16_t playing : {0, -1}) {
        game.sound.currentTrack = playing;
        EnemySpawnBlock block{kMusicCueCode, 0.0, 0.0, 5, 512, 0, 0, 0, 0, nullptr};
        Enemy* cue = spawnEnemyAt(block, 0);
        ASSERT_NE(cue, nullptr);
        int frames = 0;
        while (cue->state != 0 && frames < 400) {
            enemyFrame();
            ++frames;
        }
        // Its set-up, the fade when a tune plays, the switch, and the frame it frees itself.
        EXPECT_EQ(frames, playing < 0 ? 3 : 1 + 255 + 1) << "playing " << playing;
        EXPECT_EQ(game.sound.currentTrack, -1) << "playing " << playing;
        EXPECT_EQ(game.sound.musicFade[0], kFullFadeLevel);
    }
}
