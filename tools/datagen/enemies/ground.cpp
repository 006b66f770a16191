/*
 * Paints ground enemy parts (vehicle hulls, turrets, armour plating, hatches, treads and walker
 * limbs) into a cell canvas in colours taken from the palette of a look index. Shapes are built
 * from paint primitives, often filled first as a grown dark copy that shows as an outline and then
 * with a bevelled or domed fill; grills, bolts and markings are layered on top in drawing order,
 * so later fills cover earlier ones. paintVehicle calls paintPlating for its deck, and several
 * painters finish with weather, wreckify or rim, which change every pixel already drawn and so
 * must come after all shapes. Random choices use paint::Rng seeded by cell.seed.
 */
#include "enemies/ground.h"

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
using paint::intersect;
using paint::unite;

namespace {

const Color kShade = Color::hex(0x000000, 0.35f);

void bolt(Cell& cell, Vec2 at, const Palette& pal) {
    const float r = 1.1f * cell.k;
    fill(cell.canvas, circle(at, r), domed(at, r, r, pal.metal, 0.8f));
}

void grill(Cell& cell, Rect r, int slats) {
    // Slats share the height equally; each bar is 40% of its share, centred, with k of margin at
    // each side, so five slats in a box 50 pixels tall give steps of 10 and bars 4 high.
    fill(cell.canvas, box(r, 1.5f * cell.k), Color::hex(0x1c1c1c, 0.9f));
    const float step = (r.y1 - r.y0) / float(slats);
    for (int i = 0; i < slats; ++i) {
        const float y = r.y0 + step * (i + 0.5f);
        fill(cell.canvas, box({r.x0 + cell.k, y - step * 0.2f, r.x1 - cell.k, y + step * 0.2f}),
             Color::hex(0x5a5a58, 0.9f));
    }
}

}  // namespace

