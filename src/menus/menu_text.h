// Text of the menus, placed as the menus describe positions: a column counted down the upright
// picture (screen x = 630 - column for the large font, 632 - column for the small one) and a y
// counted across it. One helper per font, so no caller swaps the two.
#pragma once

#include <cstdint>

void drawMenuText(int column, int y, const char* text, bool lit);
void drawMenuNumber(int column, int y, int64_t value, int digits, bool lit);
void drawListText(int column, int y, const char* text);
void drawListNumber(int column, int y, int64_t value, int digits);

// The dialog picture with a question and the YES / NO pair, a ">" marking the one under the
// cursor (0 YES, 1 NO), which is lit as the menu model says.
struct YesNoLayout {
    int pictureX, pictureY;
    const char* question;
    int questionColumn, questionY;
    int yesColumn, noColumn, answerY, markerY;
};
void drawYesNo(const YesNoLayout& layout, int32_t picture, int cursor, int32_t confirmCounter);

// A dark glass panel behind the text rows from firstColumn to lastColumn (large font), running
// across from yFrom to yTo, so menus stay readable over the title picture.
void drawMenuPanel(int firstColumn, int lastColumn, int yFrom, int yTo);

// A black box at the given opacity over the whole frame.
void dimFrame(int alpha);

// The one-line report of a file that could not be written, while it is due.
void drawWriteReport();
