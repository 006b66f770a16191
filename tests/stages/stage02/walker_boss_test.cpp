// Stage 2's walking boss: its ride in and walk, its planted feet, its time-out, the boss
// stages its parts move it through, the hatches' cycle, and its fall.
#include <array>
#include <cmath>
#include <vector>

#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_state.h"
#include "world/math/angles.h"

namespace {

constexpr int32_t kBossCode = 0;  // layer 0, stage kind 24
constexpr int kWalkSlot = 36;
constexpr int kStepSlot = 37;
constexpr int32_t kTwoMinutes = 7200;
constexpr int kCovers[] = {4, 6, 8, 10, 12, 14};

class WalkerBossTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 2;
        game.map.scrollSpeed = -1.0;
        game.options.seVolume = 50;
        game.sound.soundHandles[kWalkSlot] = game.sound.soundHandles[kStepSlot] = 1;
        blinkShip();
    }

    static Enemy& spawnBoss() { return spawn(kBossCode, 0.0, -100.0); }

    static EnemyPart& over(const Enemy& boss, int entry) {
        EnemyPart* p = listedPart(boss, PartList::Over, entry);
        EXPECT_NE(p, nullptr) << "extraParts " << entry;
        return *p;
    }
    static EnemyPart* leg(const Enemy& boss, int n, int role) {
        return listedPart(boss, PartList::Under, 6 * n + role);
    }

    // One frame of the enemy layers; the bullets fired are tallied by kind and taken off the
    // table, the footstep sounds counted; the ship stays blinking.
    void frame() {
        blinkShip();
        enemyFrame();
        for (EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.kind >= 0 && b.kind < kBulletKinds) fired[b.kind] += 1;
        }
        resetAllBullets();
        for (int slot : {kWalkSlot, kStepSlot}) {
            sounds[slot - kWalkSlot] += game.sound.sePlayRequest[slot];
            game.sound.sePlayRequest[slot] = game.sound.seCooldown[slot] = 0;
        }
        ++frames;
    }

    void walkIn(const Enemy& boss) {
        while (boss.workShort == 0 && frames < 1000)
            frame();
        ASSERT_EQ(boss.workShort, 1);
    }

    std::array<int, kBulletKinds> fired{};
    std::array<int, 2> sounds{};
    int frames = 0;
};

// It rides in on the scroll from x 600 without taking a step, starts walking at x 208 and
// then paces between x 216 and 316, bending its walk toward the player's side.
TEST_F(WalkerBossTest, RidesInThenPacesAndBendsTowardThePlayer) {
    Enemy& boss = spawnBoss();
    frame();
    frame();
    EXPECT_EQ(boss.x, 599.0);
    EXPECT_EQ(boss.y, 0.0);
    EXPECT_EQ(boss.timeLimit, kTwoMinutes - 1);
    EXPECT_EQ(boss.isStageTarget, 1);
    EXPECT_EQ(game.map.groundMode, 1);
    walkIn(boss);
    EXPECT_NEAR(boss.x, 207.0, 1e-9);
    EXPECT_EQ(frames, 394);
    std::vector<double> turns;
    for (int32_t phase = boss.phase; turns.size() < 5 && frames < 3000;) {
        frame();
        if (boss.phase != phase) turns.push_back(boss.x);
        phase = boss.phase;
    }
    ASSERT_EQ(turns.size(), 5u);
    for (size_t i = 1; i < turns.size(); ++i)
        EXPECT_NEAR(turns[i], i % 2 == 1 ? 316.0 : 216.0, 2.0) << "turn " << i;
    EXPECT_EQ(boss.y, 0.0);

    game.ship.playerY = -300.0;
    double leftmost = 0.0;
    for (int i = 0; i < 1200; ++i) {
        frame();
        leftmost = std::min(leftmost, boss.y);
    }
    EXPECT_LT(leftmost, -120.0);
    EXPECT_GT(leftmost, -170.0);  // past the side line it walks straight on
}

