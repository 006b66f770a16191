/*
 * Paints stage 5's rail-yard machines: the rail fortress, the train cars, the rail cannon and the
 * sentry, plus lastFrameBurnt, which turns a painter's last frame into a wreck. The helpers in the
 * unnamed namespace (hazard bands, chevrons, bogies, sockets and plating) all draw in the palette
 * for kLook 5 and scale sizes by cell.k. paintTrainCar5 uses the frame index to pick a TrainFrame
 * layout from paintCarBody. The fortress, the car bodies and the sentry end with weather and rim
 * seeded from fileSeed().
 */
#include "enemies/stage05_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "enemies/ground.h"
#include "enemies/one_offs.h"

namespace enemies {

using paint::bevelled;
using paint::box;
using paint::circle;
using paint::fill;
using paint::intersect;
using paint::polygon;

namespace {

constexpr int kLook = 5;
const Color kDark = Color::hex(0x1a1c20);
const Color kWheel = Color::hex(0x2a2c30);

// Yellow and black stripes across a band, the way the yard marks what moves.
void hazardBand(Cell& cell, Rect area) {
    // Stripes are parallelograms leaning by the band's height h, 10k wide on a 20k pitch. Starting
    // at x0 - h makes the first one cover the band's left end. The band is filled dark first and
    // each stripe is clipped to it. With k 1 and a 5-pixel band, stripes start at x0 - 5, x0 + 15
    // and x0 + 35.
    const Palette& pal = lookPalette(kLook);
    const Shape band = box(area);
    fill(cell.canvas, band, kDark);
    const float step = 10 * cell.k;
    for (float x = area.x0 - (area.y1 - area.y0); x < area.x1; x += 2 * step)
        fill(cell.canvas,
             intersect(band, polygon({{x, area.y1},
                                      {x + step, area.y1},
                                      {x + step + (area.y1 - area.y0), area.y0},
                                      {x + (area.y1 - area.y0), area.y0}})),
             pal.accent);
}

// Chevrons pointing up the line, on a nose or a car's end.
void chevrons(Cell& cell, float cx, float y, float halfWidth, int count) {
    const Palette& pal = lookPalette(kLook);
    // Stroke thickness t is 0.28 of the half width, and chevrons repeat every 1.9t. Each arm drops
    // by 0.7 of the half width. With halfWidth 20: t is 5.6, the spacing 10.64 and the arm drop
    // 14.
    const float t = halfWidth * 0.28f;
    for (int i = 0; i < count; ++i) {
        const float yy = y + i * t * 1.9f;
        fill(cell.canvas,
             polygon({{cx, yy},
                      {cx + halfWidth, yy + halfWidth * 0.7f},
                      {cx + halfWidth, yy + halfWidth * 0.7f + t},
                      {cx, yy + t},
                      {cx - halfWidth, yy + halfWidth * 0.7f + t},
                      {cx - halfWidth, yy + halfWidth * 0.7f}}),
             pal.accent);
    }
}

// A bogie: a dark frame with wheels along both rails.
void bogie(Cell& cell, float cx, float cy, float halfWidth, float halfLength, int axles) {
    const float k = cell.k;
    fill(cell.canvas,
         box({cx - halfWidth, cy - halfLength, cx + halfWidth, cy + halfLength}, 3 * k), kDark);
    for (int a = 0; a < axles; ++a) {
        // Axles are spaced evenly, each at the middle of its share of the frame; with 2 axles they
        // sit at cy - halfLength/2 and cy + halfLength/2.
        const float y = cy - halfLength + (a + 0.5f) * 2 * halfLength / axles;
        for (const float side : {-1.0f, 1.0f}) {
            // Wheels sit 2k inside each side of the frame.
            const Vec2 c{cx + side * (halfWidth - 2 * k), y};
            // The radius is capped by both the axle pitch and the frame width. halfLength 10 with
            // 2 axles and halfWidth 36 gives min(2.75, 16.2) = 2.75.
            const float r = std::min(halfLength / axles * 0.55f, halfWidth * 0.45f);
            fill(cell.canvas, circle(c, r), bevelled(circle(c, r), kWheel, 2 * k, 0.5f));
        }
    }
}

// A socket ring where a part sits.
void socket(Cell& cell, Vec2 c, float r) {
    const Palette& pal = lookPalette(kLook);
    // A dark disc of radius r sits under a bevelled metal ring 0.22r wide.
    const Shape s = paint::ring(c, r, r * 0.22f);
    fill(cell.canvas, circle(c, r), kDark);
    fill(cell.canvas, s, bevelled(s, pal.metal, 2 * cell.k, 0.5f));
}

void plate(Cell& cell, Rect area, int panelsX, int panelsY, bool hazard) {
    PlatePlan s;
    // The corner is fixed at 5; the caller picks the panel grid and passes hazard through.
    s.look = kLook, s.panelsX = panelsX, s.panelsY = panelsY, s.corner = 5, s.hazard = hazard;
    paintPlating(cell, area, s);
}

// The values double as frame indices for paintTrainCar5: frames 0 to 3 are the four intact cars
// and 4 is the burnt one.
enum TrainFrame { kEngine, kGunCar, kMissileCar, kCannonCar, kBurnt };

void paintCarBody(Cell& cell, int type) {
    const Palette& pal = lookPalette(kLook);
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f;
    // The two bogies and a full-height dark coupler strip are painted first, and the body drawn
    // after them covers their middles.
    for (const float y : {H * 0.17f, H * 0.83f})
        bogie(cell, cx, y, W * 0.36f, H * 0.1f, 2);
    fill(cell.canvas, box({cx - 3 * k, 0, cx + 3 * k, H}), kDark);  // couplers
    const float x0 = W * 0.16f, x1 = W * 0.84f;
    // The engine is a tapered polygon with its nose at 0.03H. It carries chevrons, a windscreen,
    // plating, dark slats every 5k between 0.5H and 0.72H, and one socket at 0.8H.
    if (type == kEngine) {
        const Shape hull = polygon({{x0, H * 0.97f},
                                    {x0, H * 0.2f},
                                    {cx - W * 0.14f, H * 0.03f},
                                    {cx + W * 0.14f, H * 0.03f},
                                    {x1, H * 0.2f},
                                    {x1, H * 0.97f}});
        fill(cell.canvas, hull, bevelled(hull, pal.hull, 4 * k, 0.4f));
        chevrons(cell, cx, H * 0.06f, W * 0.26f, 2);
        fill(cell.canvas, box({x0 + 5 * k, H * 0.22f, x1 - 5 * k, H * 0.3f}, 2 * k), pal.glass);
        plate(cell, {x0 + 3 * k, H * 0.33f, x1 - 3 * k, H * 0.95f}, 2, 5, false);
        for (float y = H * 0.5f; y < H * 0.72f; y += 5 * k)
            fill(cell.canvas, box({cx - W * 0.16f, y, cx + W * 0.16f, y + 2 * k}), kDark);
        socket(cell, {cx, H * 0.8f}, W * 0.2f);
    } else {
        const Rect body{x0, H * 0.03f, x1, H * 0.97f};
        fill(cell.canvas, box(body, 5 * k), bevelled(box(body, 5 * k), pal.hullAlt, 4 * k, 0.4f));
        // Missile cars get six panel rows; the other cars get four.
        plate(cell, {x0 + 3 * k, H * 0.06f, x1 - 3 * k, H * 0.94f}, 2, type == kMissileCar ? 6 : 4,
              false);
        // Hazard bands 5k deep run across both ends of the car.
        hazardBand(cell, {x0 + 2 * k, H * 0.04f, x1 - 2 * k, H * 0.04f + 5 * k});
        hazardBand(cell, {x0 + 2 * k, H * 0.96f - 5 * k, x1 - 2 * k, H * 0.96f});
        // kBurnt shares the gun car's two sockets; the wreck damage is added afterwards by
        // paintTrainCar5.
        if (type == kGunCar || type == kBurnt) {
            for (const float y : {H * 0.225f, H * 0.775f})
                socket(cell, {cx, y}, W * 0.24f);
        } else if (type == kMissileCar) {
            // Two dark squares 0.52W on a side.
            for (const float y : {H * 0.275f, H * 0.725f})
                fill(cell.canvas,
                     box({cx - W * 0.26f, y - W * 0.26f, cx + W * 0.26f, y + W * 0.26f}, 3 * k),
                     kDark);
        } else {
            // The remaining type, kCannonCar, gets one large 0.34W socket and accent strips 4k
            // wide down both sides.
            socket(cell, {cx, H * 0.5f}, W * 0.34f);
            fill(cell.canvas, box({x0, H * 0.3f, x0 + 4 * k, H * 0.7f}), pal.accent);
            fill(cell.canvas, box({x1 - 4 * k, H * 0.3f, x1, H * 0.7f}), pal.accent);
        }
    }
    weather(cell.canvas, k, cell.fileSeed());
    rim(cell.canvas, k);
}

}  // namespace

void paintRailFortress(Cell& cell) {
    const Palette& pal = lookPalette(kLook);
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f;
    // A part at the fortress's local (x, y) sits here in the upright picture.
    auto at = [&](float x, float y) {
        // Local x runs forward, up the picture, at 384 units per cell height; local y runs to the
        // right at 256 units per cell width. at(24, 0) is (cx, 0.4375H) and at(90, 92) is (0.859W,
        // 0.266H).
        return Vec2{cx + y * W / 256.0f, H * 0.5f - x * H / 384.0f};
    };
    // Eight bogies in two columns of four at ±0.34W, drawn first so the hull covers their inner
    // parts.
    for (const float y : {H * 0.1f, H * 0.37f, H * 0.63f, H * 0.9f})
        for (const float side : {-1.0f, 1.0f})
            bogie(cell, cx + side * W * 0.34f, y, W * 0.1f, H * 0.07f, 2);
    const Shape hull = polygon({{W * 0.14f, H * 0.98f},
                                {W * 0.14f, H * 0.12f},
                                {W * 0.32f, H * 0.02f},
                                {W * 0.68f, H * 0.02f},
                                {W * 0.86f, H * 0.12f},
                                {W * 0.86f, H * 0.98f}});
    fill(cell.canvas, hull, bevelled(hull, pal.hull, 6 * k, 0.4f));
    plate(cell, {W * 0.2f, H * 0.16f, W * 0.8f, H * 0.94f}, 3, 7, false);
    chevrons(cell, cx, H * 0.035f, W * 0.2f, 3);
    // The spine the core and cannon ride on, and the launcher sponsons on the flanks.
    fill(cell.canvas, box({cx - W * 0.1f, H * 0.2f, cx + W * 0.1f, H * 0.96f}, 4 * k),
         pal.hullAlt.shaded(0.8f));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 s = at(-60, side * 120);
        const Shape sponson =
            box({s.x - W * 0.07f, s.y - H * 0.07f, s.x + W * 0.07f, s.y + H * 0.07f}, 4 * k);
        fill(cell.canvas, sponson, bevelled(sponson, pal.hullAlt, 3 * k, 0.4f));
    }
    hazardBand(cell, {W * 0.16f, H * 0.955f, W * 0.84f, H * 0.975f});
    // The two spine sockets: 0.2W at at(24, 0) and 0.12W at at(-120, 0).
    socket(cell, at(24, 0), W * 0.2f);
    socket(cell, at(-120, 0), W * 0.12f);
    // On each side: sockets at along -150 and 90, 92 units out; a dark hatch square 0.16W on a
    // side at (-40, 64); and a small socket at (100, 44).
    for (const float side : {-1.0f, 1.0f}) {
        socket(cell, at(-150, side * 92), W * 0.1f);
        socket(cell, at(90, side * 92), W * 0.1f);
        const Vec2 h = at(-40, side * 64);
        fill(cell.canvas,
             box({h.x - W * 0.08f, h.y - W * 0.08f, h.x + W * 0.08f, h.y + W * 0.08f}, 3 * k),
             kDark);
        socket(cell, at(100, side * 44), W * 0.07f);
    }
    // Two glows at ±0.2W near the nose, at 0.06H.
    for (const float side : {-1.0f, 1.0f})
        paint::glow(cell.canvas, {cx + side * W * 0.2f, H * 0.06f}, W * 0.05f, pal.glow, 2);
    weather(cell.canvas, k, cell.fileSeed());
    rim(cell.canvas, k);
}

