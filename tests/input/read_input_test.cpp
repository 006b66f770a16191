/*
 * Tests readInput's per-frame hold counters for keys and for the pad inputs that keys are merged
 * into, the arrow and configured-key paths, the SIDE control turn of directions, and the direct
 * button and counter lookups. The first flag of readInput is false throughout, and the second
 * decides whether configured keys reach the pad.
 */
#include <gtest/gtest.h>

#include "input/buttons.h"
#include "input/input.h"
#include "input/input_test_fixture.h"

using ReadInputTest = HeadlessInputTest;

TEST_F(ReadInputTest, HoldCountersCountFromOneCapAt9999AndClearOnRelease) {
    headlessSetKey(kKeyZ, true);
    readInput(false, true);
    EXPECT_EQ(game.input.keyHeld[kKeyZ], 1);
    readInput(false, true);
    EXPECT_EQ(game.input.keyHeld[kKeyZ], 2);

    // From 9998, two reads give 9999 and then stay at 9999 instead of reaching 10000; the pad
    // input of SHOT stops at the same cap.
    game.input.keyHeld[kKeyZ] = 9998;
    readInput(false, true);
    readInput(false, true);
    EXPECT_EQ(game.input.keyHeld[kKeyZ], 9999);
    EXPECT_EQ(game.input.padHeld[game.options.padConfig[kPadShot]], 9999);

    headlessSetKey(kKeyZ, false);
    readInput(false, true);
    EXPECT_EQ(game.input.keyHeld[kKeyZ], 0);
    EXPECT_EQ(game.input.padHeld[game.options.padConfig[kPadShot]], 0);
}

TEST_F(ReadInputTest, KeyAndPadOfOneButtonGiveTheLargerCounterNotTheSum) {
    headlessSetKey(kKeyZ, true);
    for (int frame = 0; frame < 4; ++frame)
        readInput(false, true);
    // After 4 reads the key counter is at 4; on the fifth read the pad bit joins, and the pad
    // input reads 5, the key's count, rather than 5 + 1 = 6.
    headlessSetJoypadBits(1u << game.options.padConfig[kPadShot]);
    readInput(false, true);
    EXPECT_EQ(game.input.padHeld[game.options.padConfig[kPadShot]], 5);
}

TEST_F(ReadInputTest, ArrowsAlwaysMoveConfiguredKeysOnlyWhenAsked) {
    headlessSetKey(kKeyA, true);  // the default LEFT key
    readInput(false, false);
    EXPECT_EQ(game.input.padHeld[game.options.padConfig[kPadLeft]], 0);
    readInput(false, true);
    // The key's own counter kept running while it was not merged, so the LEFT input shows 2 on the
    // second read, not 1.
    EXPECT_EQ(game.input.padHeld[game.options.padConfig[kPadLeft]], 2);

    headlessReleaseAllKeys();
    game.options.keyConfig[kKeyButtonLeft] = 16;  // LEFT moved to Q
    // Even with LEFT moved to another key and configured keys left out, the arrow still drives the
    // LEFT input.
    headlessSetKey(kKeyLeft, true);
    readInput(false, false);
    EXPECT_EQ(game.input.padHeld[game.options.padConfig[kPadLeft]], 1);
}

TEST_F(ReadInputTest, PauseAndResetKeysAreNotMergedIntoThePad) {
    headlessSetKey(game.options.keyConfig[kKeyButtonPause], true);
    headlessSetKey(game.options.keyConfig[kKeyButtonReset], true);
    readInput(false, true);
    for (int input = 0; input < kPadInputCount; ++input)
        EXPECT_EQ(game.input.padHeld[input], 0);
}

TEST_F(ReadInputTest, SideControlReadsEachGameDirectionFromTheTurnedEntry) {
    struct Case {
        int gameDirection;
        int verticalEntry;
        int sideEntry;
    };
    const Case cases[] = {{kPadLeft, kPadLeft, kPadUp},
                          {kPadUp, kPadUp, kPadRight},
                          {kPadRight, kPadRight, kPadDown},
                          {kPadDown, kPadDown, kPadLeft}};
    // Under SIDE control each game direction reads the entry a quarter turn on: game LEFT reads
    // the UP entry, UP reads RIGHT, and so on.
    for (const Case& c : cases) {
        game.options.verticalControl = 1;
        EXPECT_EQ(directionSlot(c.gameDirection), game.options.padConfig[c.verticalEntry]);
        game.options.verticalControl = 0;
        EXPECT_EQ(directionSlot(c.gameDirection), game.options.padConfig[c.sideEntry]);
    }
}

TEST_F(ReadInputTest, DirectChecksAndCounterLookups) {
    // The flag picks the button: Z counts only for true, the BOMB pad bit only for false.
    EXPECT_FALSE(isButtonDown(true));
    headlessSetKey(kKeyZ, true);
    EXPECT_TRUE(isButtonDown(true));
    EXPECT_FALSE(isButtonDown(false));
    headlessSetJoypadBits(1u << game.options.padConfig[kPadBomb]);
    EXPECT_TRUE(isButtonDown(false));

    // Pad inputs run from 0 to 15; 16 and -1 give -1, while an out-of-range key code gives 0.
    game.input.padHeld[15] = 7;
    EXPECT_EQ(padCounter(15), 7);
    EXPECT_EQ(padCounter(16), -1);
    EXPECT_EQ(padCounter(-1), -1);
    EXPECT_EQ(keyCounter(256), 0);

    for (int mode : {1, 2}) {
        game.play.playMode = static_cast<int16_t>(mode);
        EXPECT_TRUE(isPlayback());
    }
    for (int mode : {0, 3}) {
        game.play.playMode = static_cast<int16_t>(mode);
        EXPECT_FALSE(isPlayback());
    }
}
