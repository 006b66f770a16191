// The rows of the save and load dialogs: one per slot, with the date, difficulty, stage and
// score of the game saved there.
#pragma once

#include <cstdint>

#include "persist/save_slots.h"

struct SlotListEntry {
    char dateText[20];  // "YYYY/MM/DD hh:mm"
    char infoText[20];  // the difficulty's right-aligned name and the stage
    int32_t slotScore;  // -1 for an empty slot
    uint8_t slotUsed;   // the slot holds a game that can be loaded
    uint8_t damaged;    // the slot file exists but cannot be used
};

// The load list shows slots 0..60; the save list slots 1..60 (slot 0 is written only by the
// game itself).
constexpr int16_t kLoadListEntries = 61;
constexpr int16_t kSaveListEntries = 60;
extern SlotListEntry slotList[kSaveSlotCount];

// The slot behind a list entry.
inline int slotOfEntry(int entry, bool saveMode) {
    return saveMode ? entry + 1 : entry;
}

void buildSlotList(bool saveMode);
// 14 rows from topRow; cursor -1 draws no cursor.
void drawSlotList(int16_t topRow, int16_t cursor, bool saveMode);
constexpr int16_t kSlotRowsShown = 14;