void paintTrainCar5(Cell& cell) {
    // Frames past kBurnt clamp to it, so frame 4 and any later frame draw the gun-car layout and
    // then get wreckify on top. Frames 0 to 3 are the intact cars. The wreck goes over the
    // finished car, rim included.
    paintCarBody(cell, std::min(cell.frame, int(kBurnt)));
    if (cell.frame >= kBurnt) wreckify(cell.canvas, cell.k, cell.fileSeed());
}

void paintRailCannon(Cell& cell) {
    const Palette& pal = lookPalette(kLook);
    const float W = cell.w(), H = cell.h(), k = cell.k, cy = H * 0.5f;
    // paintBarrel draws the gun first; the coil rings, 4k wide every 9k from 0.5W to 0.82W, and
    // the frame effects go on top of it.
    paintBarrel(cell, kLook, 1);
    // A charging coil of rings along the barrel, glowing once the cannon runs hot.
    for (float x = W * 0.5f; x < W * 0.82f; x += 9 * k)
        fill(cell.canvas, box({x, cy - H * 0.15f, x + 4 * k, cy + H * 0.15f}, 1.5f * k),
             cell.frame == 3 ? pal.glow : pal.metal.shaded(0.7f));
    // Frame 0 shows an accent band, frame 1 the plain barrel, frame 2 a flash at the W - 6k end,
    // and frame 3 the glow at 0.66W with the coil rings lit.
    if (cell.frame == 0) {
        fill(cell.canvas, box({W * 0.6f, cy - H * 0.2f, W * 0.66f, cy + H * 0.2f}), pal.accent);
    } else if (cell.frame == 2) {
        paint::glow(cell.canvas, {W - 6 * k, cy}, H * 0.35f, Color::hex(0xfff0b0), 2);
    } else if (cell.frame == 3) {
        paint::glow(cell.canvas, {W * 0.66f, cy}, H * 0.3f, pal.glow, 2);
    }
}

