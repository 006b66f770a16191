// Stage 4's fittings and light: wake foam, the attack boat, launcher, lamp, shutter, dock gate,
// radar, bridge, bow cannon, the hydrofoil's pod, tail and canopy, and the ion shot.
#include <algorithm>
#include <cmath>

#include "enemies/stage04_art.h"
#include "enemies/stage04_art_common.h"

namespace enemies {

using paint::bevelled;
using paint::box;
using paint::capsule;
using paint::circle;
using paint::domed;
using paint::fill;
using paint::intersect;
using paint::polygon;

using namespace naval;

// Dots come from a Rng seeded with fileSeed(), and the number and order of uniform() calls per dot
// fix every dot, so adding or reordering a draw moves the whole pattern. Inside the loop, only
// roll reads the frame.
void paintWakeFoam(Cell& c, float churn) {
    const float W = c.w(), H = c.h(), k = c.k, cx = W * 0.5f;
    paint::Rng rng(c.fileSeed());
    // With 4 frames, roll is 0, 0.25, 0.5 and 0.75, so each dot's t shifts by 0, 0.05, 0.1 and
    // 0.15, and fmod wraps it back past 1. A single frame gives 0.
    const float roll = c.frames > 1 ? float(c.frame) / float(c.frames) : 0;
    // Two arms spreading from the hull and churned water between them, fading aft.
    for (int i = 0; i < 140; ++i) {
        // t is both the dot's distance down the cell as a fraction of H and its age. It widens the
        // spread, grows the radius by (1 + t) and fades the alpha by (1 - t), so foam near the
        // hull is tight and bright.
        const float t = std::fmod(rng.uniform() + roll * 0.2f, 1.0f);
        // With churn 1, the arms start 0.08W either side of centre at the top and reach 0.48W at
        // the bottom. Churn 0 keeps them at 0.08W all the way down.
        const float spread = (0.08f + 0.4f * t * churn) * W;
        const float side = rng.uniform() < 0.5f ? -1.0f : 1.0f;
        // About 60% of dots sit on an arm at full spread and alpha. The rest fall between the arms
        // at up to 0.8 of the spread and 0.6 of the alpha, and only they take the extra uniform()
        // draw.
        const bool arm = rng.uniform() < 0.6f;
        const float x = cx + side * (arm ? spread : spread * rng.uniform() * 0.8f);
        const float r = (1.5f + 3.5f * rng.uniform()) * k * (1 + t);
        fill(c.canvas, circle({x, t * H}, r), white(0.7f * (1 - t) * (arm ? 1.0f : 0.6f)));
    }
    // A faint central strip, 0.12W wide and reaching down to 0.3H, right behind the hull.
    fill(c.canvas, box({cx - W * 0.06f, 0, cx + W * 0.06f, H * 0.3f}, 3 * k),
         kFoam.withAlpha(0.35f));
}

void paintAttackBoat(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    // The boat fills the front of the cell, its wake the rest.
    Canvas wake(int(W), int(H * 0.62f));
    Cell wakeCell{wake, k, c.frame, c.frames, c.seed};
    paintWakeFoam(wakeCell, 1.0f);
    paint::drawCanvas(c.canvas, wake, 0, int(H * 0.38f));
    // Centred, a hull 0.36 of the cell long would span 0.32H to 0.68H. The {0, -0.26H} argument
    // moves it up the cell to about 0.06H–0.42H, overlapping the wake's top edge at 0.38H. The
    // spray cut-off, the glass and the stripe rows are all given for that raised position.
    const Shape hull = hullShape(c, 0.3f, 0.36f, 0.4f);
    const Shape boat = paint::transformed(hull, {W * 0.5f, H * 0.5f}, 0, {0, -H * 0.26f});
    bowSpray(c, boat, H * 0.16f, 4);
    fill(c.canvas, boat, bevelled(boat, pal.hull, 3 * k, 0.35f));
    fill(c.canvas, box({W * 0.42f, H * 0.22f, W * 0.58f, H * 0.3f}, 2 * k), pal.glass);
    stripe(c, boat, H * 0.14f, H * 0.155f);
    // Only the rim is applied here, with no weathering.
    rim(c.canvas, k);
}

void paintLauncher(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    block(c, {W * 0.2f, H * 0.18f, W * 0.8f, H * 0.86f}, 4);
    // Four tubes on a 2x2 grid at 0.36/0.64W and 0.34/0.62H. Each is a metal disc, a dark bore and
    // a small coloured dot 0.02W above the bore's centre.
    for (const float fx : {0.36f, 0.64f})
        for (const float fy : {0.34f, 0.62f}) {
            fill(c.canvas, circle({W * fx, H * fy}, W * 0.1f), pal.metal);
            fill(c.canvas, circle({W * fx, H * fy}, W * 0.07f), Color::hex(0x14181c));
            fill(c.canvas, circle({W * fx, H * fy - W * 0.02f}, W * 0.03f), Color::hex(0xd04030));
        }
    rim(c.canvas, k);
}

void paintLamp(Cell& c) {
    const float W = c.w(), H = c.h();
    const Vec2 m{W * 0.5f, H * 0.5f};
    fill(c.canvas, circle(m, W * 0.34f), Color::hex(0x303840));
    // Only frame 1 is lit. Frame 0 and any other frame get the dark lens and no glow.
    const bool lit = c.frame == 1;
    fill(c.canvas, circle(m, W * 0.24f), Color::hex(lit ? 0xff5040 : 0x602018));
    if (lit) paint::glow(c.canvas, m, W * 0.5f, Color::hex(0xffc0a0, 0.9f), 2);
}

void paintShutter(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    // open runs from 0 to 1 with frames - 1 as the divisor, so the last frame is fully open. A
    // single frame stays shut at 0.
    const float open = c.frames > 1 ? float(c.frame) / float(c.frames - 1) : 0;
    // The plate's right edge retreats from W to 0.15W; with 3 frames it sits at W, 0.575W and
    // 0.15W. The max keeps the box at least 3k wide.
    const float right = W * (1.0f - 0.85f * open);
    const Shape plate = box({k, H * 0.04f, std::max(right, 3 * k), H * 0.96f}, 2 * k);
    fill(c.canvas, plate, bevelled(plate, pal.hull, 3 * k, 0.35f));
    // Seams every 0.2H starting at 0.2H, clipped to the plate so they shorten with it.
    for (float y = H * 0.2f; y < H * 0.85f; y += H * 0.2f)
        fill(c.canvas, intersect(plate, box({0, y, W, y + 1.2f * k})), kShade);
    // A 3k strip along the plate's moving right edge.
    fill(c.canvas, intersect(plate, box({right - 3 * k, 0, right, H})), Color::hex(0xe0b020));
    rim(c.canvas, k);
}

void paintDockGate(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    const float open = c.frames > 1 ? float(c.frame) / float(c.frames - 1) : 0;
    fill(c.canvas, box({W * 0.1f, 0, W * 0.9f, H}, 2 * k), kDarkWater);
    // Each leaf runs from its cell edge to the middle, plus or minus gap. At open 0.5 the top leaf
    // spans 0 to 0.25H and the bottom one 0.75H to H. On the last frame both shrink to nothing and
    // only the water shows. min and max order the top leaf's edges, since its inner edge lies
    // below its outer one.
    const float gap = H * 0.5f * open;
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = H * 0.5f + side * gap, outer = side < 0 ? 0.0f : H;
        const Shape leaf = box({0, std::min(inner, outer), W, std::max(inner, outer)}, k);
        fill(c.canvas, leaf, bevelled(leaf, pal.hullAlt, 2.5f * k, 0.35f));
        fill(c.canvas, intersect(leaf, box({W * 0.4f, 0, W * 0.6f, H})), pal.accent.shaded(0.8f));
    }
    rim(c.canvas, k);
}

