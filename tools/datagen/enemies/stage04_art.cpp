/*
 * Paints stage 4's large hulls into a Cell and defines the shared naval helpers declared in
 * stage04_art_common.h. Each hull painter builds an outline with hullShape or its own polygon, and
 * lays foam with bowSpray before the hull so that only the foam's outer margin stays visible. It
 * then stacks fittings from ringAt, block, windows and stripe, and ends with finish. The helpers
 * read the palette for kLook, so they draw in stage 4's colours whichever painter calls them, and
 * they scale pixel sizes by c.k. Fills are layered in call order, so moving a call changes what
 * covers what.
 */
#include "enemies/stage04_art.h"

#include <algorithm>
#include <cmath>

#include "enemies/ground.h"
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

namespace naval {
Color white(float alpha) {
    return Color::hex(0xf4f8fc, alpha);
}

// A hull outline, bow up: a pointed bow over `bow` of the length, straight sides, a squared
// stern. Fractions of the cell.
Shape hullShape(const Cell& c, float beam, float length, float bow) {
    // b is half the beam in pixels, and the hull is centred vertically. For a 100x100 cell with
    // beam 0.34, length 0.86 and bow 0.34: b = 17, y0 = 7, y1 = 93 and bowEnd = 7 + 86 * 0.34 =
    // 36.24. The tip is at (50, 7), the full beam is reached at y 36.24, and the stern corners
    // pull in to 13.6 either side of centre at y 93.
    const float W = c.w(), H = c.h(), cx = W * 0.5f, b = W * beam * 0.5f;
    const float y0 = H * (1 - length) * 0.5f, y1 = H - y0, bowEnd = y0 + H * length * bow;
    // Points run from the bow tip down the right side and back up the left, mirrored about cx. The
    // stations at 0.35 and 0.8 of the bow, with 0.5 and 0.92 of the half beam, round the bow
    // rather than making it a straight wedge.
    return polygon({{cx, y0},
                    {cx + b * 0.5f, y0 + (bowEnd - y0) * 0.35f},
                    {cx + b * 0.92f, y0 + (bowEnd - y0) * 0.8f},
                    {cx + b, bowEnd},
                    {cx + b, y1 - H * 0.04f},
                    {cx + b * 0.8f, y1},
                    {cx - b * 0.8f, y1},
                    {cx - b, y1 - H * 0.04f},
                    {cx - b, bowEnd},
                    {cx - b * 0.92f, y0 + (bowEnd - y0) * 0.8f},
                    {cx - b * 0.5f, y0 + (bowEnd - y0) * 0.35f}});
}

// Spray thrown off the bow and along the waterline, under the hull.
void bowSpray(Cell& c, const Shape& hull, float bowY, float width) {
    const float W = c.w(), k = c.k;
    // The first fill grows the hull by width*k but keeps only rows above bowY, giving the thick
    // bow wave. The second grows it by 0.4 of that all round for the waterline. Both must come
    // before the hull is painted, because the hull then covers everything inside the outline. With
    // width 4 and k 1, the bow wave shows 4 pixels wide and the waterline 1.6.
    fill(c.canvas, intersect(paint::grown(hull, width * k), box({0, 0, W, bowY})), white(0.55f));
    fill(c.canvas, paint::grown(hull, width * 0.4f * k), white(0.3f));
}

// A hull with its deck inset, a white stripe across the bow and weathering.
void paintHull(Cell& c, const Shape& hull, float deckInset) {
    const Palette& pal = lookPalette(kLook);
    const float k = c.k;
    // The whole outline gets a 4k bevel in the hull colour. The deck painted next is shrunk by
    // deckInset*k, so a band that wide of this bevelled hull stays visible as the gunwale.
    fill(c.canvas, hull, bevelled(hull, pal.hull, 4 * k, 0.3f));
    const Shape deck = paint::grown(hull, -deckInset * k);
    fill(c.canvas, deck, [&](Vec2 p, float) {
        // Noise is sampled at one unit per 20k pixels with three octaves and seeded from c.seed,
        // so the mottling repeats for the same seed and scales with the cell.
        const float n = paint::fbm(p.x / (20 * k), p.y / (20 * k), 3, uint32_t(c.seed));
        return kDeck.shaded(0.85f + 0.25f * n);
    });
    // A dark line along the inside of the deck edge separates the deck from the gunwale.
    paint::innerLine(c.canvas, deck, 0, 1.2f * k, kShade);
}

// A barbette: a bevelled disc in the alternate hull colour with a dark 1.2k ring at 0.8 of its
// radius.
void ringAt(Cell& c, Vec2 at, float r) {
    const Palette& pal = lookPalette(kLook);
    fill(c.canvas, circle(at, r), bevelled(circle(at, r), pal.hullAlt, 2.5f * c.k, 0.3f));
    fill(c.canvas, paint::ring(at, r * 0.8f, 1.2f * c.k), kShade);
}

// corner is given in unscaled pixels and is multiplied by c.k here, like the bevel width.
void block(Cell& c, Rect r, float corner) {
    const Palette& pal = lookPalette(kLook);
    const Shape s = box(r, corner * c.k);
    fill(c.canvas, s, bevelled(s, pal.hullAlt, 3 * c.k, 0.35f));
}

// Panes are 1.4*size wide on a 2.2*size pitch starting at x0. A pane starts whenever x is below
// x1, so the last one may run past x1 by up to 1.4*size. With x0 42, x1 58 and size 3, panes start
// at 42, 48.6 and 55.2, and the last ends at 59.4.
void windows(Cell& c, float x0, float x1, float y, float size) {
    const Palette& pal = lookPalette(kLook);
    for (float x = x0; x < x1; x += size * 2.2f)
        fill(c.canvas, box({x, y, x + size * 1.4f, y + size}), pal.glass);
}

// The band spans the full cell width and is clipped to within, so the stripe follows the shape's
// outline at those rows.
void stripe(Cell& c, const Shape& within, float y0, float y1) {
    const Palette& pal = lookPalette(kLook);
    fill(c.canvas, intersect(within, box({0, y0, c.w(), y1})), pal.accent.withAlpha(0.85f));
}

// Weathering goes on before the rim. paintCruiser calls the two itself so it can slip its wreck
// frame between them.
void finish(Cell& c) {
    weather(c.canvas, c.k, c.seed);
    rim(c.canvas, c.k);
}

}  // namespace naval

