/*
 * Maps menu drawing onto the text, image and box primitives. The primitives differ in argument
 * order, since the small font and the number call take y before column, so callers here always
 * pass column and then y. drawYesNo and drawMenuPanel build on these helpers, and the panel turns
 * columns into screen x from the large-font base 630. drawWriteReport draws the due report on a
 * dark strip and advances it once for each frame it is drawn.
 */
#include "menus/menu_text.h"

#include "menus/menu_model.h"
#include "persist/write_report.h"
#include "platform/platform.h"
#include "world/draw/text.h"

void drawMenuText(int column, int y, const char* text, bool lit) {
    drawTextLarge(column, y, text, lit);
}

void drawMenuNumber(int column, int y, int64_t value, int digits, bool lit) {
    drawNumberLarge(value, y, column, digits, lit);
}

void drawListText(int column, int y, const char* text) {
    drawTextSmall(y, column, text);
}

void drawListNumber(int column, int y, int64_t value, int digits) {
    drawNumberSmall(value, y, column, digits);
}

void drawYesNo(const YesNoLayout& layout, int32_t picture, int cursor, int32_t confirmCounter) {
    drawImage(layout.pictureX, layout.pictureY, picture, 1);
    drawMenuText(layout.questionColumn, layout.questionY, layout.question, true);
    // Each answer is lit through itemLit, so only the one under the cursor blinks during a confirm
    // count.
    drawMenuText(layout.yesColumn, layout.answerY, "YES", itemLit(cursor == 0, confirmCounter));
    drawMenuText(layout.noColumn, layout.answerY, "NO", itemLit(cursor == 1, confirmCounter));
    // The marker itself is always lit and moves with the cursor.
    drawMenuText(cursor == 0 ? layout.yesColumn : layout.noColumn, layout.markerY, ">", true);
}

namespace {

constexpr int kLargeRowBase = 630;
constexpr int kHalfGlyph = 10;
constexpr int kPanelMargin = 12;
constexpr int kPanelAlpha = 150;
constexpr int kEdgeAlpha = 200;

}  // namespace

void drawMenuPanel(int firstColumn, int lastColumn, int yFrom, int yTo) {
    // Columns count down the picture, so the last column gives the left edge. Example: lastColumn
    // 538 gives x1 = 630 - 538 - 10 - 12 = 70, and firstColumn 250 gives x2 = 630 - 250 + 10 + 12
    // = 402.
    const int x1 = kLargeRowBase - lastColumn - kHalfGlyph - kPanelMargin;
    const int x2 = kLargeRowBase - firstColumn + kHalfGlyph + kPanelMargin;
    const int y1 = yFrom - kPanelMargin;
    const int y2 = yTo + kPanelMargin;
    // A fill at alpha 150 comes first, then an outline at 200. The blend goes back to opaque so
    // later drawing is not faded.
    setBlendMode(kBlendAlpha, kPanelAlpha);
    drawBox(x1, y1, x2, y2, makeColor(4, 10, 22), 1);
    setBlendMode(kBlendAlpha, kEdgeAlpha);
    drawBox(x1, y1, x2, y2, makeColor(56, 150, 210), 0);
    setBlendMode(kBlendOpaque, 0);
}

void dimFrame(int alpha) {
    setBlendMode(kBlendAlpha, alpha);
    drawBox(0, 0, 640, 480, makeColor(0, 0, 0), 1);
    setBlendMode(kBlendOpaque, 0);
}

namespace {

// The report runs along the foot of the upright picture, on a dark strip.
constexpr int kReportColumn = 612;
constexpr int kReportY = 8;
constexpr int kStripX1 = 0;
constexpr int kStripX2 = 30;

}  // namespace

void drawWriteReport() {
    const char* text = writeReportText();
    // With no report due, nothing is drawn and the report is not advanced.
    if (text == nullptr) return;
    setBlendMode(kBlendAlpha, 192);
    drawBox(kStripX1, 0, kStripX2, 480, makeColor(0, 0, 0), 1);
    setBlendMode(kBlendOpaque, 0);
    drawListText(kReportColumn, kReportY, text);
    advanceWriteReport();
}
