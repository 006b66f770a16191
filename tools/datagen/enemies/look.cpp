/*
 * Holds the look palettes, picks a look from a sheet's path, and supplies the per-cell paint loop
 * and the post effects the painters use. paintCells renders each cell into a supersampled work
 * canvas, hands it to a CellPainter, then downsamples and, if asked, rotates the result into the
 * sheet. weather, wreckify and rim change pixels already painted, so painters call them after
 * their shapes; weather and wreckify skip fully transparent pixels, and each effect scales its
 * sizes by k so patterns keep their size in output pixels.
 */
#include "enemies/look.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace enemies {

using paint::fbm;

namespace {

constexpr Color c(uint32_t rgb, float a = 1.0f) {
    return Color::hex(rgb, a);
}

// Index = look: shared set 1, stages 1..11, shared set 2.
const Palette kPalettes[13] = {
    // Shared set 1: olive drab army with orange markings.
    {c(0x66714f), c(0x4e5a3e), c(0x6c6a66), c(0xd88a2a), c(0x3a6c8c), c(0xff8a30)},
    // Stage 1, desert front: sand armour, red markings.
    {c(0xa08e66), c(0x7e7052), c(0x706a62), c(0xc83a2a), c(0x3c7890), c(0xff7a30)},
    // Stage 2, jungle: dark green, yellow hazard.
    {c(0x4c6a3c), c(0x3a5230), c(0x66665e), c(0xe0c030), c(0x48808a), c(0xffc040)},
    // Stage 3, industrial: rust brown, teal.
    {c(0x845e48), c(0x654636), c(0x6e6862), c(0x2aa8a0), c(0x40a8b0), c(0x60f0ff)},
    // Stage 4, naval: slate blue, white.
    {c(0x50667c), c(0x3c4e60), c(0x767c84), c(0xe8ecf0), c(0x5090c0), c(0x80d0ff)},
    // Stage 5, railway: gunmetal, yellow.
    {c(0x5c5e66), c(0x46484e), c(0x7a7670), c(0xf0c020), c(0x4a86a8), c(0xffb030)},
    // Stage 6, sky fortress: light grey, blue.
    {c(0xaab0ba), c(0x858c98), c(0x7c8088), c(0x3a6ad0), c(0x3a78c0), c(0x70b0ff)},
    // Stage 7, orbit: violet grey, magenta.
    {c(0x575470), c(0x424058), c(0x76748a), c(0xd040b0), c(0x6a50c0), c(0xff60e0)},
    // Stage 8, caverns: scorched brown, orange.
    {c(0x5e4e42), c(0x483c32), c(0x6c625a), c(0xf08020), c(0xa06030), c(0xffa040)},
    // Stage 9, crimson guard: deep red, gold.
    {c(0x7a3636), c(0x5a2828), c(0x6e6460), c(0xe0b040), c(0x8a3040), c(0xff5040)},
    // Stage 10, the final fortress: obsidian, red glow.
    {c(0x3a3a48), c(0x2a2a36), c(0x5c5c6a), c(0xd02838), c(0x902040), c(0xff3050)},
    // Stage 11, the ending: clean white, blue.
    {c(0xc4c8d0), c(0x9aa0ac), c(0x7c8088), c(0x3060c0), c(0x4070c0), c(0x80c0ff)},
    // Shared set 2: space navy, cyan markings.
    {c(0x56657a), c(0x424e60), c(0x747a84), c(0x30c0d0), c(0x3a80c0), c(0x60e0ff)},
};

float luminance(const Color& p) {
    return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
}

}  // namespace

const Palette& lookPalette(int look) {
    // Out-of-range looks clamp to the first or last palette instead of reading outside the table.
    return kPalettes[std::clamp(look, 0, 12)];
}

int lookOfPath(const char* path) {
    // A path containing standard2 wins over any stage number.
    if (std::strstr(path, "standard2")) return kLookShared2;
    const char* stage = std::strstr(path, "stage");
    // stage must be followed by two digits: stage07 gives 7, while stage7 or a path ending in
    // stage falls back; when stage[5] is the terminator the && stops before stage[6] is read.
    if (stage && stage[5] >= '0' && stage[5] <= '9' && stage[6] >= '0' && stage[6] <= '9') {
        return (stage[5] - '0') * 10 + (stage[6] - '0');
    }
    return kLookShared1;
}

