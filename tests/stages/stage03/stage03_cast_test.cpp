// Stage 3's cast: the small craft's flight plans and its gun that fires only fully open, in the
// three stages that fly it; the hangar bay and its sliding cover; the gunboat's and the
// crawler's telegraphed volleys; the generators; the ion shot; and enemies short of part slots.
#include <cmath>

#include "stages/stage03/stage03_world.h"

namespace {

using Stage3CastTest = Stage3World;

constexpr int32_t kCraftCode = 89;
constexpr int32_t kGunboatCode = 92;
constexpr int32_t kCrawlerCode = 189;
constexpr int32_t kBayCode = 7;
constexpr int32_t kGeneratorCode = 2;
constexpr int32_t kReserveCode = 3;
constexpr int16_t kCraftKind = 25;
constexpr int16_t kGunboatKind = 28;
constexpr int16_t kCrawlerKind = 29;
constexpr int16_t kCoverKind = 30;

// Every plan in every stage that flies the craft: the gun stays shut until the plan opens it,
// fires only once fully open, and the craft's own image stays in its two engine columns.
TEST_F(Stage3CastTest, SmallCraftFliesItsPlanInEveryStageThatUsesIt) {
    struct Case {
        int stage;
        int16_t plan;
        bool hovers;       // comes to a stop before it fires
        bool openAtOnce;   // its gun opens from the first frame
        bool risesFirst;   // grows from half size, untouchable
    };
    const Case cases[] = {
        {3, 0, true, false, false}, {3, 1, false, false, true}, {3, 2, false, true, false},
        {3, 9, true, false, false},  // an unknown plan flies plan 0
        {6, 0, true, false, false}, {6, 2, false, true, false}, {9, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " plan " << c.plan);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        fired.fill(0);
        game.play.stage = static_cast<int16_t>(c.stage);
        Enemy& craft = spawn(kCraftCode, 250.0, 0.0, 512, c.plan);
        frame();
        ASSERT_EQ(craft.state, 2);
        EXPECT_EQ(craft.hitClass, c.risesFirst ? 0 : 2);
        EXPECT_EQ(craft.scalePercent, c.risesFirst ? 50.0 : 100.0);
        bool stopped = false;
        int firedBeforeOpen = 0;
        for (int i = 0; i < 240 && craft.state == 2; ++i) {
            const int32_t gunImage = listedPartState(craft, PartList::Over, 0) == 2
                                         ? over(craft, 0).imageIndex
                                         : -1;
            frame();
            if (c.stage != 9 && gunImage != 4) firedBeforeOpen += fired[kIonShot];
            fired[kIonShot] = 0;
            stopped = stopped || craft.speed == 0.0;
            EXPECT_TRUE(craft.imageIndex == 0 || craft.imageIndex == 1);
            if (c.stage != 9 && i == 20) {
                EXPECT_EQ(over(craft, 0).imageIndex > 0, c.openAtOnce);
            }
        }
        EXPECT_EQ(firedBeforeOpen, 0);
        if (c.hovers) {
            EXPECT_TRUE(stopped);
        }
        if (c.risesFirst) {
            EXPECT_EQ(craft.scalePercent, 100.0);
            EXPECT_EQ(craft.hitClass, 2);
        }
    }
}

// Each plan fires: the hoverer from its station, the launched craft as it climbs past, the
// strafer all the way.
TEST_F(Stage3CastTest, EveryPlanFiresIonShots) {
    for (const int16_t plan : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "plan " << plan);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        fired.fill(0);
        spawn(kCraftCode, 250.0, 60.0, 512, plan);
        run(240);
        EXPECT_GT(fired[kIonShot], 0);
    }
}

// The bay lays its cover, which slides away from the centre line once the pair is well on the
// screen; then the cradle can be hit and the bay sends up as many craft as its variant holds.
TEST_F(Stage3CastTest, HangarBayOpensAndLaunchesItsCraft) {
    for (const auto& [variant, y, held] : {std::tuple{0, -150.0, 3}, std::tuple{1, 150.0, 5},
                                           std::tuple{7, 150.0, 3}}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant << " at y " << y);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        Enemy& bay = spawn(kBayCode, 300.0, y, 0, static_cast<int16_t>(variant));
        frame();
        ASSERT_EQ(live(kLayer1, kCoverKind), 1);
        const Enemy* cover = nullptr;
        for (const Enemy& e : enemies)
            if (e.state == 2 && e.kind == kCoverKind) cover = &e;
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->x, bay.x);
        EXPECT_EQ(bay.hitClass, 0);
        game.map.scrollSpeed = -1.0;
        while (bay.x >= 250.0)
            frame();
        EXPECT_NEAR(cover->y, y, 2.0);  // it has only just begun to slide
        int launched = 0;
        for (int i = 0; i < 400; ++i) {
            frame();
            launched = std::max(launched, live(kLayer2, kCraftKind));
            EXPECT_EQ(cover->x, bay.x);
        }
        EXPECT_EQ(cover->y, y + (y < 0 ? -200.0 : 200.0));
        EXPECT_EQ(bay.hitClass, 3);
        EXPECT_EQ(launched, held);
    }
}

// A bay shot before it has sent all its craft sends no more and leaves its scorched pit.
TEST_F(Stage3CastTest, ShootingTheCradleStopsTheLaunches) {
    Enemy& bay = spawn(kBayCode, 200.0, 0.0, 0, 1);
    run(72);
    EXPECT_EQ(live(kLayer2, kCraftKind), 1);
    bay.hitPoints = 1;
    placeShot(0, bay.x, bay.y, 10);
    frame();
    resetShots();
    frame();
    EXPECT_EQ(bay.state, 4);
    EXPECT_EQ(bay.hitClass, 0);
    run(200);
    EXPECT_LE(live(kLayer2, kCraftKind), 1);
}

