// The ending as the game frame runs it: the fleet flies past whole, the carrier takes the ship
// on board while the staff roll waits, the earth is bombed, and the game ends once the roll has
// passed, or, without staff lines, once the carrier has gone.
#include <algorithm>
#include <filesystem>
#include <string>

#include "enemies/enemy_world.h"
#include "stages/ending/ending.h"
#include "stages/ending/staff_roll.h"
#include "stages/ending/staff_text.h"
#include "world/map/map_spawn.h"

namespace {

constexpr int32_t kBackdropKind = 25;
constexpr int32_t kCarrierKind = 26;
constexpr int32_t kFlashKind = 27;
constexpr int kFleetLayerFirst = 90;
constexpr int kFleetLayerEnd = 180;
constexpr int kFleetSize = 19;
constexpr int kFrameLimit = 6000;

class EndingTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 11;
        std::fill(&game.map.spawnKinds[0][0], &game.map.spawnKinds[0][0] + kMapRows * kMapColumns,
                  -1);  // the ending places nothing from its map
        game.scene.sceneFrame = 1;
        std::filesystem::create_directories("data/end");
    }

    static void writeStaff(int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += "ROLE " + std::to_string(i) + "\n";
        writeTextFile(kStaffTextPath, text);
    }

    // The game frame's order: the enemies, the scroll (which spawns the controller on the
    // stage's first frame), then the roll's step with the HUD.
    static void frame() {
        enemyFrame();
        updateScroll();
        stepStaffRoll();
        game.scene.sceneFrame += 1;
    }

    static Enemy* find(int32_t kind, int first = 0, int end = kEnemySlots) {
        for (int slot = first; slot < end; ++slot)
            if (enemies[slot].state != 0 && enemies[slot].kind == kind) return &enemies[slot];
        return nullptr;
    }
    static Enemy* carrier() { return find(kCarrierKind); }
    static Enemy* controller() { return find(24); }
    static const StaffRoll& roll() { return game.stageShared.staffRoll; }
    static bool complete() { return game.play.stageClearCounter >= 100000; }
};

TEST_F(EndingTest, TheWholeFleetComesInAndACarrierLeavesOnlyAfterComingInside) {
    writeStaff(3);
    bool cameInside[kFleetLayerEnd] = {};
    bool present[kFleetLayerEnd] = {};
    frame();  // the scroll step spawns the controller
    frame();  // which sends the fleet
    frame();  // the fleet's first frame
    int fleet = 0;
    for (int slot = kFleetLayerFirst; slot < kFleetLayerEnd; ++slot) {
        const Enemy& e = enemies[slot];
        present[slot] = e.state == 2 && e.kind == kBackdropKind;
        fleet += present[slot];
    }
    EXPECT_EQ(fleet, kFleetSize);
    int left = 0;
    for (int f = 0; f < kFrameLimit && !complete(); ++f) {
        frame();
        for (int slot = kFleetLayerFirst; slot < kFleetLayerEnd; ++slot) {
            const Enemy& e = enemies[slot];
            if (!present[slot]) continue;
            if (e.state == 0 || e.kind != kBackdropKind) {
                EXPECT_TRUE(cameInside[slot]) << "slot " << slot << " left from outside";
                present[slot] = false;
                ++left;
                continue;
            }
            cameInside[slot] = cameInside[slot] || e.x < 320.0;
        }
    }
    EXPECT_TRUE(complete());
    EXPECT_GT(left, 0) << "the nearest carriers pass the ship";
}