void paintRadar(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    // A slotted bar: dark slots 0.03W wide every 0.08W from 0.14W, under a domed hub at the
    // centre.
    const Shape bar = box({W * 0.08f, H * 0.42f, W * 0.92f, H * 0.56f}, 3 * k);
    fill(c.canvas, bar, bevelled(bar, pal.metal, 2 * k, 0.5f));
    for (float x = W * 0.14f; x < W * 0.86f; x += W * 0.08f)
        fill(c.canvas, box({x, H * 0.44f, x + W * 0.03f, H * 0.54f}), kShade);
    fill(c.canvas, circle({W * 0.5f, H * 0.49f}, W * 0.1f),
         domed({W * 0.5f, H * 0.49f}, W * 0.1f, W * 0.1f, pal.hullAlt));
    rim(c.canvas, k);
}

void paintBridgeTower(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    // Two nested blocks give a stepped tower. The windows run along the outer block's top, and a
    // metal mast rises from 0.04H to 0.3H.
    block(c, {W * 0.14f, H * 0.2f, W * 0.86f, H * 0.86f}, 6);
    block(c, {W * 0.26f, H * 0.3f, W * 0.74f, H * 0.7f}, 4);
    windows(c, W * 0.18f, W * 0.82f, H * 0.22f, W * 0.035f);
    fill(c.canvas, circle({W * 0.5f, H * 0.5f}, W * 0.12f), pal.metal);
    fill(c.canvas, box({W * 0.48f, H * 0.04f, W * 0.52f, H * 0.3f}), pal.metal.shaded(0.7f));
    rim(c.canvas, k);
}