void paintPatrolBoat(Cell& c, bool missiles) {
    const float W = c.w(), H = c.h();
    // The missile boat gets a beam of 0.4 against the gunboat's 0.34. Both hulls are 0.86 of the
    // cell long, with the bow taking 0.34 of that.
    const Shape hull = hullShape(c, missiles ? 0.4f : 0.34f, 0.86f, 0.34f);
    bowSpray(c, hull, H * 0.3f, 4);
    paintHull(c, hull, 3.5f);
    stripe(c, hull, H * 0.2f, H * 0.23f);
    // The bridge amidships; the gunboat's turret sits forward of it, the launcher aft.
    block(c, {W * 0.4f, H * 0.46f, W * 0.6f, H * 0.6f}, 3);
    windows(c, W * 0.42f, W * 0.58f, H * 0.47f, W * 0.03f);
    // Missile boat: one 0.12W ring aft at 0.72H. Gunboat: a 0.1W ring forward at 0.38H and a metal
    // deck box from 0.66H to 0.82H.
    if (missiles) {
        ringAt(c, {W * 0.5f, H * 0.72f}, W * 0.12f);
    } else {
        ringAt(c, {W * 0.5f, H * 0.38f}, W * 0.1f);
        fill(c.canvas, box({W * 0.46f, H * 0.66f, W * 0.54f, H * 0.82f}, c.k),
             lookPalette(kLook).metal);
    }
    finish(c);
}

// Uses no bowSpray or paintHull: the submarine is a capsule shaded with domed instead of a hull
// with a deck.
void paintSubmarine(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k, cx = W * 0.5f;
    // Dive planes and the rudder cross, then the long round hull and its sail.
    for (const float fy : {0.3f, 0.86f}) {
        const Shape plane = box({W * 0.28f, H * fy, W * 0.72f, H * (fy + 0.05f)}, 2 * k);
        fill(c.canvas, plane, bevelled(plane, pal.hullAlt, 2 * k, 0.3f));
    }
    // The hull's radius of 0.13W spans 0.37W to 0.63W, so the dive planes painted before it stick
    // out 0.09W on each side.
    const Shape hull = capsule({cx, H * 0.08f}, {cx, H * 0.92f}, W * 0.13f);
    fill(c.canvas, hull, domed({cx, H * 0.5f}, W * 0.13f, H * 0.46f, pal.hull.shaded(0.8f), 0.5f));
    const Shape sail = capsule({cx, H * 0.34f}, {cx, H * 0.5f}, W * 0.055f);
    fill(c.canvas, sail, bevelled(sail, pal.hullAlt, 2 * k, 0.4f));
    stripe(c, hull, H * 0.14f, H * 0.16f);
    // Dark slats k high, 0.07H apart, starting at 0.56H and stopping before 0.84H.
    for (float y = H * 0.56f; y < H * 0.84f; y += H * 0.07f)
        fill(c.canvas, box({cx - W * 0.06f, y, cx + W * 0.06f, y + k}), kShade);
    finish(c);
}

