// The HUD: stock icon columns with their cap, and the pause menu's blinking choice.
#include "world/draw/hud.h"
#include "shell/game_globals.h"
#include "shell/temp_game_folder.h"
#include "world/draw/text_fixture.h"

namespace {

constexpr uint32_t kShipColour = 0x30C030;
constexpr uint32_t kBombColour = 0xC03030;

class Hud : public TextDrawingTest {
protected:
    void SetUp() override {
        TextDrawingTest::SetUp();
        resetGameState();
        // The tall screen shows where a 31st icon would land below the 480-pixel frame.
        ASSERT_EQ(setGraphMode(1024, 768, 32, 60), 0);
        clearDrawTarget();
        ship = loadIcon("ship.bmp", kShipColour);
        bomb = loadIcon("bomb.bmp", kBombColour);
        setHudIcons(ship, bomb);
    }
    void TearDown() override {
        setHudIcons(-1, -1);
        TextDrawingTest::TearDown();
    }

    int loadIcon(const char* name, uint32_t colour) {
        writeImage(path(name), 16, 16, std::vector<uint32_t>(256, 0xFF000000 | colour));
        return loadImage(path(name).c_str());
    }
    // Icons in a column from the top, counted by their centre pixels.
    static int iconsIn(int x, uint32_t colour) {
        int count = 0;
        while (count < 40 && readTargetPixel(x + 8, 4 + 16 * count + 8) == colour)
            ++count;
        return count;
    }

    int ship = -1;
    int bomb = -1;
};

TEST_F(Hud, StockIconsShowUpToThirty) {
    const struct {
        int16_t livesShown, bombs;
        int shipIcons, bombIcons;
    } cases[] = {{1, 0, 0, 0}, {4, 2, 3, 2}, {41, 40, 30, 30}};
    for (const auto& c : cases) {
        clearDrawTarget();
        game.play.livesShown = c.livesShown;
        game.play.values.bombs = c.bombs;
        drawHud(0);
        EXPECT_EQ(iconsIn(596, kShipColour), c.shipIcons) << c.livesShown << " lives";
        EXPECT_EQ(iconsIn(4, kBombColour), c.bombIcons) << c.bombs << " bombs";
    }
}

TEST_F(Hud, ChosenPauseItemBlinksOnlyAfterAConfirm) {
    game.scene.paused = 1;
    game.scene.pauseCursor = 2;  // "SAVE", row 312: its first glyph centred at (318, 168)
    const struct {
        int pauseWait;
        FontTag font;
    } cases[] = {{0, FontTag::Highlighted},
                 {2, FontTag::Large},
                 {3, FontTag::Large},
                 {4, FontTag::Highlighted}};
    for (const auto& c : cases) {
        clearDrawTarget();
        drawHud(c.pauseWait);
        EXPECT_EQ(glyphAt(318, 168).cell, cellOf('S'));
        EXPECT_EQ(glyphAt(318, 168).font, c.font) << "pauseWait " << c.pauseWait;
        EXPECT_EQ(glyphAt(354, 168).font, FontTag::Large) << "LOAD is not chosen";
    }
}

}  // namespace
