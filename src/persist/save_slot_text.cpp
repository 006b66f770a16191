/*
 * Converts a save slot record to and from its text line of 23 decimal numbers. toNumbers and
 * fromNumbers map the record's fields to one array in the file order that kFieldRanges follows, so
 * all three must change together. parseSaveSlotText accepts a line only when every number parses,
 * lies within its range and only whitespace follows. formatSaveSlotText writes the numbers with
 * single spaces between them and a CR LF at the end.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/save_slots.h"

namespace {

// Seven header fields (five for date and time, then difficulty and stage) plus the sixteen game
// values.
constexpr int kFieldCount = 23;

struct FieldRange {
    int64_t min;
    int64_t max;
};

// In file order: date and time, difficulty, stage, then the sixteen game values. The ranges are
// those the game itself can produce, so every value read back is safe to index or draw with.
constexpr FieldRange kFieldRanges[kFieldCount] = {
    {0, 9999},     {1, 12},       {1, 31}, {0, 23}, {0, 59},  // date and time
    {0, 3},        {1, 10},                                   // difficulty, stage
    {0, 99999999}, {0, 99999999},                             // score, extend counter
    {0, 1000},     {1, 32767},    {0, 10}, {0, 5},            // rank, lives, bombs, cycle
    {0, 11},       {0, 1},                                    // cleared stages, life lost
    {0, 2},        {0, 2},        {0, 5},  {0, 5},            // weapons at the last death
    {0, 2},        {0, 2},        {0, 5},  {0, 5},            // weapons held
};

void toNumbers(const SaveSlotRecord& r, int64_t (&n)[kFieldCount]) {
    const GameValues& v = r.values;
    const int64_t numbers[kFieldCount] = {r.year,
                                          r.month,
                                          r.day,
                                          r.hour,
                                          r.minute,
                                          r.difficulty,
                                          r.stage,
                                          v.score,
                                          v.extendCounter,
                                          v.rank,
                                          v.livesStock,
                                          v.bombs,
                                          v.itemCycle,
                                          v.stageClearCount,
                                          v.lifeLostMark,
                                          v.savedWeaponKind[0],
                                          v.savedWeaponKind[1],
                                          v.savedWeaponLevel[0],
                                          v.savedWeaponLevel[1],
                                          v.weaponKind[0],
                                          v.weaponKind[1],
                                          v.weaponLevel[0],
                                          v.weaponLevel[1]};
    // sizeof n is the size of the whole referenced array of 23 int64_t, so every field is copied.
    std::memcpy(n, numbers, sizeof n);
}

// Only called with numbers inside kFieldRanges, so every narrowing below keeps its value.
void fromNumbers(const int64_t (&n)[kFieldCount], SaveSlotRecord& r) {
    r.year = static_cast<int32_t>(n[0]);
    r.month = static_cast<int32_t>(n[1]);
    r.day = static_cast<int32_t>(n[2]);
    r.hour = static_cast<int32_t>(n[3]);
    r.minute = static_cast<int32_t>(n[4]);
    r.difficulty = static_cast<int16_t>(n[5]);
    r.stage = static_cast<int16_t>(n[6]);
    GameValues& v = r.values;
    v.score = static_cast<int32_t>(n[7]);
    v.extendCounter = static_cast<int32_t>(n[8]);
    int16_t* const shortValues[] = {&v.rank,
                                    &v.livesStock,
                                    &v.bombs,
                                    &v.itemCycle,
                                    &v.stageClearCount,
                                    &v.lifeLostMark,
                                    &v.savedWeaponKind[0],
                                    &v.savedWeaponKind[1],
                                    &v.savedWeaponLevel[0],
                                    &v.savedWeaponLevel[1],
                                    &v.weaponKind[0],
                                    &v.weaponKind[1],
                                    &v.weaponLevel[0],
                                    &v.weaponLevel[1]};
    // Fields 9..22 are the fourteen int16_t game values, in the same order as toNumbers lists
    // them.
    for (int i = 0; i < 14; ++i)
        *shortValues[i] = static_cast<int16_t>(n[9 + i]);
}

}  // namespace

bool parseSaveSlotText(const char* text, size_t length, SaveSlotRecord& out) {
    // The copy is zero-filled and a length of 256 or more is refused, so it always ends in a
    // terminator for strlen and strtoll.
    char copy[kSlotTextCapacity] = {};
    if (length >= sizeof copy) return false;
    std::memcpy(copy, text, length);
    if (std::strlen(copy) != length) return false;  // a zero byte inside

    int64_t numbers[kFieldCount];
    const char* cursor = copy;
    for (int i = 0; i < kFieldCount; ++i) {
        char* end = nullptr;
        // errno is cleared before each number because strtoll sets ERANGE on overflow but never
        // clears it.
        errno = 0;
        // strtoll skips leading whitespace and takes an optional sign, so numbers may be split by
        // spaces, tabs or line breaks; end == cursor means no digits were found.
        const long long value = std::strtoll(cursor, &end, 10);
        if (end == cursor || errno == ERANGE) return false;
        // Example: a month of 13 lies outside 1..12, so the whole line is refused and out is left
        // untouched.
        if (value < kFieldRanges[i].min || value > kFieldRanges[i].max) return false;
        numbers[i] = value;
        cursor = end;
    }
    // Only whitespace may follow the 23rd number; a 24th number or any other character refuses the
    // line.
    for (; *cursor != '\0'; ++cursor) {
        if (*cursor != ' ' && *cursor != '\t' && *cursor != '\r' && *cursor != '\n') return false;
    }
    fromNumbers(numbers, out);
    return true;
}

int formatSaveSlotText(const SaveSlotRecord& record, char* out, size_t capacity) {
    int64_t n[kFieldCount];
    toNumbers(record, n);
    int length = 0;
    // The loop stops as soon as the text fills capacity.
    for (int i = 0; i < kFieldCount && length >= 0 && static_cast<size_t>(length) < capacity; ++i) {
        length += std::snprintf(out + length, capacity - length, i == 0 ? "%lld" : " %lld",
                                static_cast<long long>(n[i]));
    }
    // The CR LF is added only when room is left after the numbers.
    if (length >= 0 && static_cast<size_t>(length) < capacity)
        length += std::snprintf(out + length, capacity - length, "\r\n");
    return length;
}
