// Stage 6's cast: flak shells and the ring they burst into, the lift's rise and fall, the launch
// hatch's hovercraft, the hovercraft's variants (also in stage 8), the cloud ambush's mines and
// the generators' waves.
#include <cmath>
#include <vector>

#include "enemies/part_operations.h"
#include "shell/frame_steps.h"
#include "stages/stage06/flak.h"
#include "stages/stage06/stage06_world.h"
#include "stages/stage_rules.h"
#include "world/math/angles.h"

namespace {

constexpr int32_t kGeneratorCode = 90;    // layer 2, stage kind 26
constexpr int32_t kBatteryCode = 93;      // layer 2, stage kind 29
constexpr int32_t kLiftCode = 38;         // layer 1, stage kind 30
constexpr int32_t kHatchCode = 39;        // layer 1, stage kind 31
constexpr int32_t kHovercraftCode = 192;  // layer 4, stage kind 32
constexpr int32_t kAmbushCode = 193;      // layer 4, stage kind 33
constexpr int kElevatorSlot = 40;
constexpr int32_t kPelletKind = 12;

class Stage6CastTest : public Stage6WorldTest {
protected:
    void SetUp() override {
        Stage6WorldTest::SetUp();
        blinkShip();
    }

    void frame() {
        enemyFrame();
        updateEnemyBullets();
        elevatorFrames += game.sound.seLoopKept[kElevatorSlot];
        game.sound.seLoopKept[kElevatorSlot] = 0;
        blinkShip();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // Records of a kind in a layer, whatever their state.
    static int count(int32_t kind, int layer) {
        const EnemyLayerRange range = kEnemyLayerRanges[layer];
        int n = 0;
        for (int slot = range.firstSlot; slot < range.firstSlot + range.slotCount; ++slot)
            n += enemies[slot].state != 0 && enemies[slot].kind == kind;
        return n;
    }

    static std::vector<const EnemyBullet*> bulletsOfKind(int32_t kind) {
        std::vector<const EnemyBullet*> found;
        for (const EnemyBullet& b : enemyBullets) {
            if (b.state == 2 && b.kind == kind) found.push_back(&b);
        }
        return found;
    }

    int elevatorFrames = 0;
};

// A shell slows down and bursts short of the ship into a ring whose size the difficulty sets;
// the ring leaves a gap on the line to the ship.
TEST_F(Stage6CastTest, FlakBurstsShortOfTheShipIntoARingWithAGap) {
    const struct {
        int16_t difficulty;
        size_t pellets;
    } cases[] = {{0, 5}, {1, 7}, {2, 9}, {3, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        resetAllBullets();
        game.play.difficulty = c.difficulty;
        ship().playerX = -200.0;
        ship().playerY = 0.0;
        fireFlakShell(100.0, 0.0, 512.0, 2.6, 300.0);
        double burstX = 0.0;
        for (int i = 0; i < 200 && bulletsOfKind(kPelletKind).empty(); ++i) {
            for (const EnemyBullet& b : enemyBullets) {
                if (b.kind == kFlakShellKind && b.state == 2) burstX = b.x;
            }
            updateEnemyBullets();
        }
        const auto ring = bulletsOfKind(kPelletKind);
        ASSERT_EQ(ring.size(), c.pellets);
        EXPECT_LT(burstX, 0.0);     // well on its way
        EXPECT_GT(burstX, -200.0);  // but short of the ship
        const double toShip = aimAngle(burstX, 0.0, -200.0, 0.0);
        for (const EnemyBullet* pellet : ring)
            EXPECT_GT(std::abs(angleDeltaF(pellet->direction, toShip)), 1024.0 / c.pellets / 2 - 2);
    }
}

TEST_F(Stage6CastTest, ACancelledShellDoesNotBurst) {
    fireFlakShell(100.0, 0.0, 512.0, 2.6, 300.0);
    updateEnemyBullets();
    cancelEnemyBullets();
    for (int i = 0; i < 200; ++i)
        updateEnemyBullets();
    EXPECT_TRUE(bulletsOfKind(kPelletKind).empty());
}

// The doors fold, the deck rises (its guns neither hit nor fire meanwhile) with the elevator
// sounding, it locks and fires; with its guns gone it sinks and the doors shut again.
TEST_F(Stage6CastTest, LiftRaisesItsGunDeckAndLowersItWhenTheGunsAreGone) {
    Enemy& lift = spawn(kLiftCode, 0.0, 0.0);
    frame();
    ASSERT_EQ(lift.state, 2);
    EnemyPart* door = listedPart(lift, PartList::Over, 4);
    EnemyPart* gun = listedPart(lift, PartList::Over, 0);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(gun, nullptr);
    int shellsWhileRising = 0;
    for (int i = 0; i < 1000 && lift.workInt1 < 3; ++i) {
        EXPECT_EQ(gun->hitClass, 0);
        frame();
        shellsWhileRising += static_cast<int>(bulletsOfKind(kFlakShellKind).size());
    }
    EXPECT_EQ(door->imageIndex, 5);
    EXPECT_GT(elevatorFrames, 60);
    EXPECT_EQ(shellsWhileRising, 0);
    EXPECT_EQ(gun->scalePercent, 100.0);
    int shells = 0;
    for (int i = 0; i < 400; ++i) {
        frame();
        shells += static_cast<int>(bulletsOfKind(kFlakShellKind).size());
        resetAllBullets();
    }
    EXPECT_GT(shells, 0);
    EXPECT_EQ(gun->hitClass, 3);
    for (int entry = 0; entry < 4; ++entry)
        listedPart(lift, PartList::Over, entry)->state = 3;
    elevatorFrames = 0;
    frames(400);
    EXPECT_EQ(lift.workInt1, 6);  // done: the doors shut again
    EXPECT_EQ(door->imageIndex, 2);
    EXPECT_GT(elevatorFrames, 30);
}

// A hatch's map image asks for one to three hovercraft, which rise out of it one by one.
TEST_F(Stage6CastTest, LaunchHatchSendsUpItsHovercraft) {
    for (const int16_t image : {0, 1, 2, 7}) {
        SCOPED_TRACE(testing::Message() << "image " << image);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        spawn(kHatchCode, 150.0, 0.0, 0, image);
        int launched = 0;
        for (int i = 0; i < 900; ++i) {
            frame();
            for (const Enemy& e : enemies) {
                if (e.kind == 32 && e.state == 2 && e.age == 1) launched += 1;
            }
        }
        EXPECT_EQ(launched, std::min<int>(image, 2) + 1);
    }
}

// The variants: from ahead it hovers, then leaves to a side; from a hatch it cannot be hit
// until it has risen to full size; across, it flies from its side to the other. The same
// handler runs in stage 8, an unknown variant flies in from ahead.
TEST_F(Stage6CastTest, HovercraftVariants) {
    const struct {
        int stage;
        int16_t image;
        double y;
        int16_t firstFlight;
    } cases[] = {{6, 0, 50, 0},   {8, 0, 50, 0},  {6, 1, 0, -1},
                 {6, 2, -100, 3}, {6, 2, 100, 3}, {6, 9, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " image " << c.image);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        game.play.stage = static_cast<int16_t>(c.stage);
        Enemy& craft = spawn(kHovercraftCode, 300.0, c.y, 512, c.image);
        frame();
        ASSERT_EQ(craft.state, 2);
        EXPECT_EQ(craft.workShort, c.firstFlight);
        EXPECT_NE(listedPart(craft, PartList::Over, 0), nullptr);
        if (c.image == 1) {
            EXPECT_LT(craft.scalePercent, 100.0);  // not hittable while it rises
            frames(60);
            EXPECT_EQ(craft.scalePercent, 100.0);
        }
        if (c.image == 2) {
            EXPECT_EQ(craft.y < 0.0, c.y < 0.0);
            const double startY = craft.y;
            frames(200);
            EXPECT_GT(std::abs(craft.y - startY), 300.0);
            continue;
        }
        bool left = false;
        for (int i = 0; i < 700 && !left; ++i) {
            frame();
            left = craft.workShort == 2;
        }
        EXPECT_TRUE(left);  // it has hovered and leaves
    }
}

// The mines cannot be hit while the cloud hides them; revealed, they spread and burst unless
// shot first, and the ambush is gone with its last mine.
TEST_F(Stage6CastTest, CloudAmbushHidesItsMinesUntilItThins) {
    ship().playerX = -250.0;
    Enemy& ambush = spawn(kAmbushCode, 300.0, 0.0, 512, 1);
    frame();
    ASSERT_EQ(ambush.state, 2);
    EnemyPart* mine = listedPart(ambush, PartList::Under, 0);
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(listedPart(ambush, PartList::Under, 5), nullptr);  // image 1: six mines
    EXPECT_EQ(listedPart(ambush, PartList::Under, 6), nullptr);
    while (ambush.phase == 0 && ambush.age < 600) {
        EXPECT_EQ(mine->hitClass, 0);
        frame();
    }
    EXPECT_LT(ambush.x, 150.0);
    frames(30);
    EXPECT_EQ(mine->hitClass, 2);
    placeShot(0, mine->x, mine->y, 5000);
    frame();
    frame();
    EXPECT_EQ(mine->state, 0);
    const size_t pelletsBefore = bulletsOfKind(4).size();
    frames(300);
    EXPECT_EQ(ambush.state, 0);
    EXPECT_GE(bulletsOfKind(4).size() + 1, pelletsBefore);  // the other five burst
}

// Generators wait for the screen, then send their wave of hovercraft or ambushes, alternating
// sides; an unknown variant frees itself.
TEST_F(Stage6CastTest, GeneratorsSendTheirWaves) {
    const struct {
        int16_t variant;
        int32_t kind;
        int layer;
        int spawns;
    } cases[] = {{0, 32, 4, 3}, {2, 33, 4, 3}, {5, 32, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant);
        resetAllEnemies();
        resetAllParts();
        resetEnemyLayerCounts();
        game.map.scrollSpeed = -1.0;
        Enemy& generator = spawn(kGeneratorCode, 340.0, 0.0, 0, c.variant);
        frames(10);
        EXPECT_EQ(count(c.kind, c.layer), 0) << "nothing before it is on the screen";
        int seen = 0;
        for (int i = 0; i < 500; ++i) {
            frame();
            seen = std::max(seen, static_cast<int>(count(c.kind, c.layer)));
        }
        EXPECT_EQ(generator.state, 0);
        EXPECT_EQ(seen, c.spawns);
    }
}

// A battery dies when both its guns are gone, or when its own hit points run out.
TEST_F(Stage6CastTest, FlakBatteryFallsWithItsGuns) {
    Enemy& battery = spawn(kBatteryCode, 100.0, 0.0);
    frame();
    ASSERT_EQ(battery.state, 2);
    listedPart(battery, PartList::Over, 0)->state = 3;
    frames(2);
    EXPECT_EQ(battery.state, 2);
    listedPart(battery, PartList::Over, 1)->state = 3;
    frames(2);
    EXPECT_EQ(battery.state, 0);
}

}  // namespace
