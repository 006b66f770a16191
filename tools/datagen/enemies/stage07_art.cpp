/*
 * Paints the orbital stage's battleships with their turrets and bridges, the corvette and the
 * flagship, all in look 7's palette. The battleship painters share paintHull. It takes one of
 * three HullPlan sizes and maps the plan's ship coordinates onto the canvas through a HullFrame,
 * so the socket pads fall where the plan puts the ship's parts. A broken-in-half wreck is made by
 * painting the whole hull on a double-width canvas, copying out one half, then damaging it and, in
 * later frames, setting it alight with burn(). Frame numbers choose lights, recoil, beam charge or
 * flak variants.
 */
#include "enemies/stage07_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/craft.h"
#include "enemies/ground.h"
#include "paint/style.h"

namespace enemies {

namespace {

using paint::box;
using paint::circle;
using paint::intersect;
using paint::polygon;

// Look 7 picks the palette for every painter here.
constexpr int kOrbitLook = 7;
const Color kShade = Color::hex(0x000000, 0.35f);
const Color kDark = Color::hex(0x16141e);

// A fitting on the hull in the game's own coordinates of the ship (x toward its side, y toward
// the bow), as the placement tables of the battleships put them.
struct Socket {
    // x is across the ship and y along it toward the bow, with radius in the same units. square
    // picks a rounded box instead of a circle for the pad.
    float x, y, radius;
    bool square;
};

struct HullPlan {
    float halfLength;  // along the keel (the upright picture's width)
    float halfBeam;    // across it
    // One pad is painted on the hull for each entry.
    std::vector<Socket> sockets;
    // The number of engine nozzles, spread across the stern block.
    int nozzles;
};

const HullPlan& hullPlan(int size) {
    // Three sizes. Their halfLength sets the picture's scale, so sockets are given in ship units,
    // not pixels.
    static const HullPlan plans[3] = {
        {160, 54, {{0, -40, 26, true}, {0, 70, 15, false}, {0, -110, 15, false}}, 2},
        {240,
         70,
         {{0, -80, 38, true},
          {0, 150, 15, false},
          {0, 90, 15, false},
          {0, -170, 15, false},
          {-52, 10, 14, true},
          {52, 10, 14, true}},
         3},
        {384,
         112,
         {{0, -150, 52, true},
          {0, 280, 30, false},
          {0, -290, 30, false},
          {0, 150, 30, false},
          {-84, 20, 30, false},
          {84, 20, 30, false},
          {-96, -60, 14, true},
          {96, -60, 14, true}},
         4},
    };
    // A size below 0 or above 2 falls back to the nearest plan.
    return plans[std::clamp(size, 0, 2)];
}

// The ship's (x, y) on a canvas of the whole hull: y runs to the right, x up.
struct HullFrame {
    float centreX, centreY, scale;
    // Ship y becomes canvas x, and ship x is negated to point up. Example: with centre (160, 50)
    // and scale 1, the point x = 10, y = 40 lands at (200, 40).
    Vec2 at(float x, float y) const { return {centreX + y * scale, centreY - x * scale}; }
};

void paintHull(Canvas& canvas, float k, uint64_t seed, const HullPlan& plan, bool lights) {
    const Palette& pal = lookPalette(kOrbitLook);
    const float W = float(canvas.width()), H = float(canvas.height());
    // scale fits the whole keel (twice halfLength) to the canvas width. A size-0 plan (halfLength
    // 160) on a 320-wide canvas draws at scale 1.
    const HullFrame f{W * 0.5f, H * 0.5f, W / (2 * plan.halfLength)};
    const float L = plan.halfLength, B = plan.halfBeam, q = f.scale;
    // P takes its arguments the other way round from f.at: along the keel first, then across it.
    auto P = [&](float along, float across) { return f.at(across, along); };
    const Shape hull =
        polygon({P(L - 2, 0), P(L * 0.62f, B * 0.8f), P(L * 0.2f, B * 0.94f),
                 P(-L * 0.78f, B * 0.9f), P(-L + 6, B * 0.72f), P(-L + 6, -B * 0.72f),
                 P(-L * 0.78f, -B * 0.9f), P(L * 0.2f, -B * 0.94f), P(L * 0.62f, -B * 0.8f)});
    fill(canvas, paint::grown(hull, 2 * k), Color::hex(0x0c0f16, 0.9f));
    // Bevel and inset widths have one part that scales with the hull (k·q) and a fixed 2k, so
    // small hulls still show an edge.
    fill(canvas, hull, bevelled(hull, pal.hullAlt, 7 * k * q + 2 * k, 0.3f));
    innerLine(canvas, hull, 5 * k * q + 2 * k, 1.2f * k, kShade);
    // The raised spine with its armour seams, and the hangar slots along the flanks.
    const Shape spine = polygon({P(L * 0.56f, 0), P(L * 0.4f, B * 0.46f), P(-L * 0.74f, B * 0.46f),
                                 P(-L * 0.74f, -B * 0.46f), P(L * 0.4f, -B * 0.46f)});
    fill(canvas, spine, bevelled(spine, pal.hull, 5 * k * q + 2 * k, 0.4f));
    for (int i = 1; i < 9; ++i) {
        const float a = -L * 0.74f + i * L * 0.14f;
        fill(canvas, intersect(box({P(a, 0).x - 0.6f * k, 0, P(a, 0).x + 0.6f * k, H}), spine),
             kShade);
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            // Four slots per flank, at −0.6L, −0.3L, 0 and 0.3L, each centred 0.72 of the
            // half-beam out.
            const float a = -L * 0.6f + i * L * 0.3f;
            const Vec2 c = P(a, side * B * 0.72f);
            const Shape slot = box({c.x - L * 0.08f * q, c.y - B * 0.07f * q, c.x + L * 0.08f * q,
                                    c.y + B * 0.07f * q},
                                   2 * k);
            fill(canvas, slot, kDark);
            innerLine(canvas, slot, 1 * k, 1 * k, pal.accent.shaded(0.6f));
        }
    }
    // Magenta bands across the bow, a lit name plate toward the stern.
    for (const float a : {L * 0.5f, L * 0.44f})
        fill(canvas,
             intersect(hull, box({P(a, 0).x - 3 * k * q - k, 0, P(a, 0).x + 3 * k * q + k, H})),
             pal.accent);
    // Sockets where the guns, pods and bridge sit.
    for (const Socket& s : plan.sockets) {
        // Sockets go through f.at directly, because their x is already across and their y along.
        const Vec2 c = f.at(s.x, s.y);
        // The pad is 2k larger than the socket's scaled radius, and its dark centre is shrunk 2k
        // back in. That leaves a bevelled metal rim round a hole the socket's size.
        const float r = s.radius * q + 2 * k;
        const Shape pad =
            s.square ? box({c.x - r, c.y - r, c.x + r, c.y + r}, 3 * k) : circle(c, r);
        fill(canvas, pad, bevelled(pad, pal.metal.shaded(0.75f), 2 * k, 0.3f));
        fill(canvas, paint::grown(pad, -2 * k), kDark);
    }
    // The engine block at the stern with its nozzles.
    const Shape engines =
        box({P(-L + 4, 0).x, P(0, B * 0.7f).y, P(-L * 0.84f, 0).x, P(0, -B * 0.7f).y}, 4 * k);
    fill(canvas, engines, bevelled(engines, pal.metal, 4 * k, 0.5f));
    for (int i = 0; i < plan.nozzles; ++i) {
        // Nozzles are spaced 1.2B/n apart, centred on the keel. With 2 nozzles and B = 54 they sit
        // 16.2 units either side.
        const float across = (i - (plan.nozzles - 1) * 0.5f) * B * 1.2f / plan.nozzles;
        const Vec2 c = P(-L + 5, across);
        const float r = B * 0.55f / plan.nozzles * q + k;
        fill(canvas, circle(c, r), Color::hex(0x140e18));
        paint::glow(canvas, c, r * 1.4f, pal.glow * 0.7f, 2);
    }
    // Weathering runs before the lamps, so the lamps are drawn on top of it.
    weather(canvas, k, seed);
    // Running lights at the bow and along both flanks; lit in frame 1.
    const float lamp = lights ? 1.0f : 0.35f;
    // Seven lamps: one at the bow and three along each flank.
    std::vector<Vec2> lamps = {P(L - 10, 0)};
    for (const float side : {-1.0f, 1.0f}) {
        for (const float a : {L * 0.55f, 0.0f, -L * 0.6f})
            lamps.push_back(P(a, side * B * 0.86f));
    }
    for (const Vec2& c : lamps) {
        fill(canvas, circle(c, 1.6f * k), mix(pal.glow, Color::hex(0xffffff), 0.5f) * lamp);
        if (lights) paint::glow(canvas, c, 7 * k, pal.glow * 0.8f, 2);
    }
    rim(canvas, k);
}

// A few embers and flames over a burning half.
void burn(Canvas& canvas, float k, uint64_t seed) {
    const float W = float(canvas.width()), H = float(canvas.height());
    for (int i = 0; i < 9; ++i) {
        // Every number for an ember comes from the seed and i, so the same seed gives the same
        // fire. x spans 0.15W–0.85W from s mod 97, y spans 0.25H–0.75H from (s / 97) mod 89, and
        // the radius is 4k–10k from s mod 7. Unsigned wraparound in this mix is well defined.
        const uint64_t s = seed * 31u + uint64_t(i) * 977u;
        const Vec2 c{W * (0.15f + 0.7f * float(s % 97) / 97.0f),
                     H * (0.25f + 0.5f * float((s / 97) % 89) / 89.0f)};
        const float r = (4 + float(s % 7)) * k;
        paint::glow(canvas, c, r * 2.2f, Color::hex(0xff7020, 0.9f), 2);
        fill(canvas, circle(c, r * 0.45f), Color::hex(0xffe0a0));
    }
}

void barrel(Canvas& c, Vec2 from, Vec2 to, float width, const Palette& pal) {
    // A capsule for the barrel, then a dark disc at the muzzle end.
    fill(c, paint::capsule(from, to, width), pal.metal.shaded(0.85f));
    fill(c, circle(to, width * 0.7f), Color::hex(0x121016));
}

}  // namespace