void paintBowCannon(Cell& c, bool open) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k, cx = W * 0.5f;
    // The barrel goes first, so the 0.3W turret disc centred at 0.56H covers its base.
    const Shape barrel = box({cx - W * 0.08f, H * 0.02f, cx + W * 0.08f, H * 0.5f}, 3 * k);
    fill(c.canvas, barrel, bevelled(barrel, pal.metal, 2 * k, 0.5f));
    fill(c.canvas, circle({cx, H * 0.56f}, W * 0.3f),
         bevelled(circle({cx, H * 0.56f}, W * 0.3f), pal.hull, 4 * k, 0.35f));
    // Open: a dark breech and glowing core inside the turret, one glow over the turret and another
    // at the muzzle at 0.06H. Shut: a cover plate with an accent band across it.
    if (open) {
        fill(c.canvas, circle({cx, H * 0.56f}, W * 0.17f), Color::hex(0x10181e));
        fill(c.canvas, circle({cx, H * 0.56f}, W * 0.1f), pal.glow);
        paint::glow(c.canvas, {cx, H * 0.56f}, W * 0.3f, pal.glow * 0.8f, 2);
        paint::glow(c.canvas, {cx, H * 0.06f}, W * 0.14f, pal.glow * 0.7f, 2);
    } else {
        const Shape cover = box({cx - W * 0.2f, H * 0.4f, cx + W * 0.2f, H * 0.72f}, 4 * k);
        fill(c.canvas, cover, bevelled(cover, pal.hullAlt, 3 * k, 0.35f));
        fill(c.canvas, box({cx - W * 0.2f, H * 0.55f, cx + W * 0.2f, H * 0.58f}), pal.accent);
    }
    rim(c.canvas, k);
}

void paintWingPod(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k, cx = W * 0.5f;
    // Frame 1 opens the petals; every other frame draws them shut.
    const bool open = c.frame == 1;
    const Shape nacelle = capsule({cx, H * 0.16f}, {cx, H * 0.86f}, W * 0.2f);
    fill(c.canvas, nacelle, domed({cx, H * 0.51f}, W * 0.2f, H * 0.46f, pal.hull, 0.5f));
    fill(c.canvas, circle({cx, H * 0.86f}, W * 0.13f), Color::hex(0x14181c));
    for (const float side : {-1.0f, 1.0f}) {
        // Opening moves each petal's outer tip out by 0.12W and down by 0.048H, and its lower
        // outer corner out by 0.06W. The inner edge at ±0.04W stays put.
        const float swing = open ? 0.12f : 0.0f;
        const Shape petal = polygon({{cx + side * W * 0.04f, H * 0.08f},
                                     {cx + side * W * (0.2f + swing), H * (0.16f + swing * 0.4f)},
                                     {cx + side * W * (0.2f + swing * 0.5f), H * 0.42f},
                                     {cx + side * W * 0.04f, H * 0.38f}});
        fill(c.canvas, petal, bevelled(petal, pal.hullAlt, 3 * k, 0.4f));
    }
    // The emitters at ±0.07W, 0.24H are painted after the petals, so they show over the petals'
    // inner edges.
    if (open) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 e{cx + side * W * 0.07f, H * 0.24f};
            fill(c.canvas, circle(e, W * 0.05f), pal.glow);
            paint::glow(c.canvas, e, W * 0.12f, pal.glow * 0.8f, 2);
        }
    }
    stripe(c, nacelle, H * 0.5f, H * 0.53f);
    finish(c);
}

