// The item and pop-up tables and the stage-end tally's bonuses.
#pragma once

#include <cstdint>

constexpr int kItemSlots = 64;
constexpr int kLowItemSlots = 16;  // slots 0..15 are drawn below the airborne enemies
constexpr int kItemKinds = 10;
constexpr int kPopupSlots = 24;
constexpr int kPopupKinds = 7;

enum ItemKind : int32_t {
    kItemLeftRed = 0,   // 0..2 left weapon RED, GREEN, BLUE
    kItemRightRed = 3,  // 3..5 right weapon RED, GREEN, BLUE
    kItemBomb = 6,
    kItemSmallBonus = 7,
    kItemLargeBonus = 8,
    kItemRecovery = 9,
};

enum PopupKind : int16_t {
    kPopupLevel1 = 0,  // 0..4 the new weapon level 1..5
    kPopupPts5000 = 5,
    kPopupPts100 = 6,
};

enum RecordState : int32_t { kSlotFree = 0, kSlotSpawned = 1, kSlotActive = 2 };

struct Item {
    int32_t state;
    int32_t age;  // wraps to 0 at 65535
    int32_t itemKind;
    double x, y;
    double leaveAccel;  // outward acceleration once leaving, 0..3.8
    double orbitAngle;
    int16_t orbitAngleInt;
    int16_t leaving;
    int16_t spinDir;  // 0 left power-ups, 3 right ones, -1/+1 bomb and recovery
    double centreX, centreY;
    double orbitRadius;
    int16_t brightness;  // 0..255, falls before each colour change
    int16_t pickupRadius;
    int16_t cullMargin;
};

struct InfoPopup {
    int32_t state;
    int32_t age;
    int16_t popupKind;
    double x, y;
    int16_t size;
    int16_t frame;  // 0/1, the two-frame flicker
};

struct ResultTally {
    int32_t smallBonus;  // fixed on the tally's first frame
    int32_t largeBonus;
    int32_t livesBonus;
    int32_t lastCounter;  // the counter the tally last acted on, so a redraw adds nothing twice
};

struct ItemTables {
    Item items[kItemSlots] = {};
    int16_t lowItemCount = 0;               // high-water mark of slots 0..15 in use
    int16_t highItemCount = kLowItemSlots;  // high-water mark of slots 16..63 in use
    InfoPopup popups[kPopupSlots] = {};
    ResultTally tally = {};
};
