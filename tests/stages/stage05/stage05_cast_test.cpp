// Stage 5's cast: the trains and what they carry, the hover sentries, the reserve generator and
// the rail slug.
#include <cmath>
#include <vector>

#include "stages/stage05/stage05_world.h"
#include "stages/stage05/train.h"

namespace {

constexpr int32_t kEngineCode = 36;    // layer 1, stage kind 28
constexpr int32_t kSentryCode = 185;   // layer 4, stage kind 25
constexpr int32_t kGeneratorCode = 3;  // layer 0, stage kind 27
constexpr int32_t kSlug = 16;
constexpr double kCarLength = 160.0;

class Stage5CastTest : public Stage5WorldTest {
protected:
    // The engine and the cars coupled behind it, front to back.
    static std::vector<Enemy*> train(Enemy& engine) {
        std::vector<Enemy*> cars{&engine};
        for (Enemy* e = &engine; e->hasChild == 1 && cars.size() < 8;) {
            e = &enemies[e->child];
            cars.push_back(e);
        }
        return cars;
    }

    static int count(int32_t kind) {
        int n = 0;
        for (const Enemy& e : enemies)
            n += e.state != 0 && e.kind == kind ? 1 : 0;
        return n;
    }
};

// Each run couples its own cars, one car length apart behind the engine, and they keep that
// distance while the train runs; an unknown run is the oncoming train.
TEST_F(Stage5CastTest, EachRunCouplesItsCarsOneLengthBehind) {
    struct Run {
        int16_t variant;
        double heading;
        std::vector<int16_t> cars;
    };
    const Run runs[] = {
        {0, 512, {kEngineCar, kGunCar, kMissileCar, kGunCar}},
        {1, 0, {kEngineCar, kCannonCar, kGunCar}},
        {2, 0, {kEngineCar, kGunCar, kCannonCar, kMissileCar}},
        {3, 512, {kEngineCar, kGunCar, kCannonCar, kMissileCar, kCannonCar, kGunCar}},
        {9, 512, {kEngineCar, kGunCar, kMissileCar, kGunCar}},
    };
    game.map.scrollSpeed = -1.0;
    for (const Run& r : runs) {
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        Enemy& engine = spawn(kEngineCode, 100.0, 0.0, 0, r.variant);
        for (int i = 0; i < 40; ++i)
            frame();
        const std::vector<Enemy*> cars = train(engine);
        ASSERT_EQ(cars.size(), r.cars.size()) << "run " << r.variant;
        const double back = -std::cos(r.heading * 2.0 * M_PI / 1024.0) * kCarLength;
        for (size_t i = 0; i < cars.size(); ++i) {
            EXPECT_EQ(cars[i]->imageIndex, r.cars[i]) << "run " << r.variant << " car " << i;
            EXPECT_EQ(cars[i]->direction, r.heading) << "run " << r.variant << " car " << i;
            EXPECT_NEAR(cars[i]->x - engine.x, back * static_cast<double>(i), 1e-6)
                << "run " << r.variant << " car " << i;
            EXPECT_EQ(cars[i]->y, engine.y);
        }
    }
}

// A destroyed engine burns out and brakes to a stand on the rails; the cars behind it are cut
// loose and roll to a stop, and from then on the ground carries them all.
TEST_F(Stage5CastTest, ABurntOutEngineAndItsCarsRollToAStop) {
    game.map.scrollSpeed = -1.0;
    Enemy& engine = spawn(kEngineCode, 250.0, 0.0, 0, 0);
    frame();
    const std::vector<Enemy*> cars = train(engine);
    ASSERT_EQ(cars.size(), 4u);
    engine.state = kStateDestroyed;
    frame();
    EXPECT_EQ(engine.imageIndex, kBurntCar);
    EXPECT_EQ(engine.hitClass, 0);
    for (int i = 0; i < 200; ++i)
        frame();
    for (const Enemy* car : cars) {
        EXPECT_EQ(car->speed, 0.0);
        EXPECT_EQ(car->x - car->prevX, -1.0);
    }
    EXPECT_EQ(cars[1]->hasParent, 0);
    EXPECT_EQ(cars[2]->hasParent, 1);  // the cars behind stay coupled to each other
}

// A train in the yard stands until it is well on the field and its wait is over; it pulls out
// with its horn and rumbles only while it runs.
TEST_F(Stage5CastTest, AStandingTrainPullsOutWithItsHorn) {
    game.map.scrollSpeed = -1.0;
    Enemy& engine = spawn(kEngineCode, 200.0, 0.0, 0, 2);
    bool rumbledStanding = false;
    int pulledOutAt = -1;
    while (frames < 400 && pulledOutAt < 0) {
        frame();
        rumbledStanding = rumbledStanding || (rumbling && engine.speed == 0.0);
        if (engine.speed > 0.0) pulledOutAt = frames;
    }
    EXPECT_FALSE(rumbledStanding);
    EXPECT_EQ(horns, 1);
    EXPECT_LE(engine.x, 160.0);
    EXPECT_GE(pulledOutAt, 90);
    for (int i = 0; i < 120; ++i)
        frame();
    EXPECT_TRUE(rumbling);
    EXPECT_GT(engine.x - engine.prevX, 0.0);  // it runs up the line, ahead of the ship
}

// An oncoming train rumbles for as long as any of it runs in view: after its engine has left
// the field below, its cars keep the sound going; once the last car has gone it falls silent.
TEST_F(Stage5CastTest, TheRumbleLastsWhileAnyOfTheTrainIsInView) {
    game.map.scrollSpeed = -1.0;
    Enemy& engine = spawn(kEngineCode, 200.0, 0.0, 0, 0);
    frame();
    const std::vector<Enemy*> cars = train(engine);
    while (engine.state != kStateFree && frames < 1000) {
        frame();
        EXPECT_TRUE(rumbling || engine.x < -320.0) << "frame " << frames;
    }
    frame();
    EXPECT_TRUE(rumbling);  // the cars are still on the field
    while (cars.back()->state != kStateFree && frames < 2000)
        frame();
    frame();
    EXPECT_FALSE(rumbling);
    EXPECT_EQ(horns, 1);
}

// The cars' weapons: a turret shot off leaves a stump on its car and scores, a hatch opens and
// launches a homing missile, the heavy gun fires three slugs along one locked heading.
TEST_F(Stage5CastTest, TrainWeaponsDoWhatTheirCarsPromise) {
    Enemy& engine = spawn(kEngineCode, 100.0, 0.0, 0, 1);  // overtaking: cannon car, gun car
    frame();
    engine.x = 150.0;  // held on the field while the test watches its guns
    frame();
    const std::vector<Enemy*> cars = train(engine);
    ASSERT_EQ(cars.size(), 3u);
    EnemyPart& turret = over(*cars[2], 0);
    turret.hitPoints = 1;
    placeShot(0, turret.x, turret.y, 10);
    engine.x = 150.0;
    frame();
    resetShots();
    engine.x = 150.0;
    frame();
    EXPECT_EQ(turret.state, kStateDying);
    EXPECT_EQ(turret.imageIndex, kTurretWreck);
    EXPECT_EQ(game.play.values.score, turret.scoreValue);
    EnemyPart& heavy = over(*cars[1], 0);
    std::vector<double> slugHeadings;
    double lockedHeading = -1.0;
    for (int i = 0; i < 400 && slugHeadings.size() < 3; ++i) {
        game.ship.playerY = i % 2 == 0 ? 150.0 : -150.0;
        engine.x = 150.0;
        if (heavy.workShort == 1) lockedHeading = heavy.direction;
        frame();
        for (int n = 0; n < firedThisFrame[kSlug]; ++n)
            slugHeadings.push_back(heavy.direction);
    }
    ASSERT_EQ(slugHeadings.size(), 3u);
    for (const double h : slugHeadings)
        EXPECT_EQ(h, lockedHeading);
    Enemy& missileTrain = spawn(kEngineCode, 100.0, 100.0, 0, 0);
    frame();
    EnemyPart& hatch = over(*train(missileTrain)[2], 0);
    missilesLaunched = 0;
    for (int i = 0; i < 400 && missilesLaunched == 0; ++i) {
        missileTrain.x = -200.0;
        frame();
    }
    EXPECT_EQ(missilesLaunched, 1);
    EXPECT_EQ(hatch.imageIndex, kHatchOpen);
}

// The sentries: a parking one stops over the tracks, fires three fans of three slugs and backs
// away up the field; sweeping ones curve off to their side firing pairs. An unknown variant
// parks.
TEST_F(Stage5CastTest, SentriesParkOrSweep) {
    struct Case {
        int16_t variant;
        bool parks;
        int fan;
        double endsHeading;
    };
    const Case cases[] = {
        {0, true, 3, 512}, {1, false, 2, 256}, {2, false, 2, 768}, {7, true, 3, 512}};
    for (const Case& c : cases) {
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        fired = {};
        Enemy& sentry = spawn(kSentryCode, 330.0, 0.0, 512, c.variant);
        int fans = 0;
        bool stood = false;
        while (sentry.state == kStateActive || sentry.state == kStateSpawned) {
            frame();
            if (firedThisFrame[kSlug] > 0) {
                ++fans;
                EXPECT_EQ(firedThisFrame[kSlug], c.fan) << "variant " << c.variant;
            }
            stood = stood || (sentry.state == kStateActive && sentry.speed == 0.0);
            if (frames > 5000) break;
        }
        EXPECT_EQ(stood, c.parks) << "variant " << c.variant;
        EXPECT_GT(fans, 0) << "variant " << c.variant;
        if (c.parks) {
            EXPECT_EQ(fans, 3) << "variant " << c.variant;
            EXPECT_GT(sentry.x, 320.0);  // gone back up the field
        } else {
            EXPECT_NEAR(sentry.direction, c.endsHeading, 1.0) << "variant " << c.variant;
        }
    }
}

// The reserve generator fills a gap once and frees itself.
TEST_F(Stage5CastTest, ReserveGeneratorFillsOnlyAGap) {
    struct Case {
        int16_t variant;
        int enginesBefore, sentriesBefore;
        int enginesAfter, sentriesAfter;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0}, {0, 1, 0, 1, 0}, {1, 0, 1, 0, 3}, {1, 0, 2, 0, 2},
        {2, 0, 0, 0, 1}, {2, 0, 1, 0, 1}, {5, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        for (int i = 0; i < c.enginesBefore; ++i)
            spawn(kEngineCode, 0.0, 0.0).state = kStateActive;
        for (int i = 0; i < c.sentriesBefore; ++i)
            spawn(kSentryCode, 0.0, 50.0 * i).state = kStateActive;
        Enemy& generator = spawn(kGeneratorCode, 100.0, 0.0, 0, c.variant);
        frame();
        EXPECT_EQ(generator.state, kStateFree);
        EXPECT_EQ(count(28), c.enginesAfter) << "variant " << c.variant;
        EXPECT_EQ(count(25), c.sentriesAfter) << "variant " << c.variant;
    }
}

// A part table too full to fit a train's guns frees the engine before it is ever shown.
TEST_F(Stage5CastTest, AFullPartTableFreesTheEngine) {
    for (int slot = 0; slot < kPartSlots; ++slot)
        enemyParts[slot].state = kStateActive;
    Enemy& engine = spawn(kEngineCode, 100.0, 0.0, 0, 0);
    frame();
    EXPECT_EQ(engine.state, kStateFree);
}

}  // namespace