TEST_F(EndingTest, TheCarrierTakesTheShipAboardWhileTheRollWaits) {
    writeStaff(3);
    int calledAtAge = -1;
    bool docked = false;
    frame();
    for (int f = 0; f < kFrameLimit && calledAtAge < 0; ++f) {
        frame();
        if (carrier() != nullptr) calledAtAge = controller()->age - 1;
        // Held at its start by the controller, then stepped once by the HUD.
        ASSERT_EQ(roll().staffRollPosition, kStaffRollWaiting + 1) << f;
    }
    // The age counts the frames after the set-up: the carrier comes on the 108th.
    EXPECT_EQ(calledAtAge, 108);
    while (carrier() != nullptr) {
        const double shipX = ship().playerX;
        enemyFrame();
        ASSERT_EQ(roll().staffRollPosition, kStaffRollWaiting) << "the roll moved under the carrier";
        updateScroll();
        stepStaffRoll();
        game.scene.sceneFrame += 1;
        const Enemy* c = carrier();
        if (c != nullptr && c->workShort == kCarrierLeaving && !docked) {
            docked = true;
            EXPECT_EQ(game.map.groundMode, 0) << "the sky opens as the carrier comes";
            EXPECT_EQ(ship().shipShadowOffset, 2);
            EXPECT_EQ(ship().tiltFrame, 65);
            EXPECT_EQ(ship().shipAlpha, 0);
            EXPECT_EQ(shipX, -160.0) << "the ship waited where the auto-pilot left it";
        }
        ASSERT_LT(game.scene.sceneFrame, kFrameLimit);
    }
    EXPECT_TRUE(docked);
    EXPECT_GT(ship().playerX, 320.0) << "the ship rode off on the deck";
    EXPECT_EQ(game.map.targetScrollSpeed, -0.25);
    const int16_t position = roll().staffRollPosition;
    frame();
    EXPECT_EQ(roll().staffRollPosition, position + 1);
}

TEST_F(EndingTest, TheEarthIsBombedFromItsFiveHundredAndSeventyFirstFrame) {
    writeStaff(3);
    int firstFlashEarthAge = -1;
    int flashes = 0;
    for (int f = 0; f < kFrameLimit && !complete(); ++f) {
        frame();
        const Enemy* earth = find(kBackdropKind, 0, kFleetLayerFirst);
        for (int slot = kFleetLayerFirst; slot < kFleetLayerEnd; ++slot) {
            const Enemy& e = enemies[slot];
            if (e.state != 2 || e.kind != kFlashKind || e.age != 1) continue;
            ++flashes;
            ASSERT_NE(earth, nullptr);
            if (firstFlashEarthAge < 0) firstFlashEarthAge = earth->age - 1;
            EXPECT_LE(e.scalePercent, 79.0);
            EXPECT_GE(e.scalePercent, 20.0);
        }
    }
    EXPECT_GE(firstFlashEarthAge, 571);
    EXPECT_LT(firstFlashEarthAge, 571 + 64);
    EXPECT_GT(flashes, 3);
}

// With n lines the game ends when the last one has risen past the top, 30 x (n - 1) + 660
// frames after the carrier has gone, and one frame later the controller sees it; without any
// it ends on the frame after the carrier has gone.
struct RollCase {
    const char* name;
    int lines;  // -1: no staff file at all
    int framesAfterTheCarrier;
};
const RollCase kRollCases[] = {
    {"NoFile", -1, 1},
    {"EmptyFile", 0, 1},
    {"OneLine", 1, 661},
    {"ThreeLines", 3, 60 + 661},
    {"FullRoll", 64, 63 * 30 + 661},
};

class EndingRollTest : public EndingTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(EndingRollTest, TheGameEndsOnceTheRollHasPassed) {
    const RollCase& c = GetParam();
    if (c.lines >= 0) writeStaff(c.lines);
    int carrierGoneAt = -1;
    int frames = 1;
    for (; frames <= kFrameLimit; ++frames) {
        frame();
        if (carrierGoneAt < 0 && frames > 200 && carrier() == nullptr) carrierGoneAt = frames;
        if (complete()) break;
    }
    ASSERT_GE(carrierGoneAt, 0);
    EXPECT_EQ(frames - carrierGoneAt, c.framesAfterTheCarrier);
    EXPECT_EQ(roll().staffLineCount, 0);
    if (c.lines > 0) {
        // One fade step every 6 frames from the start: black long before a full roll ends.
        const int expected = std::min(255, (controller()->age - 1) / 6);
        EXPECT_NEAR(controller()->blendParam, expected, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Staff, EndingRollTest, ::testing::ValuesIn(kRollCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
