/*
 * Fills the roll's line table from the text file, stopping at 64 lines or at the file's end, and
 * records how many lines were read.
 */
#include "stages/ending/staff_text.h"

#include "platform/platform.h"

int16_t readStaffText(const char* path, StaffRoll& r) {
    // Zeroed first, so a file that cannot be opened leaves the roll empty.
    r.staffLineCount = 0;
    const int file = openFile(path);
    if (file == -1) return 0;
    int16_t count = 0;
    while (count < kStaffLines &&
           readLine(r.staffLines[count], kStaffLineBytes, file) != -1) {
        count += 1;
    }
    closeFile(file);
    r.staffLineCount = count;
    return count;
}