void paintOrbitBattleship(Cell& cell, int size) {
    // Frame 1 shows the running lights lit. The hull is seeded with fileSeed(), the same call the
    // half-hull painter uses for the hull it cuts up.
    paintHull(cell.canvas, cell.k, cell.fileSeed(), hullPlan(size), cell.frame == 1);
}

void paintOrbitBattleshipHalves(Cell& cell, int size) {
    const HullPlan& plan = hullPlan(size);
    const float W = cell.w(), H = cell.h();
    // The whole hull is painted on a canvas twice the cell's width, so each half fills one cell.
    Canvas whole{int(2 * W), int(H)};
    paintHull(whole, cell.k, cell.fileSeed(), plan, false);
    // Odd frames are the stern and even frames the bow. The bow points to +x, so the stern is the
    // left half.
    const bool stern = cell.frame % 2 == 1;
    Canvas half{int(W), int(H)};
    // The bow is copied at offset −W, which shifts the right half onto the cell. Example: with W =
    // 160 the stern takes columns 0–159 and the bow columns 160–319.
    paint::copyCanvas(half, whole, stern ? 0 : -int(W), 0);
    // The damage seed depends only on which half it is, so frames 0 and 2 share the bow's damage
    // and frames 1 and 3 the stern's. Frames 2 and up add flames seeded per cell.
    wreckify(half, cell.k, cell.fileSeed() + uint64_t(cell.frame % 2));
    if (cell.frame >= 2) burn(half, cell.k, cell.seed);
    // The finished half replaces the cell's canvas.
    cell.canvas = half;
}

