// Save slots: "Option/sav/save%02d.dat", one line of 23 numbers holding the state of a game at
// the start of a stage. Slot 0 is written automatically between a cleared stage and the next;
// slots 1..60 from the pause menu.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/game_progress.h"

constexpr int kSaveSlotCount = 61;
// A slot line is short; a file longer than this is not a slot.
constexpr size_t kSlotTextCapacity = 256;

struct SaveSlotRecord {
    int32_t year, month, day, hour, minute;  // local time of the save
    int16_t difficulty;
    int16_t stage;
    GameValues values;

    bool operator==(const SaveSlotRecord&) const = default;
};

// A slot's line: the date, difficulty, stage and the sixteen game values. A slot is valid only
// when all 23 numbers parse and lie in their ranges; otherwise nothing of it is used.
bool parseSaveSlotText(const char* text, size_t length, SaveSlotRecord& out);
// The line with its CR LF; returns its length.
int formatSaveSlotText(const SaveSlotRecord& record, char* out, size_t capacity);

enum class SlotRead { kValid, kMissing, kDamaged };

// Reads and checks a slot file. A damaged slot (a number missing, unreadable or out of its
// range) is never used.
SlotRead readSaveSlotRecord(int slot, SaveSlotRecord& out);

// Writes the slot with the current date, difficulty and stage: slot 0 with the game values as
// they are, any other slot with the values the current stage was entered with.
bool writeSaveSlot(int slot);

// Loads a valid slot into the game: difficulty, stage, the game values and the stage-start
// snapshot. False, with nothing changed, for a slot that cannot be used.
bool readSaveSlot(int slot);