void paintCruiser(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    // A beam of 0.82 and a length of 0.98 make this hull almost fill the cell.
    const Shape hull = hullShape(c, 0.82f, 0.98f, 0.22f);
    bowSpray(c, hull, H * 0.18f, 5);
    paintHull(c, hull, 6);
    stripe(c, hull, H * 0.06f, H * 0.075f);
    // Turrets stand at 150 from the centre, fore and aft, the secondary guns 60 fore and aft
    // at 54 to either side: their barbettes.
    for (const float along : {150.0f, -150.0f})
        ringAt(c, {W * 0.5f, H * (0.5f - along / 480.0f)}, W * 0.2f);
    // Positions are pixels on the 480-long, 160-wide hull, turned into fractions. Along ±150 puts
    // the main barbettes at 0.1875H and 0.8125H. Along ±60 with side ±54 puts the secondary ones
    // at 0.375H and 0.625H, and at 0.1625W and 0.8375W.
    for (const float along : {60.0f, -60.0f})
        for (const float side : {-54.0f, 54.0f})
            ringAt(c, {W * (0.5f + side / 160.0f), H * (0.5f - along / 480.0f)}, W * 0.14f);
    // Superstructure: the bridge tower forward, two funnels, a catapult deck aft.
    block(c, {W * 0.34f, H * 0.36f, W * 0.66f, H * 0.46f}, 4);
    windows(c, W * 0.37f, W * 0.63f, H * 0.37f, W * 0.025f);
    // Each funnel is a short metal capsule from fy to fy+0.03H. A narrower dark capsule on the
    // same axis forms its mouth and leaves a 0.025W metal lip.
    for (const float fy : {0.5f, 0.58f}) {
        const Shape funnel = capsule({W * 0.5f, H * fy}, {W * 0.5f, H * (fy + 0.03f)}, W * 0.07f);
        fill(c.canvas, funnel, bevelled(funnel, pal.metal, 2 * k, 0.4f));
        fill(c.canvas, capsule({W * 0.5f, H * fy}, {W * 0.5f, H * (fy + 0.03f)}, W * 0.045f),
             Color::hex(0x161a1e));
    }
    fill(c.canvas, box({W * 0.47f, H * 0.8f, W * 0.53f, H * 0.94f}), pal.accent.withAlpha(0.6f));
    // Frame 1 is wreckified after weathering but before the rim, so the rim is drawn over the
    // wreck. Every other frame shows the intact ship.
    weather(c.canvas, k, c.seed);
    if (c.frame == 1) wreckify(c.canvas, k, c.seed);
    rim(c.canvas, k);
}

void paintSeaFortress(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k;
    // Upright offsets of the parts, from their places in the hull's frame (+x is up).
    auto at = [&](float along, float side) {
        // Maps a part's place in the hull's frame to pixels, with along running forward, side to
        // the right, and 384 units across the cell. at(100, 84) gives (0.71875W, 0.2396H).
        return Vec2{W * (0.5f + side / 384.0f), H * (0.5f - along / 384.0f)};
    };
    // A nine-point outline of its own, nearly cell-wide with a flat stern, rather than a
    // hullShape.
    const Shape hull = polygon({{W * 0.5f, H * 0.01f},
                                {W * 0.8f, H * 0.1f},
                                {W * 0.96f, H * 0.26f},
                                {W * 0.96f, H * 0.9f},
                                {W * 0.88f, H * 0.99f},
                                {W * 0.12f, H * 0.99f},
                                {W * 0.04f, H * 0.9f},
                                {W * 0.04f, H * 0.26f},
                                {W * 0.2f, H * 0.1f}});
    bowSpray(c, hull, H * 0.2f, 6);
    paintHull(c, hull, 10);
    // Armoured deck plates, the gun sponsons, and the core's socket amidships.
    PlatePlan plate;
    // The comma operator sets the four fields in one statement.
    plate.look = kLook, plate.panelsX = 3, plate.panelsY = 2, plate.corner = 8;
    paintPlating(c, {W * 0.2f, H * 0.36f, W * 0.8f, H * 0.78f}, plate);
    // Two 0.14W barbettes forward at along 100, then four small ones near the corners at along
    // ±150 and side ±156.
    for (const float side : {-84.0f, 84.0f})
        ringAt(c, at(100, side), W * 0.14f);
    for (const float along : {-150.0f, 150.0f})
        for (const float side : {-156.0f, 156.0f})
            ringAt(c, at(along, side), W * 0.08f);
    // Four square pads 0.2W on a side, bevelled, each with an accent line inset 3k.
    for (const Vec2 p : {at(-128, -120), at(-128, 120), at(88, -136), at(88, 136)}) {
        const Shape pad =
            box({p.x - W * 0.1f, p.y - W * 0.1f, p.x + W * 0.1f, p.y + W * 0.1f}, 4 * k);
        fill(c.canvas, pad, bevelled(pad, pal.hullAlt, 3 * k, 0.3f));
        paint::innerLine(c.canvas, pad, 3 * k, 1.5f * k, pal.accent.withAlpha(0.7f));
    }
    // at(-24, 0) puts the socket on the centreline at 0.5625H. The dark 0.17W disc inside the 0.2W
    // bevelled one leaves a 0.03W metal lip.
    const Vec2 core = at(-24, 0);
    fill(c.canvas, circle(core, W * 0.2f),
         bevelled(circle(core, W * 0.2f), pal.metal, 5 * k, 0.4f));
    fill(c.canvas, circle(core, W * 0.17f), Color::hex(0x101418));
    // Hazard chevrons around the socket, the stern dock's slot, the bow gun's ring.
    for (int i = 0; i < 12; ++i) {
        // Twelve dashes at 30-degree steps between radii 0.215W and 0.235W, just outside the
        // socket's rim. They alternate by index parity between the palette accent and a fixed
        // colour.
        const float a = i * paint::kPi / 6;
        fill(c.canvas,
             capsule(core + paint::polar(W * 0.215f, a), core + paint::polar(W * 0.235f, a), 2 * k),
             i % 2 ? pal.accent : Color::hex(0xe0b020));
    }
    // A dark water slot in the stern from 0.38W to 0.62W, running down to 0.995H.
    fill(c.canvas, box({W * 0.38f, H * 0.9f, W * 0.62f, H * 0.995f}, 3 * k), kDarkWater);
    // at(160, 0) lands at 0.0833H, just behind the bow tip at 0.01H.
    ringAt(c, at(160, 0), W * 0.12f);
    stripe(c, hull, H * 0.3f, H * 0.315f);
    finish(c);
}