void paintOrbitTurret(Cell& cell, bool heavy) {
    const Palette& pal = lookPalette(kOrbitLook);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    // Frames come in sets of five. Set 0 is the gun. Set 1 is the beam emitter on heavy turrets
    // and flak on light ones. Set 2 is flak for both. step runs 0, 0.25, 0.5, 0.75, 1 within a
    // set.
    const int set = cell.frame / 5;
    const float step = float(cell.frame % 5) / 4.0f;  // recoil, or the charge of the beam turret
    const float r = W * 0.3f;
    const Shape base = circle(c, r);
    fill(cell.canvas, paint::grown(base, 1.5f * k), Color::hex(0x0c0f16, 0.9f));
    const bool beamTurret = heavy && set == 1;
    const bool flak = set == 2 || (!heavy && set == 1);
    // Example: a heavy turret's frame 3 is set 0 with step 0.75, so three barrels recoiled by
    // 0.075H.
    const int barrels = flak ? 4 : heavy ? 3 : 2;
    const float recoil = beamTurret || flak ? 0 : step * 0.1f * H;
    // Barrels go down before the base, so the base hides their roots. The beam turret draws none.
    for (int i = 0; i < barrels && !beamTurret; ++i) {
        // The offsets centre the barrels: two light barrels sit at ±0.065W, and three heavy ones
        // at −0.13W, 0 and 0.13W.
        const float off = (i - (barrels - 1) * 0.5f) * W * (flak ? 0.1f : 0.13f);
        const float length = flak ? 0.42f : heavy ? 0.46f : 0.46f;
        // Adding recoil moves the muzzle back toward the centre, since the barrels point up.
        barrel(cell.canvas, {c.x + off, c.y}, {c.x + off, c.y - H * length + recoil},
               W * (flak ? 0.035f : 0.05f), pal);
    }
    fill(cell.canvas, base, bevelled(base, flak ? pal.hullAlt : pal.hull, 3 * k, 0.4f));
    innerLine(cell.canvas, base, 2.5f * k, 0.8f * k, kShade);
    fill(cell.canvas, intersect(base, box({c.x - r, c.y + r * 0.45f, c.x + r, c.y + r * 0.6f})),
         pal.accent);
    if (beamTurret) {
        // The emitter: a lens that glows brighter as the beam charges.
        const Shape lens = paint::ellipse({c.x, c.y - r * 0.35f}, r * 0.45f, r * 0.55f);
        fill(cell.canvas, lens,
             domed({c.x, c.y - r * 0.35f}, r * 0.45f, r * 0.55f, pal.glass, 0.8f));
        // As step goes from 0 to 1, the halo grows from 0.4r to r and from 40% to full glow.
        paint::glow(cell.canvas, {c.x, c.y - r * 0.4f}, r * (0.4f + 0.6f * step),
                    pal.glow * (0.4f + 0.6f * step), 2);
    } else {
        fill(cell.canvas, circle({c.x, c.y + r * 0.15f}, r * 0.3f),
             domed({c.x, c.y + r * 0.15f}, r * 0.3f, r * 0.3f, pal.hull.shaded(1.15f), 0.5f));
    }
    // The muzzle flash appears only on the second frame of a gun set, at the top edge, whatever
    // the recoil.
    if (!beamTurret && !flak && cell.frame % 5 == 1)
        paint::glow(cell.canvas, {c.x, H * 0.06f}, W * 0.14f, pal.glow, 2);
    weather(cell.canvas, k, cell.seed, 0.1f);
    rim(cell.canvas, k);
}

