// The title menu's own record and its screens. Screens 3..8 (configuration) live in their own
// files; every screen runs one frame of its input and drawing.
#pragma once

#include <cstdint>

#include "menus/menu_model.h"

enum TitleScreen : int16_t {
    kMainScreen = 0,
    kDifficultyScreen = 1,
    kPracticeScreen = 2,
    kConfigScreen = 3,
    kKeyConfigScreen = 4,
    kSoundScreen = 5,
    kDisplayScreen = 6,
    kPadConfigScreen = 7,
    kDataResetScreen = 8,
    kResetNoticeScreen = 9,
    kTitleScreenCount = 10,
};

struct TitleMenu {
    int16_t titleScreen;
    int16_t screenAtFrameStart;  // a screen is drawn only in frames where it did not change
    int16_t cursor;
    int16_t confirmCounter;
    int16_t framesOnScreen;  // up to 8; the items take input from the third frame
    int16_t idleFrames;      // frames on the main screen without a cursor change
    int32_t introTimer;
    int16_t menuSlide;
    int32_t backgroundAlpha;
    bool startGame;
    uint8_t result;
    uint8_t windowedAtEntry;
    uint8_t largeScreenAtEntry;
    int32_t logoImage;
    int32_t backImage;
    int32_t dialogImage;
    FreshKey escape;
};

// Text rows of the title screens: headers at y 64, items at y 80 unless a screen says otherwise.
constexpr int kHeaderColumn = 250;
constexpr int kHeaderY = 64;
constexpr int kItemY = 80;

// A screen draws itself only when it is still the screen the frame began with.
inline bool screenStillShown(const TitleMenu& menu) {
    return menu.titleScreen == menu.screenAtFrameStart;
}

// Goes to another screen with the cursor on the given item.
void openScreen(TitleMenu& menu, int16_t screen, int16_t cursor);

// The plain item list of a screen: the cursor moves while the confirm count is idle; a confirm
// on an item that takes one (bit i of confirmable) starts the count. Returns the item that acts
// on this frame, else -1.
constexpr uint32_t kAllItems = 0xFFFFFFFFu;
int stepItemList(TitleMenu& menu, int16_t count, uint32_t confirmable = kAllItems);

struct MenuItem {
    const char* text;
    int16_t column;
};
// The items, lit as the menu model says, and the header (may be null) always lit, on a panel
// reaching across to panelTo.
void drawItemList(const TitleMenu& menu, const char* header, const MenuItem* items, int count,
                  int y, int panelTo);

// Screens 3 to 9.
void runConfigScreen(TitleMenu& menu);
void runKeyConfigScreen(TitleMenu& menu);
void runPadConfigScreen(TitleMenu& menu);
void runSoundScreen(TitleMenu& menu);
void runDisplayScreen(TitleMenu& menu);
void runDataResetScreen(TitleMenu& menu);
void runResetNoticeScreen(TitleMenu& menu);
// Screen 2.
void runPracticeScreen(TitleMenu& menu);
