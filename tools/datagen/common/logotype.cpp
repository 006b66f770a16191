/*
 * Builds the title word as a single vector shape from hand-drawn letter outlines, then paints it
 * with layered effects. glyphs holds each letter's solid polygons and holes on a 100-unit grid,
 * and glyph looks them up. paintLogotype measures the word, scales it to the requested width,
 * centres it on the canvas and slants every outline. It unites the letters into one shape, then
 * paints a glowing slash, a dark outline, a chrome gradient fill and an inner highlight line, in
 * that order.
 */
#include "common/logotype.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "paint/style.h"

namespace common {

using namespace paint;

namespace {

// Letters on a 100-unit-high grid, strokes 20 units thick with chamfered corners.
using Outline = std::vector<Vec2>;
// width is the horizontal advance in grid units. Solids are united and holes are subtracted from
// them.
struct Glyph {
    char letter;
    float width;
    std::vector<Outline> solids;
    std::vector<Outline> holes;
};

// Built once on first use. Every letter has at least one solid, which paintLogotype relies on
// through solids.front().
const std::vector<Glyph>& glyphs() {
    static const std::vector<Glyph> all{
        {'K',
         78,
         {{{0, 0}, {20, 0}, {20, 100}, {0, 100}},
          {{20, 38}, {54, 0}, {78, 0}, {36, 50}},
          {{30, 44}, {78, 100}, {54, 100}, {20, 62}}},
         {}},
        {'O',
         78,
         {{{14, 0}, {64, 0}, {78, 14}, {78, 86}, {64, 100}, {14, 100}, {0, 86}, {0, 14}}},
         {{{26, 20}, {52, 20}, {58, 26}, {58, 74}, {52, 80}, {26, 80}, {20, 74}, {20, 26}}}},
        {'R',
         80,
         {{{0, 0}, {64, 0}, {78, 14}, {78, 46}, {64, 60}, {20, 60}, {20, 100}, {0, 100}},
          {{38, 56}, {60, 56}, {80, 100}, {58, 100}}},
         {{{20, 20}, {54, 20}, {58, 24}, {58, 36}, {54, 40}, {20, 40}}}},
        {'V', 80, {{{0, 0}, {22, 0}, {40, 70}, {58, 0}, {80, 0}, {52, 100}, {28, 100}}}, {}},
        {'A',
         80,
         {{{28, 0}, {52, 0}, {80, 100}, {58, 100}, {40, 32}, {22, 100}, {0, 100}},
          {{20, 64}, {60, 64}, {60, 80}, {20, 80}}},
         {}},
        {'N',
         78,
         {{{0, 0}, {20, 0}, {20, 100}, {0, 100}},
          {{58, 0}, {78, 0}, {78, 100}, {58, 100}},
          {{0, 0}, {22, 0}, {78, 100}, {56, 100}}},
         {}},
        {'T',
         80,
         {{{0, 0}, {80, 0}, {80, 20}, {0, 20}}, {{30, 0}, {50, 0}, {50, 100}, {30, 100}}},
         {}},
        {'H',
         78,
         {{{0, 0}, {20, 0}, {20, 100}, {0, 100}},
          {{58, 0}, {78, 0}, {78, 100}, {58, 100}},
          {{20, 40}, {58, 40}, {58, 60}, {20, 60}}},
         {}},
    };
    return all;
}

// Linear search. Any letter not in the table is drawn as the first entry, 'K'.
const Glyph& glyph(char letter) {
    for (const Glyph& g : glyphs())
        if (g.letter == letter) return g;
    return glyphs().front();
}

}  // namespace

void paintLogotype(Canvas& c, float width) {
    constexpr std::string_view kTitle = "KORVANTH";
    constexpr float kGap = 14, kSlant = 0.24f;
    // Starting at -kGap puts gaps only between letters. For "KORVANTH": widths 632 + 7 gaps × 14 =
    // 730, plus 24 for the slant = 754 units.
    float total = -kGap;
    for (char ch : kTitle)
        total += glyph(ch).width + kGap;
    total += 100 * kSlant;
    // Fits the slanted word to the requested width. For example, width 377 gives scale 0.5 and a
    // height of 50 pixels.
    const float scale = width / total;
    const float height = 100 * scale;
    const Vec2 origin{(c.width() - total * scale) * 0.5f, (c.height() - height) * 0.5f};
    // Italic slant: the top of each letter leans forward.
    auto place = [&](float x0, const Outline& o) {
        std::vector<Vec2> pts;
        for (Vec2 v : o)
            pts.push_back(origin + Vec2{(x0 + v.x + (100 - v.y) * kSlant) * scale, v.y * scale});
        return polygon(pts);
    };
    // An empty starting shape: the distance is huge everywhere and the bounds are inverted, so
    // uniting the first letter yields just that letter.
    Shape word{[](Vec2) { return 1e9f; }, {1e9f, 1e9f, -1e9f, -1e9f}};
    float x = 0;
    for (char ch : kTitle) {
        const Glyph& g = glyph(ch);
        Shape letter = place(x, g.solids.front());
        for (size_t i = 1; i < g.solids.size(); ++i)
            letter = unite(letter, place(x, g.solids[i]));
        for (const Outline& h : g.holes)
            letter = subtract(letter, place(x, h));
        word = unite(word, letter);
        x += g.width + kGap;
    }
    // A hot orange speed slash behind the word, then a dark outline and chrome letters.
    const float midY = origin.y + height * 0.62f;
    // A band 0.14 × height thick that rises 0.22 × height from left to right. It starts a little
    // left of the word and ends 2% past it.
    const Shape slash = polygon({{origin.x - height * 0.1f, midY},
                                 {origin.x + total * scale * 1.02f, midY - height * 0.22f},
                                 {origin.x + total * scale * 1.02f, midY - height * 0.08f},
                                 {origin.x - height * 0.1f, midY + height * 0.14f}});
    // Soft heat haze along the slash, kept inside the picture.
    fill(
        c, grown(slash, height * 0.25f),
        [&](Vec2 p, float) {
            // Full strength on and inside the slash, falling quadratically to zero 0.25 × height
            // outside it. It is also faded to nothing at the word's left end.
            return Color::hex(0xff5010, 0.5f) *
                   std::pow(clamp01(-slash(p) / (height * 0.25f) + 1), 2.0f) *
                   clamp01((p.x - origin.x) / (total * scale));
        },
        Blend::add);
    // Transparent at the word's left edge, warming to yellow at its right.
    fill(c, slash,
         linearGradient({origin.x, 0}, {origin.x + total * scale, 0},
                        {{0.0f, Color::hex(0xff3010, 0.0f)},
                         {0.3f, Color::hex(0xff5a14)},
                         {1.0f, Color::hex(0xffc040)}}));
    // The outline is at least 2 pixels wide even when the logo is small.
    outline(c, word, std::max(2.0f, height * 0.06f), style::kOutline);
    const Ramp chrome{{0.0f, Color::hex(0xf4faff)},
                      {0.42f, Color::hex(0x9ab8d8)},
                      {0.5f, Color::hex(0x2a3c5c)},
                      {0.58f, Color::hex(0xc8d4e0)},
                      {1.0f, Color::hex(0xfff4e0)}};
    const float bevel = height * 0.09f;
    // The chrome runs top to bottom, with a sharp dark band just below the middle.
    fill(c, word, [&](Vec2 p, float d) {
        const Color base = chrome.at((p.y - origin.y) / height);
        // The bevel is rebuilt for each pixel because its base colour depends on the pixel's
        // height.
        return bevelled(word, base, bevel, 0.7f)(p, d);
    });
    // A faint highlight just inside the bevel, at least 1 pixel wide.
    innerLine(c, word, bevel + 1, std::max(1.0f, height * 0.015f), Color::hex(0xffffff, 0.5f));
}

}  // namespace common