// The gunboat's turret lights its lamps and holds still before each fan of five; the boat holds
// station for a while, then moves on (a cruiser never stops).
TEST_F(Stage3CastTest, GunboatWarnsBeforeEachFanAndMovesOn) {
    for (const int16_t variant : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        fired.fill(0);
        Enemy& boat = spawn(kGunboatCode, 300.0, 0.0, 512, variant);
        frame();
        int litFrames = 0;
        int fans = 0;
        bool stopped = false;
        for (int i = 0; i < 500 && boat.state == 2; ++i) {
            const EnemyPart* turret = listedPart(boat, PartList::Over, 0);
            const bool lit = turret != nullptr && turret->imageIndex == 1;
            const double aim = turret != nullptr ? turret->drawAngle : 0.0;
            frame();
            stopped = stopped || boat.speed == 0.0;
            litFrames = lit ? litFrames + 1 : 0;
            if (fired[kIonShot] == 0) continue;
            EXPECT_EQ(fired[kIonShot], 5);
            EXPECT_GE(litFrames, 23) << "the lamps show before the fan";
            EXPECT_EQ(over(boat, 0).drawAngle, aim) << "it holds its aim while lit";
            fired[kIonShot] = 0;
            ++fans;
        }
        EXPECT_GT(fans, 0);
        EXPECT_EQ(stopped, variant == 0);
        EXPECT_LT(boat.x, 300.0 - 190.0);
    }
}

// The crawler's coils glow for a while before three shots follow each other down one line;
// destroyed, its burnt hull stays on the ground and scrolls away with it.
TEST_F(Stage3CastTest, CrawlerChargesThenFiresABurstAndLeavesItsHull) {
    Enemy& crawler = spawn(kCrawlerCode, 200.0, 0.0, 512);
    frame();
    ASSERT_EQ(crawler.state, 2);
    int lit = 0;
    int burst = 0;
    for (int i = 0; i < 600 && burst < 3; ++i) {
        const bool coilsLit = over(crawler, 0).imageIndex == 1;
        frame();
        if (coilsLit && burst == 0) ++lit;
        burst += fired[kIonShot];
        fired[kIonShot] = 0;
    }
    EXPECT_EQ(burst, 3);
    EXPECT_GE(lit, 40);
    crawler.hitPoints = 1;
    placeShot(0, crawler.x, crawler.y, 10);
    frame();
    resetShots();
    frame();
    EXPECT_EQ(crawler.state, 4);
    EXPECT_EQ(crawler.imageIndex, 1);
    game.map.scrollSpeed = -1.5;
    const double x = crawler.x;
    frame();
    EXPECT_EQ(crawler.x, x - 1.5);
}

// The wave generator's variants by how many craft they send and how far apart; the reserve
// generator fills in only what is missing.
TEST_F(Stage3CastTest, GeneratorsSendTheirWavesAndFillGaps) {
    const struct {
        int32_t code;
        int16_t variant;
        bool gunboatAround;
        int16_t kind;
        int16_t layer;
        int expected;
    } cases[] = {
        {kGeneratorCode, 0, false, kCraftKind, kLayer2, 4},
        {kGeneratorCode, 1, false, kCraftKind, kLayer2, 6},
        {kGeneratorCode, 2, false, kCraftKind, kLayer2, 3},
        {kGeneratorCode, 12, false, kCraftKind, kLayer2, 4},  // unknown: variant 0
        {kReserveCode, 0, false, kGunboatKind, kLayer2, 1},
        {kReserveCode, 0, true, kGunboatKind, kLayer2, 1},  // the one around, no second
        {kReserveCode, 1, false, kCrawlerKind, kLayer4, 1},
        {kReserveCode, 9, false, kGunboatKind, kLayer2, 1},  // unknown: variant 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " variant " << c.variant);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        if (c.gunboatAround) {
            spawn(kGunboatCode, 200.0, 0.0, 512);
            frame();
        }
        Enemy& generator = spawn(c.code, 300.0, 0.0, 0, c.variant);
        int most = 0;
        for (int i = 0; i < 140; ++i) {
            frame();
            most = std::max(most, live(c.layer, c.kind));
        }
        EXPECT_EQ(most, c.expected);
        EXPECT_EQ(generator.state, 0);
    }
}

// The ion shot leaves at 40 % of its speed and gathers the rest over 32 frames.
TEST_F(Stage3CastTest, IonShotGathersSpeed) {
    EnemyBullet* shot = fireBullet(kIonShot, 0.0, 0.0, 2.0, 512, 64);
    ASSERT_NE(shot, nullptr);
    updateEnemyBullets();
    const double full = shot->workReal1;
    EXPECT_GT(full, 0.0);
    EXPECT_DOUBLE_EQ(shot->speed, 0.4 * full);
    for (int i = 0; i < 31; ++i)
        updateEnemyBullets();
    EXPECT_LT(shot->speed, full);
    updateEnemyBullets();
    EXPECT_NEAR(shot->speed, full, 1e-9);
    EXPECT_LT(shot->velocityX, 0.0);
    EXPECT_GE(shot->animFrame, 4);
}

// Without room for their parts the stage's machines are freed before they are ever shown.
TEST_F(Stage3CastTest, MachinesShortOfPartSlotsAreFreed) {
    for (EnemyPart& p : enemyParts)
        p.state = 2;
    for (const int32_t code : {kCraftCode, kGunboatCode, kCrawlerCode, 184}) {
        Enemy& e = spawn(code, 200.0, 0.0, 512);
        updateEnemy(e);
        EXPECT_EQ(e.state, 0) << "code " << code;
    }
}

}  // namespace
