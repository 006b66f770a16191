/*
 * Paints two stage 2 machines in the jungle look's palette: the river hovercraft and the hatch gun
 * frames. Each painter builds its picture back to front from dark outline shapes, bevelled plates
 * and small details, so later fills cover earlier ones, then weathers the cell. Three local
 * helpers, a ducted fan, a barrel laid along an angle and a round gun base, are shared by both
 * painters. paintHatchGun picks its gun by frame, and frame 3 redraws frame 2's triple gun before
 * wrecking it.
 */
#include "enemies/stage02_art.h"

#include <algorithm>
#include <cmath>

namespace enemies {

using paint::bevelled;
using paint::box;
using paint::capsule;
using paint::circle;
using paint::domed;
using paint::fill;
using paint::innerLine;
using paint::polygon;

namespace {

// Look index handed to lookPalette by both painters, so the boat and the hatch guns share one
// palette.
constexpr int kJungle = 2;
const Color kShade = Color::hex(0x000000, 0.35f);
// Drawn under a slightly grown or wider copy of a shape, so it shows as a dark outline round that
// shape.
const Color kDarkRim = Color::hex(0x101214, 0.8f);
const Color kRubber = Color::hex(0x23241f);

// A ducted fan seen from above: a dark duct, blades, and the hull-coloured ring around it.
void ductedFan(Canvas& canvas, Vec2 c, float r, float k, const Palette& pal) {
    // The outline disc is 8% wider than r and goes down first, so a dark edge is left round the
    // hull-coloured ring painted later.
    fill(canvas, circle(c, r * 1.08f), kDarkRim);
    fill(canvas, circle(c, r * 0.86f), Color::hex(0x121412));
    // Four blades a quarter turn apart, starting at 0.4 radians. Each is a quad 0.12r out at the
    // hub and 0.8r out at the tip, and the tip spans a−0.18 to a+0.22 so every blade leans the
    // same way.
    for (int i = 0; i < 4; ++i) {
        const float a = 0.4f + i * paint::kPi / 2;
        const Shape blade = polygon({c + paint::polar(r * 0.12f, a - 0.5f),
                                     c + paint::polar(r * 0.8f, a - 0.18f),
                                     c + paint::polar(r * 0.8f, a + 0.22f),
                                     c + paint::polar(r * 0.12f, a + 0.5f)});
        fill(canvas, blade, bevelled(blade, pal.metal.shaded(0.8f), 1.0f * k, 0.5f));
    }
    // The ring and the hub dome come after the blades so they lie over the blades' roots and outer
    // ends.
    const Shape duct = paint::ring(c, r * 0.93f, r * 0.16f);
    fill(canvas, duct, bevelled(duct, pal.hullAlt, r * 0.08f, 0.4f));
    fill(canvas, circle(c, r * 0.16f), domed(c, r * 0.16f, r * 0.16f, pal.metal, 0.6f));
}

// A gun barrel from `from` along `angle` (radians, 0 = up), `length` long and `width` wide.
void barrel(Canvas& canvas, Vec2 from, float angle, float length, float width, float k,
            const Palette& pal) {
    // Angle 0 gives (0, −1), which is up on the y-down canvas. Angle π gives (0, 1), straight
    // down, which is how paintHatchGun draws its aft barrel.
    const Vec2 dir{std::sin(angle), -std::cos(angle)};
    const Vec2 to = from + dir * length;
    // The outline capsule is 1k wider than the barrel, so a thin dark edge frames it.
    fill(canvas, capsule(from, to, width + 1.0f * k), kDarkRim);
    fill(canvas, capsule(from, to, width), [&](Vec2 p, float) {
        // Cross product of the offset with dir: the signed distance across the barrel's axis. It
        // tilts the normal's x from 0 on the axis to −0.8 at the edge (side = width), so the
        // barrel shades like a cylinder.
        const float side = (p.x - from.x) * dir.y - (p.y - from.y) * dir.x;
        return paint::lit(pal.metal, paint::normalize({-side / width * 0.8f, 0, 1}), 0.6f);
    });
    // A muzzle collar 1.2 widths across, then a near-black bore half a width across, both at the
    // barrel's end.
    fill(canvas, circle(to, width * 1.2f), pal.metal.shaded(0.7f));
    fill(canvas, circle(to, width * 0.5f), Color::hex(0x080808));
}

void gunBase(Canvas& canvas, Vec2 c, float r, float k, const Palette& pal) {
    const Shape base = circle(c, r);
    // The outline is grown 1.2k. innerLine then draws its line at the same 0.28r inset as the
    // bevel.
    fill(canvas, paint::grown(base, 1.2f * k), kDarkRim);
    fill(canvas, base, bevelled(base, pal.hull, r * 0.28f, 0.5f));
    innerLine(canvas, base, r * 0.28f, 0.6f * k, kShade);
}

}  // namespace

void paintRiverHovercraft(Cell& cell) {
    const Palette& pal = lookPalette(kJungle);
    // Shapes are placed as fractions of W and H, so the picture scales with the cell. k scales
    // outlines and bevels.
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f;
    // The skirt rides on the water all round; the deck sits inside it with a pointed bow.
    const Shape skirt = box({W * 0.2f, H * 0.08f, W * 0.8f, H * 0.94f}, W * 0.2f);
    fill(cell.canvas, paint::grown(skirt, 1.5f * k), kDarkRim);
    fill(cell.canvas, skirt, bevelled(skirt, kRubber, W * 0.05f, 0.2f));
    innerLine(cell.canvas, skirt, W * 0.035f, 0.8f * k, Color::hex(0x000000, 0.5f));
    const Shape deck = polygon({{cx, H * 0.12f},
                                {W * 0.7f, H * 0.3f},
                                {W * 0.72f, H * 0.78f},
                                {W * 0.64f, H * 0.9f},
                                {W * 0.36f, H * 0.9f},
                                {W * 0.28f, H * 0.78f},
                                {W * 0.3f, H * 0.3f}});
    fill(cell.canvas, deck, bevelled(deck, pal.hull, 4 * k, 0.35f));
    innerLine(cell.canvas, deck, 3 * k, 0.7f * k, kShade);
    // A marking stripe across the bow and along both gunwales.
    fill(cell.canvas, paint::intersect(deck, box({0, H * 0.26f, W, H * 0.3f})), pal.accent);
    for (float side : {-1.0f, 1.0f})
        fill(cell.canvas, box({cx + side * W * 0.19f - 1.5f * k, H * 0.36f,
                               cx + side * W * 0.19f + 1.5f * k, H * 0.7f}),
             pal.accent.shaded(0.85f));
    // The bridge behind the gun, its windows facing forward.
    const Shape bridge = box({W * 0.38f, H * 0.55f, W * 0.62f, H * 0.7f}, 3 * k);
    // The bridge gets its own outline so it stands apart from the deck plating under it.
    fill(cell.canvas, paint::grown(bridge, 1.0f * k), kDarkRim);
    fill(cell.canvas, bridge, bevelled(bridge, pal.hullAlt, 3 * k, 0.4f));
    fill(cell.canvas, box({W * 0.4f, H * 0.555f, W * 0.6f, H * 0.585f}, 1 * k), pal.glass);
    // Two ducted fans aft drive it.
    for (float side : {-1.0f, 1.0f})
        ductedFan(cell.canvas, {cx + side * W * 0.13f, H * 0.8f}, W * 0.1f, k, pal);
    weather(cell.canvas, k, cell.seed, 0.14f);
    rim(cell.canvas, k);
}

void paintHatchGun(Cell& cell) {
    const Palette& pal = lookPalette(kJungle);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    // 28% of the shorter side, so the base stays round in a non-square cell.
    const float r = std::min(W, H) * 0.28f;
    // Frames past 2 clamp to the triple gun. Frame 3 draws it and is then wrecked below.
    const int gun = std::min(cell.frame, 2);
    // The aft barrel is drawn before the base so the base hides its root. Forward barrels come
    // after the base and lie on top.
    if (gun == 1)  // fires fore and aft: a barrel each way
        barrel(cell.canvas, c, paint::kPi, H * 0.46f, W * 0.055f, k, pal);
    gunBase(cell.canvas, c, r, k, pal);
    if (gun == 0) {
        // One heavy barrel ending in the emitter whose glow warns of the beam.
        barrel(cell.canvas, c, 0.0f, H * 0.44f, W * 0.085f, k, pal);
        // The barrel above ran straight up H*0.44 from c, so this is its muzzle, where the warning
        // glow is centred.
        const Vec2 tip{c.x, c.y - H * 0.44f};
        fill(cell.canvas, paint::ring(tip, W * 0.09f, W * 0.035f), pal.glow);
        paint::glow(cell.canvas, tip, W * 0.08f, pal.glow, 2);
    } else if (gun == 1) {
        barrel(cell.canvas, c, 0.0f, H * 0.46f, W * 0.055f, k, pal);
    } else {
        // Three barrels splayed about 22° apart, each rooted 0.3r from centre toward its own angle
        // rather than at the centre.
        for (const float a : {-0.39f, 0.0f, 0.39f})
            barrel(cell.canvas, c + paint::polar(r * 0.3f, a - paint::kPi / 2), a, H * 0.4f,
                   W * 0.045f, k, pal);
    }
    // The cap is drawn last so it covers the roots of every barrel.
    const Shape cap = circle(c, r * 0.45f);
    fill(cell.canvas, cap, domed(c, r * 0.45f, r * 0.45f, pal.hullAlt, 0.5f));
    fill(cell.canvas, paint::ring(c, r * 0.8f, 1.0f * k), pal.accent.shaded(0.9f));
    weather(cell.canvas, k, cell.seed, 0.12f);
    // Wrecking runs after weathering, and only on frame 3.
    if (cell.frame == 3) wreckify(cell.canvas, k, cell.seed);
}

}  // namespace enemies