void paintVehicle(Cell& cell, const VehiclePlan& s) {
    const Palette& pal = lookPalette(s.look);
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f, cy = H * 0.5f;
    // hw and hl are half the hull width and length; with the default body 0.62 on a work canvas
    // 200 wide, hw is 62.
    const float hw = W * s.body * 0.5f, hl = H * s.length * 0.5f;
    const Color outline = Color::hex(0x101214, 0.85f);
    // Flank gear is mirrored through side = -1 and +1; skirts take precedence over wheels, and
    // with neither flag nothing is drawn on the flanks.
    for (float side : {-1.0f, 1.0f}) {
        if (s.skirts) {
            const float x0 = cx + side * hw * 1.02f;
            // The min/max pair keeps x0 below x1 on the left side, where the offset is negative;
            // the skirt starts just outside the hull at 1.02 hw and is 0.36 hw wide.
            const Rect r{std::min(x0, x0 + side * hw * 0.36f), cy - hl * 1.02f,
                         std::max(x0, x0 + side * hw * 0.36f), cy + hl * 1.02f};
            const Shape skirt = box(r, 2 * k);
            fill(cell.canvas, paint::grown(skirt, 1.2f * k), outline);
            fill(cell.canvas, skirt, bevelled(skirt, pal.metal.shaded(0.55f), 2 * k, 0.2f));
            for (int i = 0; i < 9; ++i) {
                const float y = r.y0 + (r.y1 - r.y0) * (i + 0.5f) / 9.0f;
                fill(cell.canvas, box({r.x0 + k, y - 0.7f * k, r.x1 - k, y + 0.7f * k}), kShade);
            }
        } else if (s.wheels) {
            // Three wheels per side sit at -0.62, 0 and 0.62 of the half-length, each 0.4 hl long
            // and 0.26 hw wide.
            for (float f : {-0.62f, 0.0f, 0.62f}) {
                const float x = cx + side * hw * 1.02f;
                const Shape wheel =
                    box({std::min(x, x + side * hw * 0.26f), cy + f * hl - hl * 0.2f,
                         std::max(x, x + side * hw * 0.26f), cy + f * hl + hl * 0.2f},
                        hw * 0.1f);
                fill(cell.canvas, paint::grown(wheel, 1.2f * k), outline);
                fill(cell.canvas, wheel, bevelled(wheel, Color::hex(0x2a2a2a), 2 * k, 0.2f));
            }
        }
    }
    // An octagon whose corners at cy - hl, where the lamps and glacis go, are cut deeper (to 0.72
    // hw) than those at cy + hl (0.86 hw).
    const Shape hull = paint::polygon({{cx - hw * 0.72f, cy - hl},
                                       {cx + hw * 0.72f, cy - hl},
                                       {cx + hw, cy - hl * 0.68f},
                                       {cx + hw, cy + hl * 0.86f},
                                       {cx + hw * 0.86f, cy + hl},
                                       {cx - hw * 0.86f, cy + hl},
                                       {cx - hw, cy + hl * 0.86f},
                                       {cx - hw, cy - hl * 0.68f}});
    fill(cell.canvas, paint::grown(hull, 1.2f * k), outline);
    fill(cell.canvas, hull, bevelled(hull, pal.hull, 4 * k, 0.35f));
    innerLine(cell.canvas, hull, 3.5f * k, 0.7f * k, kShade);
    // The sloped glacis catches the light; a chevron marks it.
    const Shape glacis = intersect(hull, box({cx - hw, cy - hl, cx + hw, cy - hl * 0.52f}));
    fill(cell.canvas, glacis, bevelled(glacis, pal.hull.shaded(1.18f), 2 * k, 0.45f));
    fill(cell.canvas,
         intersect(glacis, paint::polygon({{cx - hw * 0.5f, cy - hl * 0.56f},
                                           {cx, cy - hl * 0.82f},
                                           {cx + hw * 0.5f, cy - hl * 0.56f},
                                           {cx + hw * 0.5f, cy - hl * 0.66f},
                                           {cx, cy - hl * 0.92f},
                                           {cx - hw * 0.5f, cy - hl * 0.66f}})),
         pal.accent.shaded(0.95f));
    for (float side : {-1.0f, 1.0f}) {
        // Lamps sit near the cy - hl corners and exhausts near the cy + hl ones; their radii never
        // drop below 1.2k so they stay visible on small sprites.
        const Vec2 lamp{cx + side * hw * 0.68f, cy - hl * 0.9f};
        fill(cell.canvas, circle(lamp, std::max(1.2f * k, hw * 0.07f)), Color::hex(0xfff0b0));
        // Stowage boxes along the flanks and exhausts at the rear corners.
        const Shape stowage =
            box({std::min(cx + side * hw * 0.92f, cx + side * hw * 0.7f), cy - hl * 0.3f,
                 std::max(cx + side * hw * 0.92f, cx + side * hw * 0.7f), cy + hl * 0.3f},
                1.5f * k);
        fill(cell.canvas, stowage, bevelled(stowage, pal.hullAlt, 1.5f * k, 0.3f));
        const Vec2 pipe{cx + side * hw * 0.7f, cy + hl * 0.93f};
        fill(cell.canvas, circle(pipe, std::max(1.2f * k, hw * 0.08f)), Color::hex(0x141414));
    }
    // W / k is the cell width without the supersampling factor, so deck plating appears only on
    // sprites at least 120 pixels across; a 96-pixel cell skips it.
    if (W / k >= 120) {
        PlatePlan deck;
        deck.panelsX = 2, deck.panelsY = 2, deck.look = s.look, deck.corner = 3;
        paintPlating(cell, {cx - hw * 0.62f, cy - hl * 0.45f, cx + hw * 0.62f, cy + hl * 0.4f},
                     deck);
    }
    grill(cell, {cx - hw * 0.55f, cy + hl * 0.52f, cx + hw * 0.55f, cy + hl * 0.86f}, 5);
    if (s.turretRing) {
        const float r = std::min(hw, hl) * 0.48f;
        fill(cell.canvas, paint::ring({cx, cy - hl * 0.08f}, r, 1.4f * k),
             Color::hex(0x101010, 0.55f));
    }
    // Weathering runs last so it shades every pixel with any alpha painted above, outline
    // included.
    weather(cell.canvas, k, cell.seed);
}