void paintCells(paint::Sheet& sheet, const CellPainter& painter, bool forwardIsX) {
    // Cells whose larger side is at most 160 pixels are painted at twice the size and downsampled;
    // larger ones are painted at 1:1.
    const int k = std::max(sheet.cellWidth(), sheet.cellHeight()) <= 160 ? 2 : 1;
    const uint64_t seed = paint::seedFrom(sheet.path);
    sheet.eachCell([&](Canvas& out, int index) {
        // With forwardIsX the work canvas has width and height swapped so painters draw with +x as
        // forward, and the result is turned counterclockwise into place; each cell seed is the
        // path seed plus index × 7919.
        const int w = forwardIsX ? out.height() : out.width();
        const int h = forwardIsX ? out.width() : out.height();
        Canvas work(w * k, h * k);
        Cell cell{work, float(k), index, sheet.layout.count, seed + uint64_t(index) * 7919u};
        painter(cell);
        Canvas done = k > 1 ? paint::downsampled(work, k) : work;
        out = forwardIsX ? paint::turnedCounterClockwise(done) : done;
    });
}

void weather(Canvas& cv, float k, uint64_t seed, float strength) {
    const uint32_t s = uint32_t(seed);
    // Dividing by k keeps the noise features the same size in output pixels whatever the
    // supersampling.
    const float scale = 1.0f / (18.0f * k);
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            Color& p = cv.at(x, y);
            if (p.a <= 0) continue;
            const float n = fbm(x * scale, y * scale, 3, s);
            // The factor is 1 - strength/2 + strength·n, so n = 0.5 leaves a pixel unchanged and a
            // larger n brightens it.
            p = p.shaded(1.0f - strength * 0.5f + strength * n);
        }
}

void wreckify(Canvas& cv, float k, uint64_t seed) {
    // Mixing the seed gives this noise a different pattern from weather's for the same cell seed.
    const uint32_t s = uint32_t(seed ^ 0x5eedu);
    const float scale = 1.0f / (14.0f * k);
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            Color& p = cv.at(x, y);
            if (p.a <= 0) continue;
            const float grey = luminance(p);
            Color dull{grey + (p.r - grey) * 0.35f, grey + (p.g - grey) * 0.3f,
                       grey + (p.b - grey) * 0.25f, p.a};
            const float burn = fbm(x * scale, y * scale, 4, s);
            // Darkening goes from 0.5 down to 0.15 as burn rises from 0.45 to 0.7.
            float dark = 0.5f - 0.35f * paint::smoothstep(0.45f, 0.7f, burn);
            dull = dull.shaded(dark);
            // Torn plating: holes where the second noise runs high.
            const float tear = fbm(x * scale * 1.7f + 31, y * scale * 1.7f, 3, s + 1);
            // Past a tear of 0.7 the pixel is scaled down, reaching zero by about 0.78.
            if (tear > 0.7f) dull = dull * std::max(0.0f, 1.0f - (tear - 0.7f) * 12.0f);
            // Embers glow in the deepest scorch marks.
            if (burn > 0.74f && tear < 0.6f) {
                const float e = (burn - 0.74f) * 6.0f;
                dull = Color{std::min(1.0f, dull.r + e * 0.9f * dull.a),
                             std::min(1.0f, dull.g + e * 0.35f * dull.a), dull.b, dull.a};
            }
            p = dull;
        }
    paint::Rng rng(seed);
    const float w = float(cv.width()), h = float(cv.height());
    // Five cracks, each a chain of four segments 6..16k long starting in the middle 60% of the
    // canvas; their opacity follows the alpha under each point, so cracks vanish over transparent
    // areas.
    for (int i = 0; i < 5; ++i) {
        Vec2 a{rng.range(0.2f, 0.8f) * w, rng.range(0.2f, 0.8f) * h};
        for (int j = 0; j < 4; ++j) {
            const Vec2 b = a + paint::polar(rng.range(6, 16) * k, rng.range(0, 2 * paint::kPi));
            const Shape crack = paint::capsule(a, b, 0.6f * k);
            paint::fill(cv, crack, [&cv](Vec2 p, float) {
                const int x = std::clamp(int(p.x), 0, cv.width() - 1);
                const int y = std::clamp(int(p.y), 0, cv.height() - 1);
                return Color::hex(0x080606, 0.9f * std::min(1.0f, cv.at(x, y).a * 1.5f));
            });
            a = b;
        }
    }
}

void rim(Canvas& cv, float k, Color color) {
    // The rim reach rounds 1.2k, so k = 2 gives 2 pixels and k = 1 gives 1.
    const int r = std::max(1, int(std::lround(1.2f * k)));
    // Reading from cv while writing to the copy keeps new rim pixels out of the neighbourhood
    // search, so the outline does not spread.
    Canvas out = cv;
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            if (cv.at(x, y).a >= 0.99f) continue;
            float near = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (dx * dx + dy * dy <= r * r && cv.contains(x + dx, y + dy))
                        near = std::max(near, cv.at(x + dx, y + dy).a);
            // near is the highest alpha within the disc, so pixels beside solid ones get the full
            // rim colour and those beside soft edges a fainter one.
            if (near > 0) out.at(x, y) = paint::over(cv.at(x, y), color * near);
        }
    cv = out;
}

}  // namespace enemies
