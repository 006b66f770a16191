// The arrow keys under both control modes, from the keyboard to the ship's motion and to a
// menu cursor. On the upright picture the game's up (+x) is the top and its right (+y) the right.
#include <gtest/gtest.h>

#include "input/buttons.h"
#include "input/input.h"
#include "input/input_test_fixture.h"
#include "input/replay.h"
#include "menus/menu_model.h"
#include "shell/frame_steps.h"
#include "world/math/trig_tables.h"

namespace {

struct ArrowCase {
    const char* name;
    uint8_t verticalControl;
    int key;
    double dx, dy;   // the ship's step in world coordinates
    int cursorStep;  // -1: the menu cursor moves up the list, +1 down, 0 not at all
};

// VERTICAL: the keys follow the upright picture. SIDE: they follow the turned picture of a
// monitor on its side, where the game's top is to the right.
constexpr ArrowCase kArrowCases[] = {
    {"vertical up", 1, kKeyUp, 5.2, 0.0, -1},     {"vertical down", 1, kKeyDown, -5.2, 0.0, 1},
    {"vertical left", 1, kKeyLeft, 0.0, -5.2, 0}, {"vertical right", 1, kKeyRight, 0.0, 5.2, 0},
    {"side right", 0, kKeyRight, 5.2, 0.0, -1},   {"side left", 0, kKeyLeft, -5.2, 0.0, 1},
    {"side up", 0, kKeyUp, 0.0, -5.2, 0},         {"side down", 0, kKeyDown, 0.0, 5.2, 0},
};

class ControlDirectionsTest : public HeadlessInputTest {
protected:
    void SetUp() override {
        HeadlessInputTest::SetUp();
        buildTrigTables();
        game.play.stage = 1;
        game.play.playMode = 3;  // not recorded
        game.scene.sceneFrame = 100;
    }
};

TEST_F(ControlDirectionsTest, EachArrowMovesTheShipAndTheMenuCursorTheWayThePictureShows) {
    for (const ArrowCase& c : kArrowCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.options.verticalControl = c.verticalControl;
        headlessSetKey(c.key, true);
        readInput(true, true);
        takeGameFrameButtons();

        updatePlayer();
        EXPECT_DOUBLE_EQ(game.ship.playerX, -160.0 + c.dx);
        EXPECT_DOUBLE_EQ(game.ship.playerY, c.dy);
        EXPECT_EQ(menuCursor(2, 0, 5), 2 + c.cursorStep);
        headlessSetKey(c.key, false);
    }
}

}  // namespace
