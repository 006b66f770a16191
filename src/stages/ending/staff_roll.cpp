#include "stages/ending/staff_roll.h"

#include <algorithm>

#include "shell/game_globals.h"
#include "world/draw/text.h"

namespace {

constexpr int kLineSpacing = 30;
constexpr int kFirstRow = 640;   // line 0's text row at position 0: just below the screen
constexpr int kLowestRow = -9;   // rows drawn: a line is partly on the screen in -9..649
constexpr int kHighestRow = 649;
constexpr int kPassedRow = -10;  // the last line at or beyond this row has left the screen
constexpr int kTextColumn = 32;

StaffRoll& roll() {
    return game.stageShared.staffRoll;
}

// A count from a restored record is never trusted further than the table reaches.
int linesHeld(const StaffRoll& r) {
    return std::clamp<int>(r.staffLineCount, 0, kStaffLines);
}

int lineRow(int line, int position) {
    return kLineSpacing * line - position + kFirstRow;
}

}  // namespace

void drawStaffRoll() {
    const StaffRoll& r = roll();
    for (int line = 0; line < linesHeld(r); ++line) {
        const int row = lineRow(line, r.staffRollPosition);
        if (row >= kLowestRow && row <= kHighestRow) {
            drawTextLarge(row, kTextColumn, r.staffLines[line], true);
        }
    }
}

void stepStaffRoll() {
    StaffRoll& r = roll();
    const int lines = linesHeld(r);
    if (lines == 0) return;
    if (lineRow(lines - 1, r.staffRollPosition) <= kPassedRow) {
        r.staffLineCount = 0;
        return;
    }
    r.staffRollPosition += 1;
}

void holdStaffRoll() {
    roll().staffRollPosition = kStaffRollWaiting;
}
