// The title menu driven by key taps: each way of starting a game leaves the game set up as it
// must start, and the ways out end the menu only when they should.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "input/buttons.h"
#include "menus/menu_scene_fixture.h"
#include "menus/menus.h"
#include "persist/save_slots.h"

namespace {

// Builds a 300-byte replay file whose first byte is the given difficulty and whose second byte is
// 0x10, with every later byte zero. The replay tests show that byte 0 of a replay sets the game's
// difficulty on load.
void writeReplay(const char* path, uint8_t difficulty) {
    std::string bytes(300, '\0');
    bytes[0] = static_cast<char>(difficulty);
    bytes[1] = 0x10;
    writeTextFile(path, bytes);
}

// Follows the field order the save slot test formats: five date numbers, then the difficulty (here
// always 1), then the stage. This fixed 1 is why both continue cases expect difficulty 1.
SaveSlotRecord slotRecord(int16_t stage, GameValues values) {
    return {2015, 3, 1, 9, 5, 1, stage, values};
}

// Every set field differs from a default GameValues, so the continue case can only pass if the
// slot's own values were loaded rather than new-game values.
GameValues stageFiveValues() {
    GameValues v;
    v.score = 1234567;
    v.rank = 300;
    v.livesStock = 5;
    v.bombs = 7;
    v.weaponKind[0] = 2;
    v.weaponLevel[0] = 4;
    return v;
}

}  // namespace

class TitleMenuTest : public MenuSceneTest {};

// Each case starts from a fresh fixture, runs its prepare step, feeds its taps to the title menu,
// and then compares the game's starting progress field by field.
TEST_F(TitleMenuTest, EachWayToStartSetsUpTheGameItStarts) {
    // The values game.play must hold once the menu has returned.
    struct Expected {
        int16_t stage;
        int16_t difficulty;
        int16_t playMode;
        uint8_t practiceMode;
        GameValues values;
    };
    // The prepare step writes the files or records a case needs before the menu runs. The taps are
    // then fed to the menu in order.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<Tap> taps;
        Expected expected;
    };
    // The rank, bomb and weapon choices the practice taps pick. Any field not set here keeps its
    // GameValues default, and the whole set is compared.
    GameValues practice;
    practice.rank = 990;
    practice.bombs = 2;
    practice.weaponKind[0] = 1;
    practice.weaponKind[1] = 2;
    practice.weaponLevel[0] = 2;
    practice.weaponLevel[1] = 5;
    const Case cases[] = {
        {"new game on HARD",
         [] {},
         {confirm(kKeyReturn), move(kKeyDown), confirm(kKeyReturn)},
         {1, 2, 0, 0, GameValues{}}},
        // Stage 4 is the highest reached on INSANE, so STAGE wraps from 1 to 4 on "left".
        {"practice on INSANE",
         [] { game.records.highestStage[3] = 4; },
         {move(kKeyDown), move(kKeyDown),  move(kKeyDown),      confirm(kKeyReturn),
          move(kKeyDown), move(kKeyDown),  confirm(kKeyReturn), move(kKeyLeft),
          move(kKeyDown), move(kKeyLeft),  move(kKeyDown),      move(kKeyRight),
          move(kKeyDown), move(kKeyRight), move(kKeyRight),     move(kKeyDown),
          move(kKeyLeft), move(kKeyDown),  move(kKeyLeft),      move(kKeyDown),
          move(kKeyLeft), move(kKeyDown),  confirm(kKeyReturn)},
         {4, 3, 3, 1, practice}},
        {"continue from slot 5",
         [] { writeSlotFile(5, slotRecord(5, stageFiveValues())); },
         {move(kKeyDown), confirm(kKeyReturn), move(kKeyDown), move(kKeyDown), move(kKeyDown),
          move(kKeyDown), move(kKeyDown), confirm(kKeyReturn)},
         {5, 1, 3, 0, stageFiveValues()}},
        // A slot of the first stage holding the new-game values plays like a new game.
        {"continue from the first stage",
         [] { writeSlotFile(0, slotRecord(1, GameValues{})); },
         {move(kKeyDown), confirm(kKeyReturn), confirm(kKeyReturn)},
         {1, 1, 0, 0, GameValues{}}},
        {"replay",
         [] { writeReplay("replay/HARD-000001000pts.rpy", 2); },
         {move(kKeyDown), move(kKeyDown), confirm(kKeyReturn), confirm(kKeyReturn)},
         {1, 2, 1, 0, GameValues{}}},
        {"attract demo after 2400 idle frames",
         [] {
             // The demo replay is read from this folder, so the folder is made before the file is
             // written into it.
             std::filesystem::create_directories("data_noenc");
             writeReplay("data_noenc/mihon.rpy", 0);
         },
         {{kKeyDown, 2400 + 10}},
         {1, 0, 2, 0, GameValues{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls SetUp and TearDown only once per test. Tearing down and setting up again
        // gives each case a clean game state and folder, and stops one case's files from leaking
        // into the next.
        TearDown();
        SetUp();
        c.prepare();
        // Every case here must make the menu return 1, which is what starting a game looks like
        // from outside. The Escape test below expects 0 when no game starts.
        EXPECT_EQ(runWithTaps(c.taps, [] { return runTitleMenu(); }), 1);
        const GameProgress& play = game.play;
        EXPECT_EQ(play.stage, c.expected.stage);
        EXPECT_EQ(play.difficulty, c.expected.difficulty);
        EXPECT_EQ(play.playMode, c.expected.playMode);
        EXPECT_EQ(play.practiceMode, c.expected.practiceMode);
        // Compares the whole value set at once, so a single stray field from a slot or from
        // practice fails the case.
        EXPECT_TRUE(play.values == c.expected.values);
    }
}

// Escape must end the menu only when it is newly pressed at the title itself. A key already held
// on entry, or a press that closes a dialog, must leave the title running.
TEST_F(TitleMenuTest, EscapeEndsTheMenuOnlyOnAFreshPressOfItsOwn) {
    struct Case {
        const char* name;
        bool heldAtEntry;
        std::vector<Tap> taps;
        bool ends;
    };
    const Case cases[] = {
        {"a press at the title", false, {move(kKeyEscape)}, true},
        // Held from the game over into the title: nothing until it is released.
        {"held at entry", true, {}, false},
        // CONTINUE, then Escape cancels the dialog; the title stays.
        {"cancelling a dialog",
         false,
         {move(kKeyDown), confirm(kKeyReturn), move(kKeyEscape)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Holding the key before the menu runs makes it look held from the scene before. With no
        // taps given, only a release and a fresh press could end the menu.
        if (c.heldAtEntry) headlessSetKey(kKeyEscape, true);
        EXPECT_EQ(runWithTaps(c.taps, [] { return runTitleMenu(); }), 0);
        // The case's ends flag must be true exactly when closedByDriver is false. A menu that is
        // expected to end must therefore not need the driver to close it.
        EXPECT_EQ(!closedByDriver, c.ends);
    }
}
