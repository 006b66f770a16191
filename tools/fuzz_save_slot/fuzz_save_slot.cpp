// libFuzzer target: the save-slot reader takes any byte string as a slot file. What it accepts
// lies in the ranges the game can use, and writing it out again reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "persist/save_slots.h"

namespace {

bool inRange(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

bool usable(const SaveSlotRecord& r) {
    const GameValues& v = r.values;
    bool ok = inRange(r.month, 1, 12) && inRange(r.day, 1, 31) && inRange(r.hour, 0, 23) &&
              inRange(r.minute, 0, 59) && inRange(r.difficulty, 0, 3) && inRange(r.stage, 1, 10) &&
              inRange(v.score, 0, 99999999) && inRange(v.rank, 0, 1000) && v.livesStock >= 1 &&
              inRange(v.bombs, 0, 10) && inRange(v.itemCycle, 0, 5);
    for (int pod = 0; pod < 2; ++pod) {
        ok = ok && inRange(v.weaponKind[pod], 0, 2) && inRange(v.weaponLevel[pod], 0, 5) &&
             inRange(v.savedWeaponKind[pod], 0, 2) && inRange(v.savedWeaponLevel[pod], 0, 5);
    }
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    SaveSlotRecord record{};
    if (!parseSaveSlotText(reinterpret_cast<const char*>(bytes), size, record)) return 0;
    if (!usable(record)) std::abort();
    char line[kSlotTextCapacity];
    const int length = formatSaveSlotText(record, line, sizeof line);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof line) std::abort();
    SaveSlotRecord again{};
    if (!parseSaveSlotText(line, static_cast<size_t>(length), again)) std::abort();
    if (!(record == again)) std::abort();
    return 0;
}
