// Bitmap-font text: where glyphs land, which glyph a character uses, and number fields.
#include <string>

#include "world/draw/text_fixture.h"

namespace {

using TextDrawing = TextDrawingTest;

// Large text: glyph i centred at (630 - row, col + 8 + 16 i).
TEST_F(TextDrawing, LargeTextFoldsCaseSharesPunctuationAndAdvancesOverSkippedCodes) {
    // Row 100 and column 50 put glyph i's centre at (530, 58 + 16 i). 'a' folds to 'A', '_' shares
    // the '[' cell, and codes 0x10 and '~' draw nothing but still take a position, while the space
    // draws its own cell 0.
    drawTextLarge(100, 50, "aZ[_\x10~ 1", false);
    const int x = 530;
    const int expected[] = {cellOf('A'), cellOf('Z'), cellOf('['), cellOf('['),
                            -1,          -1,          cellOf(' '), cellOf('1')};
    // The font is checked only where a glyph is expected, since an empty pixel reports
    // FontTag::None.
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const GlyphSeen seen = glyphAt(x, 58 + 16 * i);
        EXPECT_EQ(seen.cell, expected[i]) << "character " << i;
        if (expected[i] >= 0) {
            EXPECT_EQ(seen.font, FontTag::Large);
        }
    }
    EXPECT_EQ(glyphAt(x, 58 + 16 * 8).cell, -1) << "nothing after the text";
}

TEST_F(TextDrawing, HighlightedAndSmallFontsUseTheirOwnSheetsAndSpacing) {
    drawTextLarge(0, 0, "K", true);
    EXPECT_EQ(glyphAt(630, 8).font, FontTag::Highlighted);
    EXPECT_EQ(glyphAt(630, 8).cell, cellOf('K'));

    // The arguments 3 and 200 trace to x 632 - 200 = 432 and y 3 + 5 = 8 for 'H', then 19 for 'i',
    // which folds to 'I'.
    drawTextSmall(3, 200, "Hi");  // glyph i centred at (632 - row, col + 5 + 11 i)
    EXPECT_EQ(glyphAt(432, 8).cell, cellOf('H'));
    EXPECT_EQ(glyphAt(432, 8).font, FontTag::Small);
    EXPECT_EQ(glyphAt(432, 19).cell, cellOf('I'));
}

struct NumberCase {
    int64_t value;
    int digits;
    // Each field string is digits + 1 characters long, and a space marks a position left blank.
    const char* field;  // what each of the digits + 1 positions shows
};

// Zero still shows its single digit. 1234567 with 3 digits keeps only its lowest 4 digits, 4567.
const NumberCase kNumberCases[] = {
    {0, 3, "   0"},
    {907, 6, "    907"},
    {12345, 4, "12345"},
    {1234567, 3, "4567"},  // only the lowest digits + 1 digits
    {1000000000000, 13, " 1000000000000"},
};

TEST_F(TextDrawing, SmallNumbersAreRightAlignedWithoutLeadingZeros) {
    for (const NumberCase& c : kNumberCases) {
        clearDrawTarget();
        // Position p sits at x 632 - 100 = 532 and y 20 + 5 + 11 p. The check at y 14 is the
        // position just before the field.
        drawNumberSmall(c.value, 20, 100, c.digits);
        EXPECT_EQ(glyphAt(532, 25 - 11).cell, -1) << c.value << " drawn before its field";
        for (int position = 0; position <= c.digits; ++position) {
            const char shown = c.field[position];
            EXPECT_EQ(glyphAt(532, 25 + 11 * position).cell, shown == ' ' ? -1 : cellOf(shown))
                << c.value << " position " << position;
        }
    }
}

TEST_F(TextDrawing, LargeNumbersUseSixteenPixelPositions) {
    // At x 630 - 30 = 600, positions 0 and 1 of "  42" are blank, and the last argument picks the
    // highlighted sheet.
    drawNumberLarge(42, 10, 30, 3, true);  // field "  42" from column 10
    const int x = 600;
    EXPECT_EQ(glyphAt(x, 10 + 8 + 16).cell, -1);
    EXPECT_EQ(glyphAt(x, 10 + 8 + 32).cell, cellOf('4'));
    EXPECT_EQ(glyphAt(x, 10 + 8 + 48).cell, cellOf('2'));
    EXPECT_EQ(glyphAt(x, 10 + 8 + 48).font, FontTag::Highlighted);
}

}  // namespace