void paintHydrofoil(Cell& c) {
    const Palette& pal = lookPalette(kLook);
    const float W = c.w(), H = c.h(), k = c.k, cx = W * 0.5f;
    auto at = [&](float along, float side) {
        return Vec2{W * (0.5f + side / 384.0f), H * (0.5f - along / 384.0f)};
    };
    // The foil wings reach out to the pods, canards to the side guns; struts run under them.
    const Vec2 pod = at(-20, 150), gun = at(64, 96);
    // The wings and canards are painted before the body, so the hull covers their roots along the
    // centreline.
    const Shape wings = polygon({{cx, H * 0.4f},
                                 {pod.x, pod.y - H * 0.08f},
                                 {pod.x, pod.y + H * 0.08f},
                                 {cx, H * 0.7f},
                                 {W - pod.x, pod.y + H * 0.08f},
                                 {W - pod.x, pod.y - H * 0.08f}});
    fill(c.canvas, wings, bevelled(wings, pal.hullAlt, 4 * k, 0.3f));
    const Shape canards = polygon({{cx, H * 0.26f},
                                   {gun.x + W * 0.05f, gun.y},
                                   {gun.x + W * 0.05f, gun.y + H * 0.06f},
                                   {cx, H * 0.4f},
                                   {W - gun.x - W * 0.05f, gun.y + H * 0.06f},
                                   {W - gun.x - W * 0.05f, gun.y}});
    fill(c.canvas, canards, bevelled(canards, pal.hullAlt, 3 * k, 0.3f));
    // Struts run from ±0.2W at mid-height out to ±0.3W at 0.64H, in a darkened metal.
    for (const float side : {-1.0f, 1.0f})
        fill(c.canvas,
             capsule({cx + side * W * 0.2f, H * 0.5f}, {cx + side * W * 0.3f, H * 0.64f}, 3 * k),
             pal.metal.shaded(0.6f));
    // The boat hull: a long planing body with a stepped keel line and the markings.
    const Shape body = hullShape(c, 0.3f, 0.96f, 0.3f);
    // A 6k bevel only. There is no paintHull, so the body has no inset deck and no bowSpray.
    fill(c.canvas, body, bevelled(body, pal.hull, 6 * k, 0.35f));
    // A 2k-wide dark keel line from 0.08H to 0.96H, crossed at 0.62H and 0.74H by the two keel
    // steps.
    fill(c.canvas, box({cx - k, H * 0.08f, cx + k, H * 0.96f}), kShade);
    for (const float fy : {0.62f, 0.74f})
        fill(c.canvas, box({cx - W * 0.13f, H * fy, cx + W * 0.13f, H * fy + 1.5f * k}), kShade);
    stripe(c, body, H * 0.22f, H * 0.235f);
    // Two thin accent lines at half alpha, at ±0.06W, running from 0.3H to 0.9H.
    for (const float side : {-1.0f, 1.0f})
        fill(c.canvas,
             box({cx + side * W * 0.06f - W * 0.012f, H * 0.3f, cx + side * W * 0.06f + W * 0.012f,
                  H * 0.9f}),
             pal.accent.withAlpha(0.5f));
    finish(c);
}

}  // namespace enemies
