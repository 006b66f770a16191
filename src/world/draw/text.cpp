// Glyph lookup and placement of the bitmap fonts.
#include "world/draw/text.h"

#include <numbers>

#include "platform/platform.h"

namespace {

constexpr int kFirstCellCode = 32;
constexpr int kFirstDrawnCode = 17;
constexpr int kLastDrawnCode = 96;
// Codes 91..96 share one glyph.
constexpr int kSharedGlyphCode = 91;
// Text runs down the surface, so every glyph is turned a quarter turn.
constexpr double kGlyphAngle = std::numbers::pi / 2;

struct FontMetrics {
    int rowBase;  // surface x = rowBase - row
    int advance;  // pixels per character along the line
    int centre;   // from a position's start to the glyph's centre
};
constexpr FontMetrics kLarge = {630, 16, 8};
constexpr FontMetrics kSmall = {632, 11, 5};

struct FontTables {
    const int32_t* large;
    const int32_t* largeHighlighted;
    const int32_t* small;
};
FontTables fonts = {};

// The sheet cell of a character, or -1 for one that only advances the position.
int glyphCell(unsigned char code) {
    int c = code;
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';

    if (c < kFirstDrawnCode || c > kLastDrawnCode) return -1;
    if (c > kSharedGlyphCode) c = kSharedGlyphCode;
    return c < kFirstCellCode ? -1 : c - kFirstCellCode;
}

void drawGlyph(const int32_t* sheet, unsigned char code, int x, int y) {
    const int cell = glyphCell(code);
    if (sheet == nullptr || cell < 0) return;
    drawImageRotated(x, y, 1.0, kGlyphAngle, sheet[cell], 1, 0);
}

void drawText(const int32_t* sheet, const FontMetrics& font, int row, int col, const char* text) {
    const int x = font.rowBase - row;
    for (int i = 0; text[i] != '\0'; ++i) {
        drawGlyph(sheet, static_cast<unsigned char>(text[i]), x,
                  col + font.centre + font.advance * i);
    }
}

// Digits from the last position backwards, as many as the value has but at most digits + 1.
void drawNumber(const int32_t* sheet, const FontMetrics& font, int64_t value, int col, int row,
                int digits) {
    const int x = font.rowBase - row;
    int position = digits;
    do {
        const auto digit = static_cast<unsigned char>('0' + value % 10);
        drawGlyph(sheet, digit, x, col + font.centre + font.advance * position);
        value /= 10;
        --position;
    } while (value > 0 && position >= 0);
}

const int32_t* largeSheet(bool highlighted) {
    return highlighted ? fonts.largeHighlighted : fonts.large;
}

}  // namespace

void setFontSheets(const int32_t* large, const int32_t* largeHighlighted, const int32_t* small) {
    fonts = {large, largeHighlighted, small};
}

void drawTextLarge(int row, int col, const char* text, bool highlighted) {
    drawText(largeSheet(highlighted), kLarge, row, col, text);
}

void drawNumberLarge(int64_t value, int col, int row, int digits, bool highlighted) {
    drawNumber(largeSheet(highlighted), kLarge, value, col, row, digits);
}

void drawTextSmall(int col, int row, const char* text) {
    drawText(fonts.small, kSmall, row, col, text);
}

void drawNumberSmall(int64_t value, int col, int row, int digits) {
    drawNumber(fonts.small, kSmall, value, col, row, digits);
}
