/*
 * Reads, writes and loads the numbered save slot files in the text form of parseSaveSlotText and
 * formatSaveSlotText. readSaveSlot builds on readSaveSlotRecord, and writeSaveSlot fills a record
 * from the clock and game.play.
 */
#include "persist/save_slots.h"

#include <cstdio>

#include "persist/atomic_write.h"
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "shell/game_globals.h"

namespace {

bool slotPath(int slot, char (&path)[32]) {
    // Slots run 0..60; with %02d the longest path, "Option/sav/save60.dat", has 21 characters and
    // fits the 32-byte buffer.
    if (slot < 0 || slot >= kSaveSlotCount) return false;
    std::snprintf(path, sizeof path, "Option/sav/save%02d.dat", slot);
    return true;
}

}  // namespace

SlotRead readSaveSlotRecord(int slot, SaveSlotRecord& out) {
    char path[32];
    if (!slotPath(slot, path)) return SlotRead::kMissing;
    char name[kMaxFilePath];
    std::FILE* file = gameFilePath(path, name, sizeof name) ? std::fopen(name, "rb") : nullptr;
    if (!file) return SlotRead::kMissing;
    char text[kSlotTextCapacity];
    // At most 256 bytes are read, so a file of 256 bytes or more reaches parseSaveSlotText with
    // length 256 and is refused as damaged.
    const size_t length = std::fread(text, 1, sizeof text, file);
    std::fclose(file);
    return parseSaveSlotText(text, length, out) ? SlotRead::kValid : SlotRead::kDamaged;
}

bool writeSaveSlot(int slot) {
    char path[32];
    if (!slotPath(slot, path)) return false;
    DateTime now{2000, 1, 1, 0, 0, 0};  // kept when the clock cannot be read
    getDateTime(&now);
    const GameProgress& play = game.play;
    SaveSlotRecord record{
        now.year,   now.month,       now.day,    now.hour,
        now.minute, play.difficulty, play.stage, slot == 0 ? play.values : play.stageStartSnapshot};
    char text[kSlotTextCapacity];
    const int length = formatSaveSlotText(record, text, sizeof text);
    return writeFileAtomically(path, text, static_cast<size_t>(length));
}

bool readSaveSlot(int slot) {
    SaveSlotRecord record{};
    if (readSaveSlotRecord(slot, record) != SlotRead::kValid) return false;
    game.play.difficulty = record.difficulty;
    game.play.stage = record.stage;
    game.play.values = record.values;
    // The snapshot also gets the loaded values, so the stage entered from the slot starts from
    // them.
    game.play.stageStartSnapshot = record.values;
    return true;
}
