// The replay browser and the save and load dialogs, called as the title and the pause call
// them: what a confirm does on each kind of row, and the overwrite question.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/buttons.h"
#include "menus/menu_scene_fixture.h"
#include "menus/menus.h"

namespace {

// Builds default values with only the score set, so that slot contents can be told apart by their
// score.
GameValues scoreOf(int32_t score) {
    GameValues v;
    v.score = score;
    return v;
}

}  // namespace

class ListDialogsTest : public MenuSceneTest {};

TEST_F(ListDialogsTest, AConfirmTakesOnlyARowThatCanBeUsed) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        // The dialog reports a cancel through the flag it is given. Its return value is not
        // checked here.
        std::function<uint8_t(bool&)> dialog;
        std::vector<Tap> taps;
        // Compared with !closedByDriver: true means the dialog returned within the frames the
        // driver allows after the last tap.
        bool endsByItself;
        bool cancelled;
    };
    // Both entry points are wrapped to the same signature so that every case can hold either one.
    auto replays = [](bool& cancelled) { return replayBrowser(cancelled); };
    auto slots = [](bool& cancelled) { return pauseLoadDialog(cancelled); };
    const Case cases[] = {
        {"no replay: a confirm cancels", [] {}, replays, {move(kKeyReturn)}, true, true},
        {"an unplayable replay stays listed",
         [] { writeTextFile("replay/bad.rpy", std::string(1, '\x09')); },
         replays,
         {move(kKeyReturn)},
         false,
         true},
        {"a replay",
         [] { writeTextFile("replay/a.rpy", std::string(1, '\x02')); },
         replays,
         {move(kKeyReturn)},
         true,
         false},
        {"an empty slot", [] {}, slots, {move(kKeyDown), move(kKeyReturn)}, false, true},
        {"a damaged slot",
         [] { writeTextFile("Option/sav/save01.dat", "1 2 3"); },
         slots,
         {move(kKeyDown), move(kKeyReturn)},
         false,
         true},
        {"a saved slot",
         [] {
             writeSlotFile(1, {2021, 5, 6, 7, 8, 2, 4, scoreOf(99)});
         },
         slots,
         {move(kKeyDown), move(kKeyReturn)},
         true,
         false},
        {"Escape", [] {}, slots, {move(kKeyEscape)}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder and platform, so files written by one case cannot reach
        // the next.
        TearDown();
        SetUp();
        c.prepare();
        bool cancelled = false;
        runWithTaps(c.taps, [&] { return c.dialog(cancelled); });
        EXPECT_EQ(!closedByDriver, c.endsByItself);
        EXPECT_EQ(cancelled, c.cancelled);
    }
}

TEST_F(ListDialogsTest, TheSaveDialogAsksBeforeOverwritingWithNoUnderTheCursor) {
    struct Case {
        const char* name;
        std::vector<Tap> taps;  // from slot 1, which holds a game
        int32_t slotScore;
    };
    const Case cases[] = {
        {"confirmed at once: NO", {move(kKeyReturn), move(kKeyReturn), move(kKeyEscape)}, 11},
        {"YES", {move(kKeyReturn), move(kKeyUp), {kKeyReturn, 80}}, 22},
        {"an empty slot needs no question", {move(kKeyDown), {kKeyReturn, 80}}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Slot 1 holds score 11 before each case, while the pause offers score 22. A 22 afterwards
        // means slot 1 was overwritten, and an 11 means it was left alone.
        writeSlotFile(1, {2021, 5, 6, 7, 8, 1, 2, scoreOf(11)});
        game.play.stage = 3;
        // The YES case expects 22 in the slot, so the save writes this stage-start snapshot rather
        // than the live values, whose score stays at its default.
        game.play.stageStartSnapshot = scoreOf(22);
        runWithTaps(c.taps, [] { return pauseSaveDialog(); });
        // The dialog ends by itself: after a save, once the updated list was shown a while.
        EXPECT_FALSE(closedByDriver);
        SaveSlotRecord record{};
        ASSERT_EQ(readSaveSlotRecord(1, record), SlotRead::kValid);
        EXPECT_EQ(record.values.score, c.slotScore);
    }
    // The last case saved into slot 2 at stage 3. Its file is still there because no TearDown
    // follows the loop.
    SaveSlotRecord record{};
    EXPECT_EQ(readSaveSlotRecord(2, record), SlotRead::kValid);  // from the last case
    EXPECT_EQ(record.stage, 3);
}