// A standing foot stays where it was put down: it moves with the ground, no more, however
// the hull walks. A foot that sets down leaves a footprint; only legs 0 and 3 are heard.
TEST_F(WalkerBossTest, PlantedFeetStayOnTheGround) {
    Enemy& boss = spawnBoss();
    walkIn(boss);
    int planted = 0;
    int swinging = 0;
    int landings = 0;
    int heardLiftOffs = 0;
    const int printsBefore = countEnemies(0, 2, 28, 0, 0, 0.0);
    for (int i = 0; i < 1500; ++i) {
        struct Was {
            double x, y;
            int16_t height;
        } was[6];
        for (int n = 0; n < 6; ++n) {
            const EnemyPart* foot = leg(boss, n, 0);
            ASSERT_NE(foot, nullptr);
            was[n] = {foot->x, foot->y, foot->shadowOffset};
        }
        frame();
        for (int n = 0; n < 6; ++n) {
            const EnemyPart& foot = *leg(boss, n, 0);
            if (foot.direction < 512.0 || boss.velocityX == 0.0) {
                ++planted;
                EXPECT_EQ(foot.x, was[n].x + game.map.scrollSpeed) << "leg " << n;
                EXPECT_EQ(foot.y, was[n].y) << "leg " << n;
            } else {
                ++swinging;
            }
            landings += was[n].height > 4 && foot.shadowOffset == 4 ? 1 : 0;
            if ((n == 0 || n == 3) && was[n].height == 4 && foot.shadowOffset > 4)
                ++heardLiftOffs;
        }
    }
    EXPECT_GT(planted, 3000);
    EXPECT_GT(swinging, 1000);
    EXPECT_GT(landings, 20);
    // Footprints scroll away and leave, so count the ones made by their dust instead.
    const int printsNow = countEnemies(0, 2, 28, 0, 0, 0.0);
    EXPECT_GT(printsNow, printsBefore);
    EXPECT_EQ(sounds[0], heardLiftOffs);
    EXPECT_GT(sounds[1], 0);
    EXPECT_LE(sounds[1], landings / 2);
}

// Undamaged, it walks until frame 7200 of its life, then stops, turns toward -x and walks off;
// it is freed outside the field without a score, and the stage target is gone.
TEST_F(WalkerBossTest, TimeUpItStopsTurnsAndLeaves) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = spawnBoss();
    frame();
    while (boss.timeLimit > 0)
        frame();
    EXPECT_EQ(frames, kTwoMinutes + 1);
    bool stopped = false;
    double lastX = boss.x;
    while (boss.state == 2 && frames < kTwoMinutes + 1500) {
        frame();
        stopped = stopped || boss.workShort == 101;
        if (boss.state == 2) lastX = boss.x;
    }
    EXPECT_TRUE(stopped);
    EXPECT_LT(lastX, -320.0);  // it walked off behind the player
    EXPECT_EQ(boss.state, 0);
    EXPECT_EQ(game.play.values.score, 0);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
}

// The boss stages: the front weapons gone bring the walk closer; with two hatches blown as
// well, or the core down to a third, the core turns about and its own weapons join in. They
// never fire before.
TEST_F(WalkerBossTest, TheCoreTurnsAboutOnlyOnceTheBossIsWeakened) {
    struct Case {
        const char* name;
        bool frontGone;
        int hatchesBlown;
        bool coreDown;
        int32_t stage;
    };
    const Case cases[] = {
        {"hatches blown, front intact", false, 3, false, 0},
        {"front gone", true, 0, false, 1},
        {"front gone, one hatch blown", true, 1, false, 1},
        {"front gone, two hatches blown", true, 2, false, 2},
        {"core down to a third", false, 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllEnemies();
        resetEnemyLayerCounts();
        resetAllParts();
        frames = 0;
        Enemy& boss = spawnBoss();
        walkIn(boss);
        for (int i = 0; i < 600; ++i)
            frame();
        EnemyPart& core = over(boss, 16);
        EXPECT_EQ(core.drawAngle, 0.0);
        EXPECT_EQ(over(boss, 15).workShort, 0);  // the beam gun has not charged
        for (int entry : {17, 18})
            EXPECT_EQ(over(boss, entry).workShort, 0) << "fan pod " << entry;
        if (c.frontGone)
            for (int entry : {0, 1, 2})
                over(boss, entry).state = 3;
        for (int i = 0; i < c.hatchesBlown; ++i)
            over(boss, kCovers[i]).state = 3;
        if (c.coreDown) core.hitPoints = core.maxHitPoints / 3 - 1;
        frame();
        frame();
        EXPECT_EQ(boss.workInt1, c.stage);
        int beams = 0;
        int fans = 0;
        for (int i = 0; i < 600; ++i) {
            frame();
            beams += over(boss, 15).workShort == 79 ? 1 : 0;
            fans += over(boss, 17).workShort;
        }
        EXPECT_EQ(core.workInt1, c.stage == 2 ? 2 : 0);
        EXPECT_EQ(beams > 0, c.stage == 2);
        EXPECT_EQ(fans > 0, c.stage == 2);
        if (c.stage == 1) {
            EXPECT_LT(boss.x, 216.0);
        }
    }
}

// The two covers of a pair open 240 frames apart. A gun cannot be hit before its cover is
// fully open; shot off, its cover closes and opens again 240 frames later with a new gun, and
// after the third gun the cover blows up as it closes.
TEST_F(WalkerBossTest, HatchesOpenInPairsAndBlowUpAfterTheirThirdGun) {
    Enemy& boss = spawnBoss();
    std::array<int, 6> opened{};
    opened.fill(-1);
    while (frames < 2000) {
        frame();
        for (int i = 0; i < 6; ++i)
            if (opened[i] < 0 && over(boss, kCovers[i]).workShort == 1) opened[i] = frames;
    }
    for (int pair = 0; pair < 3; ++pair) {
        const int first = std::min(opened[pair], opened[pair + 3]);
        const int second = std::max(opened[pair], opened[pair + 3]);
        EXPECT_EQ(second - first, 240) << "pair " << pair;
        constexpr int kFirstOpening[] = {300, 780, 1500};
        EXPECT_EQ(first, kFirstOpening[pair]) << "pair " << pair;
    }

    EnemyPart& cover = over(boss, 4);
    EnemyPart& gun = over(boss, 3);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int waited = 0;
        while (cover.imageIndex != 8 && waited++ < 600) {
            EXPECT_TRUE(gun.state != 2 || gun.hitClass == 0);
            frame();
        }
        frame();
        ASSERT_EQ(gun.hitClass, 3);
        ASSERT_EQ(gun.state, 2);
        EXPECT_LE(gun.imageIndex, 2);
        gun.hitPoints = 1;
        placeShot(0, gun.x, gun.y, 10);
        frame();
        resetShots();
        frame();
        EXPECT_EQ(gun.state, 4);
        EXPECT_EQ(gun.imageIndex, 3);
        EXPECT_EQ(cover.workShort, 0);
        if (round < 2) {
            int closed = 0;
            while (cover.workShort == 0 && closed < 600) {
                frame();
                ++closed;
            }
            EXPECT_EQ(closed + 1, 240);  // counting the frame it closed in
        }
    }
    frame();
    EXPECT_EQ(cover.state, 4);
    EXPECT_EQ(cover.imageIndex, 9);
    EXPECT_NE(gun.state, 2);
}