void paintOrbitBridge(Cell& cell) {
    const Palette& pal = lookPalette(kOrbitLook);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Shape tower = box({W * 0.14f, H * 0.22f, W * 0.86f, H * 0.86f}, 5 * k);
    fill(cell.canvas, paint::grown(tower, 1.5f * k), Color::hex(0x0c0f16, 0.9f));
    fill(cell.canvas, tower, bevelled(tower, pal.hull.shaded(1.1f), 4 * k, 0.45f));
    const Shape top = box({W * 0.26f, H * 0.14f, W * 0.74f, H * 0.5f}, 4 * k);
    fill(cell.canvas, top, bevelled(top, pal.hull.shaded(1.2f), 3 * k, 0.5f));
    // The wide window of the bridge faces the bow (the player's right), the mast behind it.
    fill(cell.canvas, box({W * 0.66f, H * 0.22f, W * 0.72f, H * 0.44f}, 1 * k), pal.glass);
    paint::glow(cell.canvas, {W * 0.69f, H * 0.33f}, W * 0.1f, pal.glass * 0.5f, 2);
    fill(cell.canvas, paint::capsule({W * 0.36f, H * 0.32f}, {W * 0.36f, H * 0.04f}, 1.2f * k),
         pal.metal);
    fill(cell.canvas, circle({W * 0.36f, H * 0.05f}, 2 * k), pal.glow);
    // Three dark vents low on the tower.
    for (float x : {0.3f, 0.45f, 0.6f})
        fill(cell.canvas, box({W * x, H * 0.62f, W * (x + 0.08f), H * 0.78f}), kDark);
    weather(cell.canvas, k, cell.seed, 0.1f);
    rim(cell.canvas, k);
}