void paintSentry(Cell& cell) {
    const Palette& pal = lookPalette(kLook);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    // Four ducted rotors round an armoured hub.
    for (int i = 0; i < 4; ++i) {
        // Rotors sit 0.3W from centre on the four diagonals. The hub drawn later covers their
        // inner edges.
        const Vec2 r = c + paint::polar(W * 0.3f, i * paint::kPi / 2 + paint::kPi / 4);
        const Shape duct = paint::ring(r, W * 0.15f, W * 0.04f);
        fill(cell.canvas, circle(r, W * 0.15f), kDark.shaded(1.4f));
        fill(cell.canvas, duct, bevelled(duct, pal.hullAlt, 2 * k, 0.5f));
        // Three blades per rotor, 2.1 radians apart and offset by i radians per rotor. Nothing
        // here reads cell.frame.
        for (int b = 0; b < 3; ++b)
            fill(cell.canvas,
                 paint::capsule(r, r + paint::polar(W * 0.12f, b * 2.1f + i), 1.5f * k), pal.metal);
    }
    const Shape hub = box({W * 0.26f, H * 0.22f, W * 0.74f, H * 0.78f}, 8 * k);
    fill(cell.canvas, hub, bevelled(hub, pal.hull, 4 * k, 0.45f));
    chevrons(cell, c.x, H * 0.25f, W * 0.16f, 2);
    hazardBand(cell, {W * 0.3f, H * 0.7f, W * 0.7f, H * 0.74f});
    weather(cell.canvas, k, cell.fileSeed());
    rim(cell.canvas, k);
}

CellPainter lastFrameBurnt(CellPainter living) {
    // living is moved into the capture, so the returned painter owns it. The wreck goes over
    // everything living painted, on the last frame only. With a single frame, frame 0 is the last
    // and is always wrecked.
    return [living = std::move(living)](Cell& c) {
        living(c);
        if (c.frame == c.frames - 1) wreckify(c.canvas, c.k, c.fileSeed());
    };
}

}  // namespace enemies
