// The configuration screens driven through the title menu: keys, pad buttons, volumes, the
// display options and the data reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "input/buttons.h"
#include "menus/menu_scene_fixture.h"
#include "menus/menus.h"

namespace {
constexpr int kKeyQ = 16;
}  // namespace

namespace {

// From the main screen: CONFIG, then the n-th entry of the configuration list.
std::vector<Tap> openConfigEntry(int entry) {
    std::vector<Tap> taps(4, move(kKeyDown));
    taps.push_back(confirm(kKeyReturn));
    for (int i = 0; i < entry; ++i)
        taps.push_back(move(kKeyDown));
    taps.push_back(confirm(kKeyReturn));
    return taps;
}

constexpr int kKeyConfigEntry = 0;
constexpr int kSoundEntry = 2;
constexpr int kDisplayEntry = 3;
constexpr int kDataResetEntry = 4;

}  // namespace

class ConfigScreensTest : public MenuSceneTest {};

TEST_F(ConfigScreensTest, AKeyPressedOnAnItemIsAssignedAndItsOldOwnerTakesTheReplacedKey) {
    struct Case {
        const char* name;
        std::vector<Tap> onScreen;  // from the first item, LEFT
        int button;                 // keyConfig entry
        int32_t key;
        int otherButton;  // the button that had the key before, or -1
        int32_t otherKey;
    };
    const Case cases[] = {
        {"a free key on LEFT", {move(kKeyQ)}, kKeyButtonLeft, kKeyQ, -1, 0},
        // D is RIGHT's key: RIGHT gets LEFT's A. The third item is UP (keyConfig entry 1).
        {"RIGHT's key on LEFT", {move(kKeyD)}, kKeyButtonLeft, kKeyD, kKeyButtonRight, kKeyA},
        {"Enter on UP",
         {move(kKeyDown), move(kKeyDown), move(kKeyReturn)},
         kKeyButtonUp,
         kKeyReturn,
         -1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        runWithTaps(openConfigEntry(kKeyConfigEntry) + c.onScreen, [] { return runTitleMenu(); });
        EXPECT_EQ(game.options.keyConfig[c.button], c.key);
        if (c.otherButton >= 0) {
            EXPECT_EQ(game.options.keyConfig[c.otherButton], c.otherKey);
        }
    }
}

TEST_F(ConfigScreensTest, VolumesStepWithinTheirRange) {
    game.options.seVolume = 99;
    game.options.musicVolume = 1;
    runWithTaps(openConfigEntry(kSoundEntry) + std::vector<Tap>{move(kKeyRight), move(kKeyRight),
                                                                move(kKeyDown), move(kKeyLeft),
                                                                move(kKeyLeft)},
                [] { return runTitleMenu(); });
    EXPECT_EQ(game.options.seVolume, 100);
    EXPECT_EQ(game.options.musicVolume, 0);
}

TEST_F(ConfigScreensTest, DisplayOptionsKeepTheirRulesAndWindowOrResolutionRestartTheDisplay) {
    struct Case {
        const char* name;
        std::vector<Tap> onScreen;  // from WINDOW MODE
        bool restart;
        Options expected;  // the display fields only
    };
    Options start;
    start.largeScreen = 0;
    auto with = [&](auto change) {
        Options o = start;
        change(o);
        return o;
    };
    const Case cases[] = {
        {"window mode", {move(kKeyRight)}, true, with([](Options& o) { o.windowed = 1; })},
        // 16:10 needs 1024*768, so the resolution changes too and the display restarts.
        {"aspect at 640*480",
         {move(kKeyDown), move(kKeyDown), move(kKeyRight)},
         true,
         with([](Options& o) {
             o.aspectRatio = 1;
             o.largeScreen = 1;
         })},
        // CONTROL MODE changes only under SIDE; back to VERTICAL it is VERTICAL again.
        {"control mode under vertical",
         {move(kKeyDown), move(kKeyDown), move(kKeyDown), move(kKeyDown), move(kKeyRight)},
         false,
         start},
        // Under SIDE control the arrows follow the turned picture: Right is the menu's up and
        // Down its right.
        {"screen mode side, control side, screen back",
         {move(kKeyDown), move(kKeyDown), move(kKeyDown), move(kKeyRight), move(kKeyDown),
          move(kKeyRight), move(kKeyRight), move(kKeyDown)},
         false,
         start},
        {"screen mode side, control side",
         {move(kKeyDown), move(kKeyDown), move(kKeyDown), move(kKeyRight), move(kKeyDown),
          move(kKeyRight)},
         false,
         with([](Options& o) {
             o.verticalScreen = 0;
             o.verticalControl = 0;
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        game.options = start;
        const uint8_t result =
            runWithTaps(openConfigEntry(kDisplayEntry) + c.onScreen, [] { return runTitleMenu(); });
        const Options& o = game.options;
        EXPECT_EQ(result == 0 && !closedByDriver, c.restart);
        EXPECT_EQ(game.scene.displayRestart, c.restart ? 1 : 0);
        EXPECT_EQ(o.windowed, c.expected.windowed);
        EXPECT_EQ(o.largeScreen, c.expected.largeScreen);
        EXPECT_EQ(o.aspectRatio, c.expected.aspectRatio);
        EXPECT_EQ(o.verticalScreen, c.expected.verticalScreen);
        EXPECT_EQ(o.verticalControl, c.expected.verticalControl);
    }
}

TEST_F(ConfigScreensTest, TheDataResetAsksFirstWithNoUnderTheCursor) {
    writeTextFile("Option/sav/save03.dat", "x");
    // A confirm at once answers NO: nothing is deleted.
    runWithTaps(openConfigEntry(kDataResetEntry) + std::vector<Tap>{confirm(kKeyReturn)},
                [] { return runTitleMenu(); });
    EXPECT_TRUE(std::filesystem::exists("Option/sav/save03.dat"));
    EXPECT_EQ(game.scene.displayRestart, 0);

    TearDown();
    SetUp();
    writeTextFile("Option/sav/save03.dat", "x");
    const uint8_t result = runWithTaps(
        openConfigEntry(kDataResetEntry) + std::vector<Tap>{move(kKeyUp), confirm(kKeyReturn)},
        [] { return runTitleMenu(); });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(closedByDriver);
    EXPECT_FALSE(std::filesystem::exists("Option/sav/save03.dat"));
    EXPECT_EQ(game.scene.displayRestart, 1);
    EXPECT_EQ(game.scene.dataResetNotice, 1);
}