void paintOrbitCorvette(Cell& cell) {
    const Palette& pal = lookPalette(kOrbitLook);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    // The bow is at the right edge (0.98W) and the stern is flat at 0.03W.
    const Shape hull = polygon({{W * 0.98f, H * 0.5f},
                                {W * 0.7f, H * 0.1f},
                                {W * 0.12f, H * 0.14f},
                                {W * 0.03f, H * 0.3f},
                                {W * 0.03f, H * 0.7f},
                                {W * 0.12f, H * 0.86f},
                                {W * 0.7f, H * 0.9f}});
    fill(cell.canvas, paint::grown(hull, 1.5f * k), Color::hex(0x0c0f16, 0.9f));
    fill(cell.canvas, hull, bevelled(hull, pal.hullAlt, 4 * k, 0.35f));
    const Shape deck = box({W * 0.2f, H * 0.3f, W * 0.72f, H * 0.7f}, 3 * k);
    fill(cell.canvas, deck, bevelled(deck, pal.hull, 3 * k, 0.45f));
    fill(cell.canvas, intersect(hull, box({W * 0.76f, 0, W * 0.8f, H})), pal.accent);
    fill(cell.canvas, box({W * 0.52f, H * 0.42f, W * 0.62f, H * 0.58f}, 2 * k), pal.glass);
    // The two gun ports amidships, 30 either side of the centre.
    for (const float side : {-1.0f, 1.0f}) {
        // 30 is scaled by W/128, so on a 128-wide cell the ports sit at x = 34 and x = 94.
        const Vec2 port{W * 0.5f + side * W * 30.0f / 128.0f, H * 0.5f};
        fill(cell.canvas, circle(port, H * 0.13f),
             domed(port, H * 0.13f, H * 0.13f, pal.metal, 0.4f));
        fill(cell.canvas, circle(port, H * 0.06f), kDark);
        // Frame 1 lights both ports as they fire.
        if (cell.frame == 1) paint::glow(cell.canvas, port, H * 0.3f, pal.glow, 2);
    }
    weather(cell.canvas, k, cell.seed, 0.1f);
    rim(cell.canvas, k);
}