void paintTailHousing(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k, cx = W * 0.5f;
    const bool open = c.frame == 1;
    const Shape housing = polygon({{cx - W * 0.18f, H * 0.1f},
                                   {cx + W * 0.18f, H * 0.1f},
                                   {cx + W * 0.3f, H * 0.7f},
                                   {cx + W * 0.24f, H * 0.92f},
                                   {cx - W * 0.24f, H * 0.92f},
                                   {cx - W * 0.3f, H * 0.7f}});
    fill(c.canvas, housing, bevelled(housing, pal.hull, 5 * k, 0.35f));
    for (const float side : {-1.0f, 1.0f}) {
        // Each nozzle is a metal ring around a core that is dark, or glowing with a 0.16W glow
        // when open.
        const Vec2 n{cx + side * W * 0.13f, H * 0.84f};
        fill(c.canvas, circle(n, W * 0.09f), pal.metal);
        fill(c.canvas, circle(n, W * 0.065f), open ? pal.glow : Color::hex(0x14181c));
        if (open) paint::glow(c.canvas, n, W * 0.16f, pal.glow * 0.9f, 2);
    }
    // The tail fins.
    for (const float side : {-1.0f, 1.0f}) {
        // The fins are painted after the housing and overlap its flanks, whose edge lies 0.24W
        // from centre at 0.4H and 0.3W at 0.7H.
        const Shape fin = polygon({{cx + side * W * 0.2f, H * 0.4f},
                                   {cx + side * W * 0.46f, H * 0.7f},
                                   {cx + side * W * 0.44f, H * 0.8f},
                                   {cx + side * W * 0.24f, H * 0.7f}});
        fill(c.canvas, fin, bevelled(fin, pal.hullAlt, 3 * k, 0.3f));
    }
    stripe(c, housing, H * 0.3f, H * 0.33f);
    finish(c);
}

void paintCanopy(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    const Vec2 m{W * 0.5f, H * 0.5f};
    // A bevelled oval frame around a domed glass oval, split by a vertical bar.
    const Shape frame = paint::ellipse(m, W * 0.3f, H * 0.42f);
    fill(c.canvas, frame, bevelled(frame, pal.hullAlt, 4 * k, 0.4f));
    fill(c.canvas, paint::ellipse(m, W * 0.22f, H * 0.34f),
         domed(m, W * 0.22f, H * 0.34f, pal.glass, 0.9f));
    fill(c.canvas, box({W * 0.48f, H * 0.16f, W * 0.52f, H * 0.84f}), pal.hullAlt.shaded(0.8f));
    rim(c.canvas, k);
}

void paintIonShot(Cell& c) {
    const float W = c.w(), H = c.h();
    const Vec2 m{W * 0.5f, H * 0.5f};
    // pulse follows a sine over four frames: 0.85, 1.0, 0.85 and 0.7 for frames 0 to 3. It scales
    // the glow and the two outer discs, while the 0.065W white core keeps its size.
    const float pulse = 0.85f + 0.15f * std::sin(c.frame * paint::kPi / 2);
    paint::glow(c.canvas, m, W * 0.34f * pulse, Color::hex(0x2090ff, 0.55f), 2.2f);
    fill(c.canvas, circle(m, W * 0.15f * pulse), Color::hex(0x1848c0, 0.9f));
    fill(c.canvas, circle(m, W * 0.12f * pulse), Color::hex(0x60d0ff));
    fill(c.canvas, circle(m, W * 0.065f), Color::hex(0xf0ffff));
    // Sparks crawl round the ball, a quarter turn further each frame.
    for (int i = 0; i < 3; ++i) {
        // Three sparks 120 degrees apart, turned a quarter turn per frame, so a fifth frame would
        // match the first. Each runs from radius 0.13W to 0.2W and leans 0.3 radians ahead.
        const float a = c.frame * paint::kPi / 2 + i * 2 * paint::kPi / 3;
        fill(c.canvas,
             capsule(m + paint::polar(W * 0.13f, a), m + paint::polar(W * 0.2f, a + 0.3f),
                     W * 0.012f),
             Color::hex(0xc0f0ff, 0.9f));
    }
}

}  // namespace enemies