void paintTurret(Cell& cell, const TurretPlan& s) {
    const Palette& pal = lookPalette(s.look);
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f, cy = H * 0.5f;
    const float r = std::min(W, H) * s.base;
    const float bw = std::max(1.5f * k, std::min(W, H) * s.barrelWidth);
    // bw never drops below 1.5k, and recoil 1 shortens the barrels to 75% of barrelLength.
    const float len = H * s.barrelLength * (1.0f - 0.25f * s.recoil);
    const Shape base =
        s.square ? box({cx - r, cy - r * 0.9f, cx + r, cy + r}, r * 0.3f) : circle({cx, cy}, r);
    fill(cell.canvas, paint::grown(base, 1.2f * k), Color::hex(0x101214, 0.8f));
    fill(cell.canvas, base, bevelled(base, pal.hull, r * 0.28f, 0.5f));
    innerLine(cell.canvas, base, r * 0.3f, 0.6f * k, kShade);
    // Barrels run from a mantlet on the base out past its front edge.
    for (int i = 0; i < s.barrels; ++i) {
        // Barrels are centred on cx and spaced 2.4 bw apart, so three barrels sit at -2.4, 0 and
        // +2.4 bw.
        const float x = cx + (i - (s.barrels - 1) * 0.5f) * bw * 2.4f;
        const Shape barrel = box({x - bw, cy - len, x + bw, cy - r * 0.2f}, bw * 0.4f);
        fill(cell.canvas, paint::grown(barrel, 1.0f * k), Color::hex(0x101214, 0.8f));
        // Each barrel runs from cy - len to 0.2 r above the centre and is lit with a normal whose
        // x goes from -0.8 to 0.8 across its width.
        fill(cell.canvas, barrel, [&](Vec2 p, float) {
            return paint::lit(pal.metal, {(p.x - x) / bw * 0.8f, 0, 1}, 0.6f);
        });
        // A wider collar 1.6 bw deep caps the muzzle, with a dark bore bw deep on top of it.
        fill(cell.canvas,
             box({x - bw * 1.25f, cy - len, x + bw * 1.25f, cy - len + bw * 1.6f}, bw * 0.3f),
             pal.metal.shaded(0.7f));
        fill(cell.canvas, box({x - bw * 0.45f, cy - len, x + bw * 0.45f, cy - len + bw}),
             Color::hex(0x080808));
    }
    if (s.barrels > 0) {
        // The mantlet is drawn after the barrels so it covers their roots; its half-width is 2.2
        // bw for one barrel plus 1.2 bw per extra barrel, and with no barrels neither is drawn.
        const float mw = (s.barrels - 1) * bw * 1.2f + bw * 2.2f;
        const Shape mantlet = box({cx - mw, cy - r * 0.55f, cx + mw, cy - r * 0.05f}, 2 * k);
        fill(cell.canvas, mantlet, bevelled(mantlet, pal.hullAlt, 2 * k, 0.5f));
    }
    // Hatch and sensor on the top, a marking across the back.
    const Vec2 hatch{cx + r * 0.35f, cy + r * 0.3f};
    fill(cell.canvas, circle(hatch, r * 0.24f),
         domed(hatch, r * 0.24f, r * 0.24f, pal.hullAlt, 0.4f));
    fill(cell.canvas, box({cx - r * 0.6f, cy + r * 0.1f, cx - r * 0.25f, cy + r * 0.3f}, 0.8f * k),
         pal.glass);
    // The back marking is clipped to the base, so on a round base it follows the curve.
    fill(cell.canvas, intersect(base, box({cx - r, cy + r * 0.62f, cx + r, cy + r * 0.76f})),
         pal.accent.shaded(0.9f));
    weather(cell.canvas, k, cell.seed, 0.12f);
}

