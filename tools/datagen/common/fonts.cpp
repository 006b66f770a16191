// The bitmap fonts: character codes 32..127 in code order, 16 cells across, rendered from
// DejaVu Sans Mono Bold with an outline and a vertical gradient. The game draws glyphs turned
// by a quarter turn, so they are stored upright.
#include <cmath>
#include <string>

#include "paint/style.h"
#include "paint/text.h"
#include "registry.h"

namespace {

using namespace paint;

struct FontStyle {
    int pointSize;
    float outlineWidth;
    Ramp face;  // top to bottom of the capitals
    Color edge;
    Color halo;  // additive glow behind highlighted text; transparent for none
};

void paintFont(Sheet& sheet, const FontStyle& style) {
    const FontMetrics m = fontMetrics(style.pointSize);
    sheet.eachCell([&](Canvas& c, int index) {
        const char code = char(32 + index);
        if (code == ' ' || code == 127) return;
        const Canvas mask = textMask(std::string(1, code), style.pointSize);
        const Canvas edge = dilated(mask, style.outlineWidth);
        const int r = (edge.width() - mask.width()) / 2;
        // Capitals centred in the cell; lower parts (descenders) hang below.
        const int x = (c.width() - mask.width()) / 2;
        const float capTop = (c.height() - m.capHeight) * 0.5f;
        const int y = int(std::lround(capTop + m.capHeight - m.ascent));
        if (style.halo.a > 0) {
            const Canvas soft = dilated(mask, style.outlineWidth + 1.5f);
            const int rs = (soft.width() - mask.width()) / 2;
            fillMask(c, soft, x - rs, y - rs, solid(style.halo), Blend::add);
        }
        fillMask(c, edge, x - r, y - r, solid(style.edge));
        fillMask(c, mask, x, y,
                 [&](Vec2 p, float) { return style.face.at((p.y - capTop) / float(m.capHeight)); });
    });
}

// Plain text: cool white steel, shading to blue-grey.
const FontStyle kLarge{
    21,
    1.4f,
    {{0.0f, Color::hex(0xffffff)}, {0.5f, Color::hex(0xdce8f5)}, {1.0f, Color::hex(0x7f93b0)}},
    Color::hex(0x0a0e18),
    transparent};
// Highlighted text: hot amber to red, with a warm halo.
const FontStyle kLargeLit{
    21,
    1.4f,
    {{0.0f, Color::hex(0xfffbd0)}, {0.45f, Color::hex(0xffc838)}, {1.0f, Color::hex(0xff5a14)}},
    Color::hex(0x2a0800),
    Color::hex(0x802000, 0.5f)};
const FontStyle kSmall{
    15,
    1.2f,
    {{0.0f, Color::hex(0xffffff)}, {0.6f, Color::hex(0xcfe2f2)}, {1.0f, Color::hex(0x8aa4c0)}},
    Color::hex(0x0a0e18),
    transparent};
const FontStyle kSmallLit{
    17,
    1.3f,
    {{0.0f, Color::hex(0xfffbd0)}, {0.45f, Color::hex(0xffc838)}, {1.0f, Color::hex(0xff5a14)}},
    Color::hex(0x2a0800),
    Color::hex(0x802000, 0.5f)};

void paintLarge(Sheet& s) {
    paintFont(s, kLarge);
}
void paintLargeLit(Sheet& s) {
    paintFont(s, kLargeLit);
}
void paintSmall(Sheet& s) {
    paintFont(s, kSmall);
}
void paintSmallLit(Sheet& s) {
    paintFont(s, kSmallLit);
}

const datagen::PainterRegistration registrations[] = {
    datagen::PainterRegistration{{"data/font2.png", Storage::upright, Output::cutout, &paintLarge}},
    datagen::PainterRegistration{
        {"data/font.png", Storage::upright, Output::cutout, &paintLargeLit}},
    datagen::PainterRegistration{
        {"data/font_small.png", Storage::upright, Output::cutout, &paintSmall}},
    datagen::PainterRegistration{
        {"data/font_small2.png", Storage::upright, Output::cutout, &paintSmallLit}},
};

}  // namespace