// Only the core ends the fight. It falls: the legs burst at once, the hull's wreck settles onto
// the ground over 32 frames and raises dust as it touches down; the stage target is gone.
TEST_F(WalkerBossTest, OnlyTheCoreBringsItDownAndTheWreckSettles) {
    game.enemyTables.stageTargetsRemaining = 1;
    Enemy& boss = spawnBoss();
    walkIn(boss);
    EnemyPart& core = over(boss, 16);
    placeShot(0, boss.x + 40.0, boss.y, 10);  // the hull itself
    frame();
    resetShots();
    EXPECT_EQ(boss.state, 2);
    const int32_t coreBefore = core.hitPoints;
    placeShot(0, core.x, core.y, 10);
    frame();
    resetShots();
    EXPECT_LT(core.hitPoints, coreBefore);
    core.hitPoints = 1;
    placeShot(0, core.x, core.y, 10);
    frame();
    resetShots();
    EXPECT_EQ(core.state, 3);
    frame();
    EXPECT_EQ(boss.state, 3);
    const int wrecksBefore = [] {
        int n = 0;
        for (const Wreck& w : game.fx.wrecks) n += w.state != 0 ? 1 : 0;
        return n;
    }();
    frame();
    EXPECT_EQ(boss.state, 5);
    EXPECT_EQ(boss.imageIndex, 1);
    EXPECT_EQ(game.enemyTables.stageTargetsRemaining, 0);
    frame();
    int wrecks = 0;
    for (const Wreck& w : game.fx.wrecks) wrecks += w.state != 0 ? 1 : 0;
    EXPECT_EQ(wrecks - wrecksBefore, 30);  // the shins, leg ends and feet of six legs
    for (int entry = 0; entry < 36; ++entry)
        EXPECT_EQ(listedPartState(boss, PartList::Under, entry), 0) << "leg record " << entry;
    int settled = -1;
    for (int i = 0; i < 60 && settled < 0; ++i) {
        frame();
        if (boss.shadowOffset == 4) settled = i;
    }
    EXPECT_NEAR(settled, 32, 4);
    EXPECT_EQ(liveEffectsOfKind(30) > 0, true);
}

// A part table too full for all its parts frees it on its first frame.
TEST_F(WalkerBossTest, NoRoomForItsPartsFreesItAtOnce) {
    for (int slot = 0; slot < kPartSlots - 40; ++slot)
        enemyParts[slot].state = 2;
    Enemy& boss = spawnBoss();
    frame();
    EXPECT_EQ(boss.state, 0);
}

}  // namespace