void paintPlating(Cell& cell, Rect a, const PlatePlan& s) {
    const Palette& pal = lookPalette(s.look);
    const float k = cell.k;
    const Shape slab = box(a, s.corner * k);
    fill(cell.canvas, slab, bevelled(slab, pal.hull, 5 * k, 0.3f));
    // The area is split into panelsX × panelsY equal cells; each panel is inset 2k from its cell
    // and clipped to the slab shrunk by 3k, so panels stay off the bevelled edge even at rounded
    // corners.
    const float pw = (a.x1 - a.x0) / float(s.panelsX), ph = (a.y1 - a.y0) / float(s.panelsY);
    // Each panel takes two draws, tone then feature, in row order, so the same seed and grid
    // reproduce the layout, while changing the grid reshuffles the features of all panels.
    paint::Rng rng(cell.seed);
    for (int j = 0; j < s.panelsY; ++j)
        for (int i = 0; i < s.panelsX; ++i) {
            const Rect p{a.x0 + i * pw + 2 * k, a.y0 + j * ph + 2 * k, a.x0 + (i + 1) * pw - 2 * k,
                         a.y0 + (j + 1) * ph - 2 * k};
            const Shape panel = intersect(box(p, 2 * k), paint::grown(slab, -3 * k));
            const float tone = rng.range(0.9f, 1.1f);
            fill(cell.canvas, panel, bevelled(panel, pal.hull.shaded(tone), 2 * k, 0.25f));
            innerLine(cell.canvas, panel, 0.5f * k, 0.7f * k, kShade);
            // Feature 0 is a vent grill (only with vents set and a panel over 10k each way), 1 is
            // four corner bolts, 2 a domed cap when wider than 8k; any other value leaves the
            // panel plain.
            const int feature = rng.below(5);
            const float pwid = p.x1 - p.x0, phei = p.y1 - p.y0;
            if (s.vents && feature == 0 && pwid > 10 * k && phei > 10 * k)
                grill(cell,
                      {p.x0 + pwid * 0.2f, p.y0 + phei * 0.2f, p.x1 - pwid * 0.2f,
                       p.y1 - phei * 0.2f},
                      4);
            if (feature == 1) {
                for (float fx : {0.15f, 0.85f})
                    for (float fy : {0.15f, 0.85f})
                        bolt(cell, {p.x0 + pwid * fx, p.y0 + phei * fy}, pal);
            }
            if (feature == 2 && pwid > 8 * k) {
                const Vec2 c{(p.x0 + p.x1) * 0.5f, (p.y0 + p.y1) * 0.5f};
                const float r = std::min(pwid, phei) * 0.28f;
                fill(cell.canvas, circle(c, r), domed(c, r, r, pal.hullAlt, 0.5f));
                fill(cell.canvas, paint::ring(c, r, 0.8f * k), kShade);
            }
        }
    if (s.hazard) {
        // The band runs from 0.18 of a panel height above the bottom edge to 3k above it, and is
        // empty when that fraction is under 3k; stripes alternate every 6k along x + y.
        const Shape band = intersect(slab, box({a.x0, a.y1 - ph * 0.18f, a.x1, a.y1 - 3 * k}));
        const float stripe = 6 * k;
        fill(cell.canvas, band, [&](Vec2 p, float) {
            return int(std::floor((p.x + p.y) / stripe)) % 2 ? pal.accent : Color::hex(0x1a1a1a);
        });
    }
}

void paintHatch(Cell& cell, int look, int openFrames) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f, cy = H * 0.5f;
    const float r = std::min(W, H) * 0.44f;
    // Frames at or past openFrames are ruined and shown at 0.6 open; earlier ones open linearly,
    // so openFrames 4 gives 0, 1/3, 2/3, 1 for frames 0..3, and openFrames 1 leaves frame 0 shut.
    const bool ruined = cell.frame >= openFrames;
    const float open = ruined ? 0.6f : (openFrames > 1 ? float(cell.frame) / (openFrames - 1) : 0);
    const Shape frame = box({cx - r, cy - r, cx + r, cy + r}, r * 0.25f);
    fill(cell.canvas, frame, bevelled(frame, pal.hullAlt, 3 * k, 0.3f));
    const float hole = r * 0.72f;
    fill(cell.canvas, box({cx - hole, cy - hole, cx + hole, cy + hole}, 2 * k),
         Color::hex(0x0c0c0e));
    // The inner glow appears only once the leaves are more than 30% apart.
    if (open > 0.3f)
        paint::glow(cell.canvas, {cx, cy}, hole * 1.1f, pal.glow * (open * 0.8f), 2.5f);
    // Two leaves slide apart sideways.
    const float gap = hole * open;
    for (float side : {-1.0f, 1.0f}) {
        // Each leaf is one hole wide with its inner edge gap from the centre, so at open 0 the
        // leaves meet and cover the hole and at open 1 each has slid a full hole width aside; the
        // clip to the frame hides anything past r.
        const float inner = cx + side * gap, outer = cx + side * (hole + gap);
        const Rect leafRect{std::min(inner, outer), cy - hole, std::max(inner, outer), cy + hole};
        const Shape leaf = intersect(box(leafRect, k), box({cx - r, cy - r, cx + r, cy + r}));
        fill(cell.canvas, leaf, bevelled(leaf, pal.hull, 2.5f * k, 0.4f));
        fill(cell.canvas,
             intersect(leaf, box({leafRect.x0, cy - hole * 0.15f, leafRect.x1, cy + hole * 0.15f})),
             pal.accent.shaded(0.8f));
    }
    // The wreck effect comes before rim so the outline is traced around the damaged pixels.
    if (ruined) wreckify(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
}

