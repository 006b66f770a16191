/*
 * Prepares and draws the rows of the save and load lists. buildSlotList reads every slot the
 * current mode shows into the shared slotList and formats each row's date, difficulty with stage,
 * and score once. drawSlotList then draws at most kSlotRowsShown of those prepared rows, starting
 * at topRow. buildSlotList must therefore run with the same saveMode before drawing. Entry i
 * stands for slot i + 1 in save mode and slot i in load mode.
 */
#include "menus/slot_list.h"

#include <cstdio>

#include "menus/menu_text.h"
#include "platform/platform.h"
#include "shell/game_globals.h"

// Sized for every slot; entries at or past the mode's entry count stay cleared with a score of -1.
SlotListEntry slotList[kSaveSlotCount];

namespace {

// Every name is six characters wide, so "%6s" lines the stage numbers up across rows.
constexpr const char* kRightAlignedDifficulty[4] = {"  EASY", "NORMAL", "  HARD", "INSANE"};
constexpr int kHeaderColumn = 20;
constexpr int kHeaderY = 207;
constexpr int kFirstRowColumn = 67;
// Rows advance along x: row r sits at column 67 + 38r, so row 2 is at 143. The cursor moves the
// other way: 542 - 76 = 466 for row 2.
constexpr int kRowStep = 38;
constexpr int kSecondLine = 14;
constexpr int kCursorX = 542;
constexpr int kCursorY = 13;
constexpr int kNumberY = 23;
constexpr int kNumberShift = 7;
constexpr int kNumberDigits = 2;  // right-aligned in 3 places
constexpr int kAutoY = 20;
constexpr int kDateY = 82;
constexpr int kInfoY = 283;
constexpr int kScoreY = 315;

// Every value here was range-checked by the slot reader, so each text fits its field.
void fillEntry(const SaveSlotRecord& record, SlotListEntry& entry) {
    // The date is 16 characters, which fits with its terminator in the 20-byte field.
    std::snprintf(entry.dateText, sizeof entry.dateText, "%04d/%02d/%02d %02d:%02d",
                  static_cast<int>(record.year), static_cast<int>(record.month),
                  static_cast<int>(record.day), static_cast<int>(record.hour),
                  static_cast<int>(record.minute));
    // Difficulty 1 and stage 3 give "NORMAL stage 3".
    std::snprintf(entry.infoText, sizeof entry.infoText, "%6s stage%2d",
                  kRightAlignedDifficulty[record.difficulty], static_cast<int>(record.stage));
    entry.slotScore = record.values.score;
    // Only slotUsed makes drawSlotList draw the date, info and score.
    entry.slotUsed = 1;
}

}  // namespace

void buildSlotList(bool saveMode) {
    const int entries = saveMode ? kSaveListEntries : kLoadListEntries;
    for (int i = 0; i < kSaveSlotCount; ++i) {
        SlotListEntry& entry = slotList[i];
        // Every entry is reset first, so a slot that became empty or damaged since the last build
        // shows nothing stale.
        entry = SlotListEntry{};
        entry.slotScore = -1;
        if (i >= entries) continue;
        SaveSlotRecord record{};
        // A damaged slot leaves slotUsed at 0 but sets damaged, so the row shows "DAMAGED" instead
        // of texts.
        const SlotRead read = readSaveSlotRecord(slotOfEntry(i, saveMode), record);
        if (read == SlotRead::kValid) fillEntry(record, entry);
        entry.damaged = read == SlotRead::kDamaged;
    }
}

void drawSlotList(int16_t topRow, int16_t cursor, bool saveMode) {
    drawMenuText(kHeaderColumn, kHeaderY, saveMode ? "SAVE" : "LOAD", true);
    const int entries = saveMode ? kSaveListEntries : kLoadListEntries;
    // Stops at whichever limit comes first. In the load list with topRow 50, only entries 50..60
    // are shown, which is 11 rows.
    for (int r = 0; r < kSlotRowsShown && topRow + r < entries; ++r) {
        const int index = topRow + r;
        const SlotListEntry& entry = slotList[index];
        const int column = kFirstRowColumn + kRowStep * r;
        // A cursor of -1 never matches an index, so no cursor is drawn.
        if (index == cursor)
            drawImage(kCursorX - kRowStep * r, kCursorY, game.images.common.cursorImage, 1);
        const int slot = slotOfEntry(index, saveMode);
        // Slot 0 is reachable only in load mode, where entry 0 maps to it.
        if (slot == 0) {
            drawListText(column, kAutoY, "AUTO");
            drawListText(column + kSecondLine, kAutoY, "SAVE");
        } else {
            drawListNumber(column + kNumberShift, kNumberY, slot, kNumberDigits);
        }
        // "DAMAGED" takes the date position; such an entry has slotUsed 0, so the next line skips
        // the rest.
        if (entry.damaged) drawListText(column, kDateY, "DAMAGED");
        if (!entry.slotUsed) continue;
        drawListText(column, kDateY, entry.dateText);
        drawListText(column, kInfoY, entry.infoText);
        char score[16];
        // The score is right-aligned in eight places before "pts".
        std::snprintf(score, sizeof score, "%8dpts", static_cast<int>(entry.slotScore));
        drawListText(column + kSecondLine, kScoreY, score);
    }
}
