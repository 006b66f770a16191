/*
 * Paints the one-of-a-kind enemy pieces: the missile, saucer, crate, emplacement, walker and boss
 * parts, gun barrels, arms, pods, rotors, cores, the carrier deck, fortress, train car and lift.
 * Many start from the shared painters paintPlating, paintVehicle, paintCraft, paintTurret or
 * paintLimb, then add details with fill, bevelled and domed shading, glow and the look's palette.
 * Later fills cover earlier ones, so bases come first and weather, wreckify and rim come near the
 * end. The frame index picks variants in several painters: a mirrored side, a wreck, a blade
 * angle, a pulse or a leg part. paintMidBoss paints one large canvas and hands back all of it or a
 * part.
 */
#include "enemies/one_offs.h"

#include <algorithm>
#include <cmath>

#include "enemies/craft.h"
#include "enemies/energy.h"
#include "enemies/ground.h"

namespace enemies {

using paint::bevelled;
using paint::box;
using paint::capsule;
using paint::circle;
using paint::domed;
using paint::fill;
using paint::innerLine;
using paint::intersect;
using paint::polygon;

namespace {

// Translucent black used for seams, inner lines and dark rings throughout this file.
const Color kShade = Color::hex(0x000000, 0.35f);

// Replaces the finished canvas with its mirror image on odd frames, so a sheet alternates between
// the two sides of the same part. It must run after all painting.
void mirrorOddFrames(Cell& cell) {
    if (cell.frame % 2) cell.canvas = paint::mirroredX(cell.canvas);
}

}  // namespace

// Points along +x, with the flame behind x0 = 0.3W and the body reaching 0.92W. Across frames 0,
// 1, 2 and 3, (frame * 5) % 3 gives 0, 2, 1 and 0, so the flame length is 0.14W, 0.24W, 0.19W and
// 0.14W.
void paintMissile(Cell& cell, Color body, Color band) {
    const float W = cell.w(), H = cell.h(), k = cell.k, cy = H * 0.5f;
    const float x0 = W * 0.3f, x1 = W * 0.92f, r = H * 0.13f;
    // An opaque motor flame (the file keeps no alpha), flickering in length.
    const float flameLen = W * (0.14f + 0.05f * float((cell.frame * 5) % 3));
    // The flame starts at x0 + k, just under the hull, so no gap shows. The inner yellow core has
    // 60% of the length and half the width of the orange flame.
    fill(cell.canvas,
         polygon({{x0 + k, cy - r * 0.9f}, {x0 - flameLen, cy}, {x0 + k, cy + r * 0.9f}}),
         Color::hex(0xff7a20));
    fill(cell.canvas,
         polygon({{x0 + k, cy - r * 0.5f}, {x0 - flameLen * 0.6f, cy}, {x0 + k, cy + r * 0.5f}}),
         Color::hex(0xfff0b0));
    // The fins are drawn before the hull so the body covers their roots.
    for (float side : {-1.0f, 1.0f})
        fill(cell.canvas,
             polygon({{x0, cy}, {x0 + W * 0.2f, cy}, {x0 - W * 0.02f, cy + side * H * 0.3f}}),
             band.shaded(0.8f));
    const Shape hull = capsule({x0, cy}, {x1 - r, cy}, r);
    fill(cell.canvas, hull, [&](Vec2 p, float) {
        // The normal tilts with the vertical offset from the axis, so the top and bottom of the
        // body fall off in light.
        return paint::lit(body, paint::normalize({0, (p.y - cy) / r * 0.9f, 1}), 0.6f);
    });
    // The band is 0.8 radius wide and sits 2.4 to 3.2 radii behind the rounded nose.
    fill(cell.canvas, intersect(hull, box({x1 - r * 3.2f, 0, x1 - r * 2.4f, H})), band);
    rim(cell.canvas, k);
}

void paintSaucer(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    // R is 0.46 of the smaller side, so the disc and its rim fit in the cell.
    const float R = std::min(W, H) * 0.46f;
    const Shape disc = circle(c, R);
    fill(cell.canvas, disc, bevelled(disc, pal.hullAlt, R * 0.25f, 0.4f));
    // Six seams run every 60 degrees, clipped 2k inside the disc. Vents sit halfway between the
    // seams at 0.72R, and each gets a glow.
    for (int i = 0; i < 6; ++i) {
        const float a = i * paint::kPi / 3;
        fill(cell.canvas,
             intersect(capsule(c, c + paint::polar(R, a), 0.6f * k), paint::grown(disc, -2 * k)),
             kShade);
        const Vec2 vent = c + paint::polar(R * 0.72f, a + paint::kPi / 6);
        fill(cell.canvas, circle(vent, R * 0.1f), pal.glow.shaded(0.9f));
        paint::glow(cell.canvas, vent, R * 0.16f, pal.glow * 0.6f, 2);
    }
    // The hub covers the inner ends of the seams.
    const Shape hub = circle(c, R * 0.5f);
    fill(cell.canvas, hub, bevelled(hub, pal.hull, R * 0.15f, 0.5f));
    fill(cell.canvas, paint::ring(c, R * 0.5f, 1.2f * k), pal.accent);
    // Lighter weathering than the default 0.18 keeps the saucer's light bevels readable.
    weather(cell.canvas, k, cell.seed, 0.1f);
    rim(cell.canvas, k);
}

void paintCrate(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    PlatePlan shape;
    shape.panelsX = 2, shape.panelsY = 2, shape.corner = 3, shape.vents = false, shape.look = look;
    paintPlating(cell, {W * 0.14f, H * 0.14f, W * 0.86f, H * 0.86f}, shape);
    // A gold medal emblem in the middle.
    const Vec2 c{W * 0.5f, H * 0.5f};
    // A 10-point star alternates between an outer radius of 0.2W and an inner radius of 0.09W,
    // with the first point at angle -pi/2.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i)
        star.push_back(
            c + paint::polar((i % 2 ? 0.09f : 0.2f) * W, -paint::kPi / 2 + i * paint::kPi / 5));
    // A hullAlt disc is drawn behind the gold star as its mount.
    fill(cell.canvas, circle(c, W * 0.24f), domed(c, W * 0.24f, W * 0.24f, pal.hullAlt, 0.3f));
    fill(cell.canvas, polygon(star), domed(c, W * 0.2f, W * 0.2f, Color::hex(0xffc840), 0.8f));
    rim(cell.canvas, k);
}

void paintEmplacement(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    std::vector<Vec2> oct;
    // The half-step angle offset puts flat octagon sides on the axes instead of corners.
    for (int i = 0; i < 8; ++i)
        oct.push_back(c + paint::polar(std::min(W, H) * 0.47f, (i + 0.5f) * paint::kPi / 4));
    const Shape pad = polygon(oct);
    fill(cell.canvas, pad,
         bevelled(pad, paint::mix(pal.hullAlt, Color::hex(0x8a8478), 0.5f), 4 * k, 0.2f));
    innerLine(cell.canvas, pad, 4 * k, 0.8f * k, kShade);
    const int bags = 12;
    // Twelve sandbags ring the pad at 0.33 of the smaller side. The dark pit drawn afterwards
    // covers their inner halves.
    for (int i = 0; i < bags; ++i) {
        const Vec2 b = c + paint::polar(std::min(W, H) * 0.33f, i * 2 * paint::kPi / bags);
        fill(cell.canvas, paint::ellipse(b, W * 0.07f, H * 0.07f),
             domed(b, W * 0.07f, H * 0.07f, Color::hex(0x8c7c58), 0.1f));
    }
    fill(cell.canvas, circle(c, std::min(W, H) * 0.24f), Color::hex(0x1a1a18));
    // The accent band is clipped to the pad, so its ends follow the slanted octagon sides.
    fill(cell.canvas, intersect(pad, box({0, H * 0.84f, W, H * 0.9f})), pal.accent.shaded(0.8f));
    weather(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
}

void paintWalkerBody(Cell& cell, int look, int hips) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    const float R = std::min(W, H) * 0.4f;
    // The hips are drawn first so the shell covers their inner halves. They sit at 0.95R on angles
    // offset half a step from the shell's corners. With hips = 0 there are none.
    for (int i = 0; i < hips; ++i) {
        const float a = (i + 0.5f) * 2 * paint::kPi / hips;
        const Vec2 hip = c + paint::polar(R * 0.95f, a);
        const float hr = R * 0.2f;
        fill(cell.canvas, circle(hip, hr), domed(hip, hr, hr, pal.metal, 0.6f));
    }
    std::vector<Vec2> hex;
    for (int i = 0; i < 6; ++i)
        hex.push_back(c + paint::polar(R, i * paint::kPi / 3 + paint::kPi / 6));
    const Shape shell = polygon(hex);
    fill(cell.canvas, shell, bevelled(shell, pal.hull, 6 * k, 0.4f));
    innerLine(cell.canvas, shell, 6 * k, 0.8f * k, kShade);
    // Three seams run 120 degrees apart, clipped 3k inside the shell.
    for (int i = 0; i < 3; ++i) {
        const float a = i * 2 * paint::kPi / 3 - paint::kPi / 2;
        fill(cell.canvas,
             intersect(capsule(c, c + paint::polar(R, a), 0.6f * k), paint::grown(shell, -3 * k)),
             kShade);
    }
    PlatePlan plate;
    plate.panelsX = 2, plate.panelsY = 2, plate.look = look, plate.corner = 4;
    // The plating box sits lower than the centre (-0.35R to +0.45R), which leaves room for the eye
    // above it.
    paintPlating(cell, {c.x - R * 0.45f, c.y - R * 0.35f, c.x + R * 0.45f, c.y + R * 0.45f}, plate);
    const Vec2 eye = c + Vec2{0, -R * 0.55f};
    fill(cell.canvas, paint::ellipse(eye, R * 0.22f, R * 0.1f), pal.glass);
    paint::glow(cell.canvas, eye, R * 0.2f, pal.glow * 0.7f, 2);
    fill(cell.canvas, intersect(shell, box({c.x - R, c.y + R * 0.5f, c.x + R, c.y + R * 0.62f})),
         pal.accent.shaded(0.85f));
    weather(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
}

void paintBarrel(Cell& cell, int look, int barrels) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k, cy = H * 0.5f;
    // bw is the half-thickness of each barrel. With 3 barrels, 0.7H/4.5 = 0.156H beats 0.16H, and
    // the centres lie 2.4bw apart at about -0.37H, 0 and +0.37H. A single barrel gets 0.16H.
    const float bw = std::min(H * 0.16f, H * 0.7f / (barrels * 1.5f));
    for (int i = 0; i < barrels; ++i) {
        const float y = cy + (i - (barrels - 1) * 0.5f) * bw * 2.4f;
        fill(cell.canvas, box({W * 0.3f, y - bw, W - 2 * k, y + bw}, bw * 0.4f),
             [&](Vec2 p, float) {
                 return paint::lit(pal.metal, {0, (p.y - y) / bw * 0.8f, 1}, 0.6f);
             });
        // Each barrel gets a wider muzzle collar from 0.86W and a dark bore at the far end.
        fill(cell.canvas, box({W * 0.86f, y - bw * 1.3f, W - 2 * k, y + bw * 1.3f}, bw * 0.3f),
             pal.metal.shaded(0.7f));
        fill(cell.canvas, box({W - 4 * k, y - bw * 0.5f, W - 2 * k, y + bw * 0.5f}),
             Color::hex(0x080808));
    }
    // The breech is drawn after the barrels so it covers their back ends up to 0.4W.
    const Shape breech = box({W * 0.08f, cy - H * 0.42f, W * 0.4f, cy + H * 0.42f}, 3 * k);
    fill(cell.canvas, breech, bevelled(breech, pal.hull, 3 * k, 0.45f));
    fill(cell.canvas, intersect(breech, box({W * 0.3f, 0, W * 0.34f, H})),
         pal.accent.shaded(0.85f));
    rim(cell.canvas, k);
}

void paintArm(Cell& cell, int look) {
    // Drawn along the longer side of the cell; odd frames are the other side's arm.
    const Palette& pal = lookPalette(look);
    const float k = cell.k;
    // The arm is laid along whichever side is longer. at() maps fractions of length and thickness
    // to pixels, so the same shape code serves portrait and landscape cells.
    const bool along = cell.h() >= cell.w();
    const float L = along ? cell.h() : cell.w(), T = along ? cell.w() : cell.h();
    auto at = [&](float l, float t) { return along ? Vec2{t * T, l * L} : Vec2{l * L, t * T}; };
    const Shape arm = polygon({at(0.04f, 0.3f), at(0.7f, 0.12f), at(0.96f, 0.3f), at(0.96f, 0.7f),
                               at(0.7f, 0.88f), at(0.04f, 0.7f)});
    fill(cell.canvas, arm, bevelled(arm, pal.hull, 6 * k, 0.4f));
    innerLine(cell.canvas, arm, 5 * k, 0.8f * k, kShade);
    for (int i = 1; i < 5; ++i) {
        const Vec2 a = at(i / 5.0f, 0), b = at(i / 5.0f, 1);
        fill(cell.canvas, intersect(capsule(a, b, 0.5f * k), paint::grown(arm, -4 * k)), kShade);
    }
    const Vec2 joint = at(0.85f, 0.5f);
    fill(cell.canvas, circle(joint, T * 0.22f),
         domed(joint, T * 0.22f, T * 0.22f, pal.metal, 0.6f));
    // The stripe corners are mapped through at(), which can swap the axes, so min and max rebuild
    // a valid box.
    const Vec2 s0 = at(0.12f, 0.44f), s1 = at(0.6f, 0.56f);
    fill(cell.canvas,
         intersect(arm, box({std::min(s0.x, s1.x), std::min(s0.y, s1.y), std::max(s0.x, s1.x),
                             std::max(s0.y, s1.y)})),
         pal.accent.shaded(0.85f));
    weather(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
    // The odd-frame arm is flipped across its length axis. A portrait arm is mirrored in x. A
    // landscape arm is mirrored in x and then turned by 180 degrees, which comes to a mirror in y.
    if (cell.frame % 2)
        cell.canvas =
            along ? paint::mirroredX(cell.canvas)
                  : paint::turnedClockwise(paint::turnedClockwise(paint::mirroredX(cell.canvas)));
}

void paintPod(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Shape pod = box({W * 0.2f, H * 0.12f, W * 0.8f, H * 0.92f}, W * 0.22f);
    // Three metal prongs stick out at the top and are drawn before the pod body, which covers
    // their lower ends.
    for (float fx : {0.35f, 0.5f, 0.65f})
        fill(cell.canvas, box({W * fx - W * 0.04f, H * 0.03f, W * fx + W * 0.04f, H * 0.3f}, k),
             pal.metal);
    fill(cell.canvas, pod, bevelled(pod, pal.hull, W * 0.12f, 0.45f));
    innerLine(cell.canvas, pod, 4 * k, 0.8f * k, kShade);
    fill(cell.canvas, intersect(pod, box({0, H * 0.6f, W, H * 0.66f})), pal.accent);
    fill(cell.canvas, box({W * 0.32f, H * 0.75f, W * 0.68f, H * 0.86f}, 2 * k),
         Color::hex(0x1a1a1a));
    weather(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
    mirrorOddFrames(cell);
}

void paintStarGun(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    const float R = std::min(W, H) * 0.46f;
    // Eight spokes run every 45 degrees with dark muzzles at the tips. The hub covers the spoke
    // roots.
    for (int i = 0; i < 8; ++i) {
        const Vec2 tip = c + paint::polar(R, i * paint::kPi / 4);
        fill(cell.canvas, capsule(c, tip, R * 0.09f), pal.metal);
        fill(cell.canvas, circle(tip, R * 0.07f), Color::hex(0x101010));
    }
    const Shape hub = circle(c, R * 0.55f);
    fill(cell.canvas, hub, bevelled(hub, pal.hull, R * 0.2f, 0.5f));
    fill(cell.canvas, circle(c, R * 0.2f), domed(c, R * 0.2f, R * 0.2f, pal.glass, 0.8f));
    rim(cell.canvas, k);
}

void paintRotor(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    const float R = std::min(W, H) * 0.46f;
    const Shape housing = paint::ring(c, R * 0.88f, R * 0.2f);
    // A dark disc is drawn under the blades so gaps between them read as a deep duct.
    fill(cell.canvas, circle(c, R * 0.8f), Color::hex(0x141618));
    // Blades turn a little each frame (a quarter of the blade spacing over the sheet).
    const int blades = 5;
    // phase runs from 0 to 1, so spin runs up to 2pi/5, one blade spacing. Over 5 frames the angle
    // steps by 18 degrees and ends at 72.
    const float spin = cell.phase() * 2 * paint::kPi / blades;
    for (int i = 0; i < blades; ++i) {
        const float a = spin + i * 2 * paint::kPi / blades;
        const Shape blade =
            polygon({c + paint::polar(R * 0.15f, a - 0.4f), c + paint::polar(R * 0.78f, a - 0.15f),
                     c + paint::polar(R * 0.78f, a + 0.2f), c + paint::polar(R * 0.15f, a + 0.4f)});
        fill(cell.canvas, blade, bevelled(blade, pal.metal, 1.5f * k, 0.6f));
    }
    // The housing is drawn after the blades so it lies over them where they meet.
    fill(cell.canvas, housing, bevelled(housing, pal.hull, R * 0.08f, 0.4f));
    fill(cell.canvas, circle(c, R * 0.2f), domed(c, R * 0.2f, R * 0.2f, pal.hullAlt, 0.6f));
    fill(cell.canvas, paint::ring(c, R * 0.9f, 1.0f * k), pal.accent.shaded(0.85f));
}

void paintCore(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    const float R = std::min(W, H) * 0.46f;
    const Shape socket = paint::ring(c, R * 0.8f, R * 0.3f);
    fill(cell.canvas, socket, bevelled(socket, pal.hull, R * 0.1f, 0.5f));
    // For frames 0, 1 and 2, pulse is 0.8, about 1.0 and about 0.75. It scales both the glow
    // colour of the dome and the white halo.
    const float pulse = 0.8f + 0.2f * std::sin(cell.frame * 1.7f);
    fill(cell.canvas, circle(c, R * 0.62f),
         domed(c, R * 0.62f, R * 0.62f, pal.glow.shaded(pulse), 0.9f));
    paint::glow(cell.canvas, c, R * 0.6f, Color::hex(0xffffff, 0.7f) * pulse, 3);
    // Four metal struts sit at angles offset by 0.78 rad from the axes and bridge the core from
    // 0.66R to 0.95R.
    for (int i = 0; i < 4; ++i)
        fill(cell.canvas,
             capsule(c + paint::polar(R * 0.66f, i * paint::kPi / 2 + 0.78f),
                     c + paint::polar(R * 0.95f, i * paint::kPi / 2 + 0.78f), R * 0.08f),
             pal.metal);
    rim(cell.canvas, k);
}

void paintCarrierDeck(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    // The bow comes to a 1k-wide tip at y = 0, and the hull runs straight to the bottom edge.
    const Shape hull = polygon({{W * 0.5f - 0.5f * k, H * 0.0f},
                                {W * 0.22f, H * 0.08f},
                                {W * 0.06f, H * 0.3f},
                                {W * 0.06f, H},
                                {W * 0.94f, H},
                                {W * 0.94f, H * 0.3f},
                                {W * 0.78f, H * 0.08f},
                                {W * 0.5f + 0.5f * k, H * 0.0f}});
    fill(cell.canvas, hull, bevelled(hull, pal.hullAlt, 8 * k, 0.3f));
    // The deck lies 10k inside the hull, so the bevelled hull shows as a raised edge around it.
    const Shape deck = paint::grown(hull, -10 * k);
    fill(cell.canvas, deck, [&](Vec2 p, float) {
        // The noise scale is in raw pixels, not scaled by k, so the grain of the deck changes with
        // supersampling.
        const float n = paint::fbm(p.x / 30, p.y / 30, 3, uint32_t(cell.seed));
        return Color::hex(0x4a4c50).shaded(0.85f + 0.3f * n);
    });
    // Runway with centre line, edge lights and the launch catapult.
    const float rx0 = W * 0.38f, rx1 = W * 0.62f;
    fill(cell.canvas, intersect(deck, box({rx0, 0, rx1, H})), Color::hex(0x2c2e32));
    // Centre-line dashes are 14k long every 28k. Edge lights every 20k sit on both runway edges,
    // 2k inside.
    for (float y = H * 0.06f; y < H; y += 28 * k)
        fill(cell.canvas, box({W * 0.495f, y, W * 0.505f, y + 14 * k}), Color::hex(0xe8e8e0));
    for (float y = H * 0.1f; y < H; y += 20 * k)
        for (float x : {rx0 + 2 * k, rx1 - 2 * k}) {
            fill(cell.canvas, circle({x, y}, 1.5f * k), pal.glow);
            paint::glow(cell.canvas, {x, y}, 4 * k, pal.glow * 0.5f, 2);
        }
    fill(cell.canvas, intersect(deck, box({rx0, H * 0.9f, rx1, H * 0.93f})), pal.accent);
    // Island superstructure on the right, deck hatches on the left.
    const Shape island = box({W * 0.72f, H * 0.45f, W * 0.88f, H * 0.7f}, 4 * k);
    fill(cell.canvas, island, bevelled(island, pal.hull, 5 * k, 0.5f));
    fill(cell.canvas, box({W * 0.75f, H * 0.48f, W * 0.85f, H * 0.5f}), pal.glass);
    // Three hatches stack at 0.35H, 0.53H and 0.71H, each 0.1H tall.
    for (int i = 0; i < 3; ++i) {
        const Rect r{W * 0.12f, H * (0.35f + 0.18f * i), W * 0.3f,
                     H * (0.35f + 0.18f * i) + H * 0.1f};
        fill(cell.canvas, box(r, 2 * k), Color::hex(0x3a3c40));
        innerLine(cell.canvas, box(r, 2 * k), 1.5f * k, 0.8f * k, pal.accent.shaded(0.8f));
    }
    weather(cell.canvas, k, cell.seed, 0.12f);
    rim(cell.canvas, k);
}

void paintFortress(Cell& cell, int look) {
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Palette& pal = lookPalette(look);
    PlatePlan shape;
    // A 4x4 plating grid with hazard markings covers almost the whole cell.
    shape.panelsX = 4, shape.panelsY = 4, shape.corner = 10, shape.hazard = true, shape.look = look;
    paintPlating(cell, {W * 0.04f, H * 0.04f, W * 0.96f, H * 0.96f}, shape);
    // Gun pads at the corners (the guns sit on them at +-72 of 224) and the central mount ring.
    for (float fx : {0.18f, 0.82f})
        for (float fy : {0.18f, 0.82f}) {
            const Vec2 c{W * fx, H * fy};
            fill(cell.canvas, circle(c, W * 0.12f),
                 bevelled(circle(c, W * 0.12f), pal.hullAlt, 3 * k, 0.3f));
            fill(cell.canvas, paint::ring(c, W * 0.1f, 1.2f * k), kShade);
        }
    const Vec2 c{W * 0.5f, H * 0.5f};
    fill(cell.canvas, circle(c, W * 0.22f),
         bevelled(circle(c, W * 0.22f), pal.hullAlt, 5 * k, 0.3f));
    fill(cell.canvas, paint::ring(c, W * 0.19f, 1.5f * k), kShade);
    weather(cell.canvas, k, cell.seed);
    // Frame 1 is the wreck. It is wrecked after weathering and before the rim, so the outline
    // stays crisp.
    if (cell.frame == 1) wreckify(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
}

void paintHeavyChassis(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    VehiclePlan shape;
    // Stage 1's boss drives on separate tread parts that show beside and beyond the hull;
    // the others carry their treads under skirts.
    const bool ownTreads = look == 1;
    shape.body = ownTreads ? 0.7f : 0.56f, shape.length = 0.9f, shape.look = look;
    shape.turretRing = false, shape.skirts = !ownTreads, shape.wheels = false;
    paintVehicle(cell, shape);
    PlatePlan plate;
    plate.panelsX = 2, plate.panelsY = 3, plate.look = look, plate.vents = true;
    paintPlating(cell, {W * 0.3f, H * 0.25f, W * 0.7f, H * 0.75f}, plate);
    // Four lamps sit at 0.15H and 0.85H on either side of the centre line.
    for (float fy : {0.15f, 0.85f})
        for (float fx : {0.36f, 0.64f}) {
            const Vec2 c{W * fx, H * fy};
            fill(cell.canvas, circle(c, W * 0.04f), pal.glow);
            paint::glow(cell.canvas, c, W * 0.07f, pal.glow * 0.6f, 2);
        }
    rim(cell.canvas, k);
}

void paintFlyingBoss(Cell& cell, int look) {
    // Each boss file gets its own proportions from its path, so two bosses of a stage differ.
    const float k = cell.k;
    // fileSeed removes the frame's share of the seed, so every frame of a file gets the same
    // shape. Each field reads pick through its own divisor and modulus to take a different choice.
    const uint64_t pick = cell.fileSeed() / 11u;
    CraftPlan shape;
    // With pick = 0, the fields come out as body 0.22, span 0.9, wingAt 0.25, chord 0.45, tipChord
    // 0.12, sweep 0.1, no tail, 2 engines, no pods and twin booms. Engines can be 2, 4 or 6.
    shape.length = 0.96f, shape.body = 0.22f + 0.03f * float(pick % 3);
    shape.span = 0.9f + 0.03f * float(pick % 4), shape.wingAt = 0.25f + 0.05f * float((pick / 3) % 3);
    shape.chord = 0.45f + 0.05f * float((pick / 5) % 3),
    shape.tipChord = 0.12f + 0.05f * float((pick / 7) % 3);
    shape.sweep = 0.1f + 0.08f * float((pick / 11) % 4),
    shape.tailSpan = (pick / 13) % 2 ? 0.5f : 0.0f;
    shape.engines = 2 + int((pick / 17) % 3) * 2, shape.pods = int((pick / 19) % 3);
    shape.twinBoom = (pick / 23) % 3 == 0;
    shape.look = look;
    paintCraft(cell, shape);
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h();
    PlatePlan plate;
    plate.panelsX = 2, plate.panelsY = 4, plate.look = look;
    paintPlating(cell, {W * 0.4f, H * 0.3f, W * 0.6f, H * 0.8f}, plate);
    const Vec2 eye{W * 0.5f, H * 0.22f};
    fill(cell.canvas, paint::ellipse(eye, W * 0.05f, H * 0.03f), pal.glow);
    paint::glow(cell.canvas, eye, W * 0.08f, pal.glow * 0.7f, 2);
    rim(cell.canvas, k);
}

void paintTurretBase(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    std::vector<Vec2> oct;
    for (int i = 0; i < 8; ++i)
        oct.push_back(c + paint::polar(std::min(W, H) * 0.45f, (i + 0.5f) * paint::kPi / 4));
    const Shape base = polygon(oct);
    // The dark band is hand-drawn by growing the base 1.5k, in the default rim colour. This
    // painter does not call rim.
    fill(cell.canvas, paint::grown(base, 1.5f * k), Color::hex(0x101214, 0.85f));
    fill(cell.canvas, base, bevelled(base, pal.hull, 7 * k, 0.4f));
    innerLine(cell.canvas, base, 6 * k, 1.0f * k, kShade);
    PlatePlan plate;
    plate.panelsX = 2, plate.panelsY = 2, plate.look = look, plate.corner = 4;
    paintPlating(cell, {c.x - W * 0.26f, c.y - H * 0.1f, c.x + W * 0.26f, c.y + H * 0.32f}, plate);
    fill(cell.canvas, intersect(base, box({0, c.y - H * 0.3f, W, c.y - H * 0.2f})), pal.accent);
    // The two lamps flank the accent band at 0.3W either side of the centre.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 lamp{c.x + side * W * 0.3f, c.y - H * 0.25f};
        fill(cell.canvas, circle(lamp, W * 0.03f), pal.glow);
        paint::glow(cell.canvas, lamp, W * 0.06f, pal.glow * 0.6f, 2);
    }
    weather(cell.canvas, k, cell.seed);
}

void paintProw(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Shape prow = polygon({{W * 0.15f, H * 0.96f},
                                {W * 0.04f, H * 0.45f},
                                {W * 0.28f, H * 0.05f},
                                {W * 0.72f, H * 0.05f},
                                {W * 0.96f, H * 0.45f},
                                {W * 0.85f, H * 0.96f}});
    // The hand-drawn outline matches the default rim colour, and rim is not called afterwards.
    fill(cell.canvas, paint::grown(prow, 1.5f * k), Color::hex(0x101214, 0.85f));
    fill(cell.canvas, prow, bevelled(prow, pal.hull, 8 * k, 0.4f));
    innerLine(cell.canvas, prow, 7 * k, 1.0f * k, kShade);
    PlatePlan plate;
    plate.panelsX = 3, plate.panelsY = 2, plate.look = look, plate.corner = 4;
    paintPlating(cell, {W * 0.28f, H * 0.25f, W * 0.72f, H * 0.7f}, plate);
    // Each side gets a dark round pad with a metal ring at 0.23W off the centre and 0.66H down,
    // and an accent stripe above it clipped to the prow.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 pad{W * 0.5f + side * W * 0.23f, H * 0.66f};
        fill(cell.canvas, circle(pad, W * 0.1f), Color::hex(0x1c1c1c));
        fill(cell.canvas, paint::ring(pad, W * 0.1f, 1.5f * k), pal.metal);
        fill(cell.canvas,
             intersect(prow, box({pad.x - W * 0.03f, H * 0.1f, pad.x + W * 0.03f, H * 0.4f})),
             pal.accent.shaded(0.9f));
    }
    fill(cell.canvas, paint::ring({W * 0.5f, H * 0.5f}, W * 0.13f, 2 * k), kShade);
    weather(cell.canvas, k, cell.seed);
}

void paintWalkerBoss(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f;
    // Hip joints, three a side, under the hull.
    for (float side : {-1.0f, 1.0f})
        for (float fy : {0.22f, 0.5f, 0.78f}) {
            const Vec2 hip{cx + side * W * 0.36f, H * fy};
            const float r = W * 0.075f;
            fill(cell.canvas, circle(hip, r * 1.15f), Color::hex(0x101214, 0.85f));
            fill(cell.canvas, circle(hip, r), domed(hip, r, r, pal.metal, 0.6f));
            fill(cell.canvas, circle(hip, r * 0.4f), pal.hullAlt.shaded(0.6f));
        }
    // Only the left half is listed, and it is mirrored about cx. Its end points sit 2k left of cx,
    // so the halves meet in a narrow joint.
    const Shape hull = paint::mirroredPolygon({{cx - 2 * k, H * 0.04f},
                                               {cx - W * 0.16f, H * 0.08f},
                                               {cx - W * 0.32f, H * 0.24f},
                                               {cx - W * 0.34f, H * 0.78f},
                                               {cx - W * 0.2f, H * 0.95f},
                                               {cx - 2 * k, H * 0.97f}},
                                              cx);
    fill(cell.canvas, paint::grown(hull, 1.5f * k), Color::hex(0x101214, 0.85f));
    fill(cell.canvas, hull, bevelled(hull, pal.hullAlt, 10 * k, 0.35f));
    innerLine(cell.canvas, hull, 9 * k, 1.0f * k, kShade);
    PlatePlan plate;
    plate.panelsX = 3, plate.panelsY = 4, plate.look = look, plate.corner = 8, plate.hazard = true;
    paintPlating(cell, {cx - W * 0.22f, H * 0.22f, cx + W * 0.22f, H * 0.86f}, plate);
    // The head: a sensor band with two eyes.
    const Shape head = box({cx - W * 0.14f, H * 0.07f, cx + W * 0.14f, H * 0.2f}, 6 * k);
    fill(cell.canvas, head, bevelled(head, pal.hull, 5 * k, 0.5f));
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{cx + side * W * 0.07f, H * 0.13f};
        fill(cell.canvas, paint::ellipse(eye, W * 0.035f, H * 0.02f), pal.glow);
        paint::glow(cell.canvas, eye, W * 0.06f, pal.glow * 0.8f, 2);
    }
    // A dark ring at 0.54H is painted over the plating as a mount.
    fill(cell.canvas, paint::ring({cx, H * 0.54f}, W * 0.14f, 3 * k), Color::hex(0x141414, 0.8f));
    weather(cell.canvas, k, cell.seed);
}

void paintBossLeg(Cell& cell, int look) {
    // Cells: hip housing, shin, knee (leg end), foot.
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    const Vec2 c{W * 0.5f, H * 0.5f};
    // Frame 0 is the hip housing, frame 1 is drawn by paintLimb, frame 2 is the knee and frame 3
    // is the foot. Any later frame falls through to a knee-like hullAlt circle.
    if (cell.frame == 1) {
        paintLimb(cell, look);
        return;
    }
    const float r = std::min(W, H) * (cell.frame == 3 ? 0.4f : 0.3f);
    if (cell.frame == 3) {
        // Three toes fan out at -pi/2 and ±0.7 rad. They are drawn before the foot body, which
        // covers their roots.
        for (int i = 0; i < 3; ++i) {
            const Vec2 toe = c + paint::polar(r * 1.15f, -paint::kPi / 2 + (i - 1) * 0.7f);
            fill(cell.canvas, capsule(c, toe, r * 0.16f), pal.metal.shaded(0.8f));
        }
    }
    const Shape body = cell.frame == 3
                           ? box({c.x - r, c.y - r * 0.8f, c.x + r, c.y + r * 0.8f}, r * 0.4f)
                           : circle(c, r);
    fill(cell.canvas, paint::grown(body, 1.5f * k), Color::hex(0x101214, 0.85f));
    fill(cell.canvas, body,
         bevelled(body, cell.frame == 0 ? pal.hull : pal.hullAlt, r * 0.25f, 0.5f));
    fill(cell.canvas, circle(c, r * 0.35f), domed(c, r * 0.35f, r * 0.35f, pal.metal, 0.7f));
    fill(cell.canvas, paint::ring(c, r * 0.7f, 1.2f * k), pal.accent.shaded(0.8f));
    weather(cell.canvas, k, cell.seed, 0.12f);
}

void paintTurretSet(Cell& cell, int look, int wreckFrame) {
    // One gun per frame with one, two or three barrels; the frame `wreckFrame` is a wreck.
    TurretPlan s;
    // Barrels cycle 1, 2, 3 by frame. Their width shrinks with the count: 0.13, 0.08 and about
    // 0.063.
    s.look = look, s.barrels = 1 + cell.frame % 3, s.barrelWidth = 0.1f / s.barrels + 0.03f;
    paintTurret(cell, s);
    // Passing a wreckFrame that no frame has leaves every gun intact.
    if (cell.frame == wreckFrame) wreckify(cell.canvas, cell.k, cell.seed);
}

void paintMidBoss(Cell& cell, int part) {
    // The flying wing is 704 across (upright); its wreck halves are the left 416 and the
    // right 288 of it. Fittings sit where the parts attach: nose mount, wing mounts, missile
    // hatches in rows of three, exhausts.
    const float k = cell.k;
    // The mid boss always uses the look 1 palette.
    const Palette& pal = lookPalette(1);
    // The design is laid out in units of a 704 by 256 picture, scaled by k. P takes offsets from
    // the centre line at 352.
    const int fullW = int(704 * k), fullH = int(256 * k);
    Canvas whole(fullW, fullH);
    const float cx = 352 * k;
    auto P = [&](float x, float y) { return Vec2{cx + x * k, y * k}; };
    const Shape wing =
        paint::mirroredPolygon({P(-2, 18), P(-110, 40), P(-300, 62), P(-344, 78), P(-344, 168),
                                P(-260, 190), P(-120, 206), P(-2, 232)},
                               cx);
    // The Cell wraps the large canvas as a single frame, so paintPlating draws onto it instead of
    // onto the caller's cell.
    Cell c{whole, k, 0, 1, cell.seed};
    fill(whole, paint::grown(wing, 2 * k), Color::hex(0x101214, 0.85f));
    fill(whole, wing, bevelled(wing, pal.hullAlt, 10 * k, 0.3f));
    innerLine(whole, wing, 8 * k, 1.2f * k, kShade);
    // Eight seams at ±120 to ±300 every 60 units, 1.2 units wide, are clipped 6k inside the wing.
    for (float x : {-300.0f, -240.0f, -180.0f, -120.0f, 120.0f, 180.0f, 240.0f, 300.0f})
        fill(whole,
             intersect(box({cx + (x - 0.6f) * k, 0, cx + (x + 0.6f) * k, float(fullH)}),
                       paint::grown(wing, -6 * k)),
             kShade);
    for (float side : {-1.0f, 1.0f}) {
        fill(whole,
             intersect(wing, box({cx + side * 318 * k - 8 * k, 0, cx + side * 318 * k + 8 * k,
                                  float(fullH)})),
             pal.accent);
        // Missile bay recesses under the hatches, and the wing mount pads.
        const Shape bay = box(
            {cx + side * 168 * k - 50 * k, 128 * k, cx + side * 168 * k + 50 * k, 186 * k}, 6 * k);
        fill(whole, bay, Color::hex(0x26241e));
        innerLine(whole, bay, 2 * k, 1.2f * k, pal.accent.shaded(0.7f));
        const Vec2 mount = P(side * 98, 60);
        fill(whole, circle(mount, 30 * k), bevelled(circle(mount, 30 * k), pal.hull, 5 * k, 0.4f));
        // Engine nacelles with their nozzles at the exhausts.
        const Shape nacelle = box(
            {cx + side * 45 * k - 20 * k, 110 * k, cx + side * 45 * k + 20 * k, 204 * k}, 8 * k);
        fill(whole, nacelle, bevelled(nacelle, pal.metal, 6 * k, 0.5f));
        const Vec2 nozzle = P(side * 45, 196);
        fill(whole, circle(nozzle, 14 * k), Color::hex(0x161010));
        paint::glow(whole, nozzle, 16 * k, pal.glow * 0.8f, 2);
        const Vec2 light = P(side * 335, 100);
        fill(whole, circle(light, 4 * k), pal.glow);
        paint::glow(whole, light, 10 * k, pal.glow * 0.6f, 2);
    }
    PlatePlan plate;
    plate.panelsX = 2, plate.panelsY = 5, plate.look = 1, plate.corner = 10;
    paintPlating(c, {cx - 62 * k, 24 * k, cx + 62 * k, 226 * k}, plate);
    const Vec2 eye = P(0, 22);
    fill(whole, paint::ellipse(eye, 26 * k, 8 * k), domed(eye, 26 * k, 8 * k, pal.glass, 0.9f));
    weather(whole, k, cell.seed);
    // Part 0 hands back the whole wing, and the caller's canvas takes the large canvas's size.
    if (part == 0) {
        cell.canvas = whole;
        return;
    }
    // Part 1 copies from x = 0 and any other part from x = 416. The copy is shifted left by x0
    // into a canvas of the cell's own size, and that half is then wrecked. The whole wing is
    // repainted for every call.
    const int x0 = part == 1 ? 0 : int(416 * k);
    Canvas half(cell.canvas.width(), cell.canvas.height());
    paint::copyCanvas(half, whole, -x0, 0);
    wreckify(half, k, cell.seed);
    cell.canvas = half;
}

void paintTrainCar(Cell& cell, int look) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k;
    PlatePlan shape;
    shape.panelsX = 2, shape.panelsY = 4, shape.corner = 4, shape.look = look;
    paintPlating(cell, {W * 0.12f, H * 0.02f, W * 0.88f, H * 0.98f}, shape);
    // The turret slides from 0.3H at the first frame to 0.7H at the last. A one-frame sheet keeps
    // it at 0.3H.
    const float turretY = H * (0.3f + 0.4f * cell.phase());
    const Vec2 c{W * 0.5f, turretY};
    fill(cell.canvas, circle(c, W * 0.22f),
         bevelled(circle(c, W * 0.22f), pal.hullAlt, 3 * k, 0.4f));
    // The barrel runs 0.2H from the turret centre toward smaller y.
    fill(cell.canvas, box({W * 0.47f, turretY - H * 0.2f, W * 0.53f, turretY}), pal.metal);
    rim(cell.canvas, k);
}

void paintLift(Cell& cell, int look) {
    const float W = cell.w(), H = cell.h();
    PlatePlan shape;
    // panelsY keeps the panels near square, from 6 panels across. With W = 192 and H = 96 it gives
    // 3, with a square cell 6, and it never drops below 2.
    shape.panelsX = 6, shape.panelsY = std::max(2, int(6 * H / W)), shape.corner = 12,
    shape.hazard = true;
    shape.look = look;
    paintPlating(cell, {W * 0.03f, H * 0.03f, W * 0.97f, H * 0.97f}, shape);
    rim(cell.canvas, cell.k);
}

}  // namespace enemies