void paintTread(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Shape band = box({k, H * 0.12f, W - k, H * 0.88f}, H * 0.3f);
    fill(cell.canvas, band, Color::hex(0x1a1a1a));
    const float pitch = H * 0.36f;
    // shift advances one pitch over the whole sheet, so stepping on from the last frame lands back
    // on frame 0 and the loop has no jump; max(1, ...) guards a zero frame count.
    const float shift = pitch * float(cell.frame) / float(std::max(1, cell.frames));
    // Starting one pitch left of the edge, plus shift, keeps a link over the left end; links and
    // grooves are clipped to the rounded band.
    for (float x = -pitch + shift; x < W + pitch; x += pitch) {
        const Shape link =
            intersect(box({x + pitch * 0.1f, H * 0.14f, x + pitch * 0.85f, H * 0.86f}, k), band);
        fill(cell.canvas, link, bevelled(link, pal.metal.shaded(0.75f), 1.5f * k, 0.5f));
        fill(cell.canvas,
             intersect(box({x + pitch * 0.4f, H * 0.2f, x + pitch * 0.55f, H * 0.8f}), band),
             Color::hex(0x000000, 0.4f));
    }
    innerLine(cell.canvas, band, 0.5f * k, 0.8f * k, Color::hex(0x000000, 0.5f));
}

void paintLimb(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    // The longer side becomes the length l and the other the thickness t; pt swaps coordinates so
    // the same code draws a horizontal or vertical limb.
    const bool acrossX = W >= H;
    const float l = acrossX ? W : H, t = acrossX ? H : W;
    auto pt = [&](float a, float b) { return acrossX ? Vec2{a, b} : Vec2{b, a}; };
    const float j = std::min(t * 0.26f, l * 0.14f);
    // bend is zero at phase 0 and 1 and largest at 0.5, and it moves only the far joint and the
    // piston's far end.
    const float bend = std::sin(cell.phase() * paint::kPi) * t * 0.08f;
    const Vec2 a = pt(j + k, t * 0.5f), b = pt(l - j - k, t * 0.5f + bend);
    const Shape strut = capsule(a, b, std::min(t * 0.18f, l * 0.1f));
    fill(cell.canvas, strut, bevelled(strut, pal.hull, 3 * k, 0.45f));
    const Shape piston = capsule(pt(l * 0.3f, t * 0.5f - t * 0.22f),
                                 pt(l * 0.72f, t * 0.5f - t * 0.22f + bend), t * 0.06f);
    fill(cell.canvas, piston, bevelled(piston, pal.metal.shaded(1.2f), 1.5f * k, 0.8f));
    // The accent band covers the middle 10% of the length, clipped to the strut.
    fill(cell.canvas,
         intersect(strut, box(acrossX ? Rect{l * 0.45f, 0, l * 0.55f, t}
                                      : Rect{0, l * 0.45f, t, l * 0.55f})),
         pal.accent.shaded(0.85f));
    // Joints are drawn last so their domes and pins cover the strut and piston ends.
    for (const Vec2& joint : {a, b}) {
        fill(cell.canvas, circle(joint, j), domed(joint, j, j, pal.hullAlt, 0.5f));
        fill(cell.canvas, circle(joint, j * 0.35f), pal.metal.shaded(0.6f));
    }
    weather(cell.canvas, k, cell.seed, 0.12f);
    rim(cell.canvas, k);
}

}  // namespace enemies