void paintOrbitFlagship(Cell& cell, bool wreck) {
    const Palette& pal = lookPalette(kOrbitLook);
    // q scales the game's units, so the 448-unit span fits the cell's width.
    const float W = cell.w(), H = cell.h(), k = cell.k, q = W / 448.0f;
    // The flagship's (x, y) as the game places its parts: x up (its engines), y to the right.
    auto P = [&](float x, float y) { return Vec2{W * 0.5f + y * q, H * 0.5f - x * q}; };
    const Shape body =
        paint::mirroredPolygon({P(-214, 0), P(-170, -40), P(-120, -120), P(-40, -205), P(40, -214),
                                P(120, -150), P(190, -120), P(214, -60), P(214, 0)},
                               W * 0.5f);
    fill(cell.canvas, paint::grown(body, 2 * k), Color::hex(0x0c0f16, 0.9f));
    fill(cell.canvas, body, bevelled(body, pal.hullAlt, 10 * k * q, 0.3f));
    innerLine(cell.canvas, body, 8 * k * q, 1.2f * k, kShade);
    // The raised centre hull from the prow to the engine block, with seams.
    const Shape spine = paint::mirroredPolygon(
        {P(-200, 0), P(-150, -50), P(60, -80), P(200, -80), P(200, 0)}, W * 0.5f);
    fill(cell.canvas, spine, bevelled(spine, pal.hull, 8 * k * q, 0.4f));
    // The seams are horizontal lines across the spine at five heights along x.
    for (float x : {-100.0f, -40.0f, 20.0f, 80.0f, 140.0f})
        fill(cell.canvas, intersect(spine, box({0, P(x, 0).y - 0.7f * k, W, P(x, 0).y + 0.7f * k})),
             kShade);
    for (const float side : {-1.0f, 1.0f}) {
        // Wing roots for the side cannons, magenta bands, the turrets' rings.
        const Vec2 root = P(10, side * 170);
        fill(cell.canvas, circle(root, 30 * q),
             bevelled(circle(root, 30 * q), pal.metal, 4 * k, 0.4f));
        fill(cell.canvas, circle(root, 20 * q), kDark);
        // The accent band lies between y = 120 and y = 132 on this side. min and max order its
        // edges for both signs of side.
        fill(cell.canvas,
             intersect(body, box({std::min(P(0, side * 120).x, P(0, side * 132).x), 0,
                                  std::max(P(0, side * 120).x, P(0, side * 132).x), H})),
             pal.accent);
        // Two turret rings per side, at (−150, ±80) and (−40, ±124).
        for (const Vec2& c : {P(-150, side * 80), P(-40, side * 124)}) {
            fill(cell.canvas, circle(c, 19 * q),
                 bevelled(circle(c, 19 * q), pal.metal.shaded(0.8f), 3 * k, 0.3f));
            fill(cell.canvas, circle(c, 13 * q), kDark);
        }
        // Engine nacelles at the top with their nozzles.
        const Vec2 nozzle = P(200, side * 100);
        const Shape nacelle =
            box({nozzle.x - 26 * q, P(205, 0).y, nozzle.x + 26 * q, P(120, 0).y}, 8 * k);
        fill(cell.canvas, nacelle, bevelled(nacelle, pal.metal, 6 * k, 0.5f));
        fill(cell.canvas, paint::ellipse(nozzle, 20 * q, 7 * q), kDark);
        paint::glow(cell.canvas, nozzle, 24 * q, pal.glow * 0.8f, 2);
    }
    // The core cannon's armoured ring, the bridge dome and the prow's sensor eye.
    const Vec2 core = P(-60, 0);
    // The 66-unit ring leaves a bevelled rim 10 units wide around a 56-unit dark well.
    fill(cell.canvas, circle(core, 66 * q),
         bevelled(circle(core, 66 * q), pal.metal.shaded(0.8f), 6 * k, 0.4f));
    fill(cell.canvas, circle(core, 56 * q), kDark);
    const Vec2 dome = P(100, 0);
    fill(cell.canvas, paint::ellipse(dome, 34 * q, 44 * q),
         domed(dome, 34 * q, 44 * q, pal.glass, 0.8f));
    const Vec2 eye = P(-196, 0);
    fill(cell.canvas, paint::ellipse(eye, 14 * q, 6 * q), pal.glow);
    paint::glow(cell.canvas, eye, 24 * q, pal.glow, 2);
    weather(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
    // The wreck is the same drawing with damage and flames laid over it after the rim.
    if (wreck) {
        wreckify(cell.canvas, k, cell.seed);
        burn(cell.canvas, k, cell.seed);
    }
}

}  // namespace enemies
