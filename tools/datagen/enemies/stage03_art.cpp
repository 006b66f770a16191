/*
 * Paints stage 3's machines: the runway boss's hull, engine block, front armour and sponson gun, a
 * small craft and its pod gun, a gunboat and its turret, a crawler, a coil gun, and a hangar cover
 * and bay. Most start from a shared family painter (paintTurret, paintCraft, paintVehicle or
 * paintPlating) and add local details in look 3's palette: hazard stripes, lamps, bolts and fan
 * ducts. The cell's frame drives the animation: weaponFrames maps it to idle, lit, firing and
 * recoiled states, the armour opens on any frame but 0, and the craft gun adds a starting step to
 * the frame.
 */
#include "enemies/stage03_art.h"

#include <algorithm>
#include <cmath>

#include "enemies/craft.h"
#include "enemies/ground.h"
#include "enemies/one_offs.h"
#include "paint/style.h"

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

// Look index behind every pal() call in this file.
constexpr int kLook = 3;
const Color kShade = Color::hex(0x000000, 0.35f);
// Near-black used for hatch pits, recesses, nozzle mouths and shaft floors.
const Color kPit = Color::hex(0x0a0c0e);
const Color kLamp = Color::hex(0xff3cb4);  // weapon lamps share the ion shot's colour

const Palette& pal() {
    return lookPalette(kLook);
}

// Bevel and outline are scaled by the cell's k, so callers give widths in unscaled units. The
// default bevel is 3.
void plate(Cell& c, const Shape& s, Color base, float bevel = 3.0f) {
    paint::style::hullPlate(c.canvas, s, base, bevel * c.k, 1.2f * c.k);
}

// Diagonal warning stripes of the marking colour over dark, clipped to the area.
void hazard(Cell& c, const Rect& r) {
    // A dark ground fills the whole rect first, so the gaps between stripes read as dark bands.
    fill(c.canvas, box(r), Color::hex(0x16181a));
    const float pitch = 10 * c.k;
    // Each stripe leans right by the rect's height, so the loop starts that far left of x0 to
    // cover the left edge. The step is two pitches: one stripe, one gap. Example with k=1 on a
    // rect 40 wide and 4 tall: stripes start at x0−4, x0+16 and x0+36, and the loop stops once x
    // reaches x1.
    for (float x = r.x0 - (r.y1 - r.y0); x < r.x1; x += pitch * 2) {
        const Shape stripe = polygon(
            {{x, r.y1}, {x + pitch, r.y1}, {x + pitch + (r.y1 - r.y0), r.y0}, {x + (r.y1 - r.y0), r.y0}});
        fill(c.canvas, intersect(stripe, box(r)), pal().accent);
    }
}

void lamp(Cell& c, Vec2 at, float radius, float strength) {
    // At strength 0 the lamp is the dark unlit red, and the halo is skipped entirely. The halo
    // reaches 3.5 times the lamp's radius.
    fill(c.canvas, circle(at, radius), paint::mix(Color::hex(0x401020), kLamp, strength));
    if (strength > 0) paint::glow(c.canvas, at, radius * 3.5f, kLamp * (0.8f * strength), 2);
}

void bolts(Cell& c, const Rect& r, int across, int down) {
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j) {
            // Bolts are centred in equal slots: with 12 across, they sit at 1/24, 3/24 and so on
            // of the width. With 1 across, they run down the rect's middle.
            const float x = r.x0 + (r.x1 - r.x0) * (i + 0.5f) / across;
            const float y = r.y0 + (r.y1 - r.y0) * (j + 0.5f) / down;
            fill(c.canvas, circle({x, y}, 1.6f * c.k), bevelled(circle({x, y}, 1.6f * c.k),
                                                                pal().metal, 0.8f * c.k));
        }
}

// A round duct with fan blades seen from above.
void fanDuct(Cell& c, Vec2 at, float radius, float turn) {
    const Shape duct = circle(at, radius);
    // Callers pass different `turn` values per duct so neighbouring fans don't show identical
    // blade angles. The six blades are 60° apart.
    plate(c, duct, pal().hullAlt, 2);
    fill(c.canvas, circle(at, radius * 0.78f), kPit);
    for (int i = 0; i < 6; ++i) {
        const float a = turn + i * paint::kPi / 3;
        fill(c.canvas, capsule(at, at + paint::polar(radius * 0.72f, a), radius * 0.12f),
             pal().metal.shaded(0.8f));
    }
    fill(c.canvas, circle(at, radius * 0.22f), bevelled(circle(at, radius * 0.22f), pal().metal,
                                                         radius * 0.08f));
}

// A gun housing: square base, barrels toward the top, lamps, and by `look` 0 idle, 1 lamps
// lit, 2 flash at the muzzles, 3 barrels drawn back.
void weaponFrames(Cell& c, int barrels, float barrelLength, float barrelWidth, float base,
                  int look) {
    TurretPlan s;
    s.look = kLook, s.barrels = barrels, s.barrelLength = barrelLength;
    s.barrelWidth = barrelWidth, s.square = true, s.base = base;
    // Only state 3 pulls the barrels back, by 0.6. Every other state keeps them fully out.
    s.recoil = look == 3 ? 0.6f : 0.0f;
    paintTurret(c, s);
    const float W = c.w(), H = c.h();
    // Lamps burn full when lit, dim to 0.6 while the muzzles flash, and are dark when idle or
    // recoiled.
    const float lampStrength = look == 1 ? 1.0f : look == 2 ? 0.6f : 0.0f;
    for (float side : {-1.0f, 1.0f})
        lamp(c, {W * 0.5f + side * W * base * 0.55f, H * 0.5f + H * base * 0.35f}, 2.2f * c.k,
             lampStrength);
    if (look != 2) return;
    // Muzzle height comes from the barrel length as a fraction of H above centre. The sponson
    // gun's 0.46 gives 0.04H.
    const float tipY = H * (0.5f - barrelLength);
    const float spread = W * barrelWidth * 1.6f;
    for (int i = 0; i < barrels; ++i) {
        // Flashes are centred on the middle line, 1.6 barrel widths apart. Three barrels sit at
        // −1, 0 and +1 spreads, two at ±0.5.
        const float x = W * 0.5f + (i - (barrels - 1) * 0.5f) * spread;
        paint::style::hotLight(c.canvas, {x, tipY}, W * 0.1f, Color::hex(0xffb0e0));
    }
}

}  // namespace

// Nose up: the armour socket at the top, the engine deck at the bottom; the treads are parts
// that show beside the hull, the hatches sit in the side housings.
void paintRunwayBoss(Cell& c) {
    // Parts are drawn outermost first: brackets, then side housings, then the hull over their
    // inner ends, then the details on the hull.
    const float W = c.w(), H = c.h(), k = c.k;
    const Palette& p = pal();
    // Sponson brackets reaching out over the treads.
    for (float side : {-1.0f, 1.0f}) {
        // The left bracket spans 0–0.22W and the right 0.78W–W, meeting the hull's flanks at 0.22
        // and 0.78.
        const float x0 = side < 0 ? W * 0.0f : W * 0.78f, x1 = side < 0 ? W * 0.22f : W;
        plate(c, box({x0, H * 0.2f, x1, H * 0.36f}, 4 * k), p.hullAlt);
        // A hazard strip along each bracket's lower edge, inset 3k at both ends.
        hazard(c, {x0 + 3 * k, H * 0.33f, x1 - 3 * k, H * 0.35f});
    }
    // Side housings for the hatches.
    for (float side : {-1.0f, 1.0f}) {
        const float cx = W * 0.5f + side * W * 0.3f;
        plate(c, box({cx - W * 0.1f, H * 0.28f, cx + W * 0.1f, H * 0.76f}, 6 * k), p.hullAlt);
        // Two pits per housing, at 37.5% and 67.5% of the height, each 0.17 of the width and 0.17
        // of the height across.
        for (float fy : {0.375f, 0.675f})
            fill(c.canvas, box({cx - W * 0.085f, H * fy - H * 0.085f, cx + W * 0.085f,
                                H * fy + H * 0.085f},
                               4 * k),
                 kPit);
    }
    // The main hull, chamfered at the corners.
    const Shape hull = polygon({{W * 0.3f, H * 0.02f},
                                {W * 0.7f, H * 0.02f},
                                {W * 0.78f, H * 0.1f},
                                {W * 0.78f, H * 0.9f},
                                {W * 0.7f, H * 0.99f},
                                {W * 0.3f, H * 0.99f},
                                {W * 0.22f, H * 0.9f},
                                {W * 0.22f, H * 0.1f}});
    plate(c, hull, p.hull, 6);
    // The recess the front armour closes over, with the core's cradle lights.
    const Rect recess{W * 0.3f, H * 0.05f, W * 0.7f, H * 0.34f};
    fill(c.canvas, box(recess, 6 * k), kPit);
    // Six cradle lights, two columns of three, inside the recess.
    for (float fx : {0.36f, 0.64f})
        for (float fy : {0.1f, 0.2f, 0.3f}) {
            fill(c.canvas, circle({W * fx, H * fy}, 2.5f * k), p.glow);
            paint::glow(c.canvas, {W * fx, H * fy}, 8 * k, p.glow * 0.5f, 2);
        }
    // Deck plating, the turret ring and the engine deck.
    PlatePlan deck;
    deck.look = kLook, deck.panelsX = 2, deck.panelsY = 2, deck.vents = true;
    paintPlating(c, {W * 0.27f, H * 0.36f, W * 0.73f, H * 0.62f}, deck);
    fill(c.canvas, paint::ring({W * 0.5f, H * 0.525f}, W * 0.17f, 5 * k),
         bevelled(paint::ring({W * 0.5f, H * 0.525f}, W * 0.17f, 5 * k), p.metal, 2 * k));
    PlatePlan engine;
    engine.look = kLook, engine.panelsX = 3, engine.panelsY = 2, engine.vents = true;
    paintPlating(c, {W * 0.27f, H * 0.64f, W * 0.73f, H * 0.95f}, engine);
    // Teal markings down both flanks and a warning band across the front.
    for (float fx : {0.25f, 0.75f})
        fill(c.canvas, box({W * fx - 3 * k, H * 0.38f, W * fx + 3 * k, H * 0.9f}), p.accent);
    hazard(c, {W * 0.3f, H * 0.35f, W * 0.7f, H * 0.37f});
    // One column of nine bolts down each flank, just inside the hull's chamfered sides.
    bolts(c, {W * 0.24f, H * 0.12f, W * 0.28f, H * 0.9f}, 1, 9);
    bolts(c, {W * 0.72f, H * 0.12f, W * 0.76f, H * 0.9f}, 1, 9);
    weather(c.canvas, k, c.seed, 0.24f);
    rim(c.canvas, k);
}

// Two big fan ducts over a bevelled block; the nozzles open at the bottom (the rear).
void paintRunwayBossEngine(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Shape block = box({W * 0.06f, H * 0.04f, W * 0.94f, H * 0.9f}, 8 * k);
    plate(c, block, pal().hullAlt, 5);
    // Turn values of fx*2 give 0.6 and 1.4 radians, so the two fans differ.
    for (float fx : {0.3f, 0.7f}) fanDuct(c, {W * fx, H * 0.4f}, W * 0.17f, fx * 2);
    for (float fx : {0.16f, 0.84f}) {
        const Shape nozzle = box({W * fx - W * 0.1f, H * 0.82f, W * fx + W * 0.1f, H * 0.98f}, 3 * k);
        plate(c, nozzle, pal().metal, 2);
        fill(c.canvas, box({W * fx - W * 0.07f, H * 0.88f, W * fx + W * 0.07f, H * 0.97f}), kPit);
        // The glow sits inside each nozzle's dark mouth, at the rear edge.
        paint::glow(c.canvas, {W * fx, H * 0.94f}, W * 0.1f, pal().glow * 0.6f, 2);
    }
    hazard(c, {W * 0.3f, H * 0.74f, W * 0.7f, H * 0.8f});
    weather(c.canvas, k, c.seed);
    rim(c.canvas, k);
}

// A wedge of armour across the hull's front; opened, its halves stand apart over the core.
void paintRunwayBossArmour(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    // Frame 0 is closed. Any other frame pushes each half 0.2W out from the centre line.
    const float gap = c.frame == 0 ? 0.0f : W * 0.2f;
    for (float side : {-1.0f, 1.0f}) {
        const float mid = W * 0.5f + side * gap;
        // The outer edge is 0.48W from centre plus the gap, so an opened half reaches 1.18W. The
        // intersect below crops it to the cell.
        const float outer = W * 0.5f + side * (W * 0.48f + gap);
        const Shape half = polygon({{mid, H * 0.08f},
                                    {W * 0.5f + side * (W * 0.16f + gap), H * 0.04f},
                                    {outer, H * 0.3f},
                                    {outer, H * 0.96f},
                                    {mid, H * 0.96f}});
        const Shape clipped = intersect(half, box({0, 0, W, H}));
        plate(c, clipped, pal().hull, 6);
        // Puts the half's edges in left-to-right order for either side. Example: the closed left
        // half has mid 0.5W and outer 0.02W, so inner is 0.02W and far is 0.5W.
        const float inner = std::min(mid, outer), far = std::max(mid, outer);
        hazard(c, {inner + 6 * k, H * 0.7f, far - 6 * k, H * 0.8f});
        bolts(c, {inner + 8 * k, H * 0.36f, far - 8 * k, H * 0.6f}, 5, 2);
        innerLine(c.canvas, clipped, 10 * k, 1.0f * k, kShade);
    }
    weather(c.canvas, k, c.seed);
    rim(c.canvas, k);
}

void paintSponsonGun(Cell& c) {
    // Two barrels 0.46 long and 0.08 wide on a 0.3 base. The frame serves as the weaponFrames
    // state.
    weaponFrames(c, 2, 0.46f, 0.08f, 0.3f, c.frame);
}

void paintSmallCraft(Cell& c) {
    CraftPlan s;
    s.look = kLook, s.length = 0.9f, s.body = 0.26f, s.span = 0.86f, s.wingAt = 0.42f;
    s.chord = 0.34f, s.tipChord = 0.14f, s.sweep = -0.04f, s.tailSpan = 0.0f, s.engines = 2;
    paintCraft(c, s);
    const float W = c.w(), H = c.h();
    // Frame 0 idles at 0.6 heat. Other frames burn at full heat, which scales both the radius and
    // the brightness of the exhaust glow.
    const float heat = c.frame == 0 ? 0.6f : 1.0f;
    for (float fx : {0.44f, 0.56f})
        paint::glow(c.canvas, {W * fx, H * 0.93f}, W * 0.08f * heat, pal().glow * heat, 2);
}

// A small pod under the nose; its shutter halves part and the barrel runs out as it opens.
void paintCraftGun(Cell& c, int firstStep) {
    const float W = c.w(), H = c.h(), k = c.k;
    // Opening runs in quarters of (firstStep + frame), capped at 1. Example: firstStep 2 on frame
    // 1 gives 0.75.
    const float open = std::min(1.0f, float(firstStep + c.frame) / 4.0f);
    const Vec2 at{W * 0.5f, H * 0.52f};
    // The barrel grows from 0.06H to 0.22H as it opens. It is drawn before the pod so the pod
    // hides its root.
    const float barrel = H * (0.06f + 0.16f * open);
    fill(c.canvas, capsule(at, {at.x, at.y - barrel}, W * 0.035f), pal().metal.shaded(0.7f));
    const Shape pod = box({at.x - W * 0.1f, at.y - H * 0.12f, at.x + W * 0.1f, at.y + H * 0.14f},
                          W * 0.08f);
    plate(c, pod, pal().hullAlt, 2);
    // The slot between the shutter halves has zero width when closed and is 0.12W wide when fully
    // open. The lamp's strength follows the same opening.
    const float gap = W * 0.06f * open;
    fill(c.canvas, box({at.x - gap, at.y - H * 0.1f, at.x + gap, at.y + H * 0.08f}), kPit);
    lamp(c, {at.x, at.y + H * 0.04f}, 2.0f * k, open);
    rim(c.canvas, k);
}

// A hovercraft: rubber skirt, deck with a turret ring forward, two fan ducts aft.
void paintGunboat(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Shape deck = box({W * 0.18f, H * 0.08f, W * 0.82f, H * 0.92f}, W * 0.16f);
    fill(c.canvas, paint::grown(deck, 6 * k), Color::hex(0x1c1a1a));
    innerLine(c.canvas, paint::grown(deck, 6 * k), 2 * k, 1.2f * k, Color::hex(0x3a3634));
    plate(c, deck, pal().hull, 5);
    PlatePlan s;
    s.look = kLook, s.panelsX = 2, s.panelsY = 2, s.vents = false;
    paintPlating(c, {W * 0.28f, H * 0.5f, W * 0.72f, H * 0.66f}, s);
    // Turns of fx*3 give 1.08 and 1.92 radians for the two aft fans.
    for (float fx : {0.36f, 0.64f}) fanDuct(c, {W * fx, H * 0.79f}, W * 0.12f, fx * 3);
    fill(c.canvas, paint::ring({W * 0.5f, H * 0.44f}, W * 0.19f, 3 * k), pal().metal);
    const Shape glass = paint::ellipse({W * 0.5f, H * 0.16f}, W * 0.08f, H * 0.05f);
    fill(c.canvas, glass, domed({W * 0.5f, H * 0.16f}, W * 0.08f, H * 0.05f, pal().glass));
    for (float fx : {0.21f, 0.79f})
        fill(c.canvas, box({W * fx - 2 * k, H * 0.25f, W * fx + 2 * k, H * 0.75f}), pal().accent);
    weather(c.canvas, k, c.seed);
    rim(c.canvas, k);
}

void paintGunboatTurret(Cell& c) {
    weaponFrames(c, 3, 0.42f, 0.07f, 0.28f, c.frame);
}

void paintCrawler(Cell& c) {
    VehiclePlan s;
    s.look = kLook, s.body = 0.72f, s.length = 0.86f, s.skirts = true, s.turretRing = true;
    paintVehicle(c, s);
    const float W = c.w(), H = c.h(), k = c.k;
    // Hazard band across the rear, drawn over the vehicle from paintVehicle, followed by accent
    // stripes down both sides.
    hazard(c, {W * 0.3f, H * 0.86f, W * 0.7f, H * 0.9f});
    for (float fx : {0.27f, 0.73f})
        fill(c.canvas, box({W * fx - 2 * k, H * 0.2f, W * fx + 2 * k, H * 0.8f}), pal().accent);
    rim(c.canvas, k);
}

// One heavy barrel wound with three coils that glow before a burst.
void paintCoilGun(Cell& c, bool lit) {
    TurretPlan s;
    s.look = kLook, s.barrels = 1, s.barrelLength = 0.48f, s.barrelWidth = 0.11f, s.base = 0.3f;
    paintTurret(c, s);
    const float W = c.w(), H = c.h(), k = c.k;
    for (int i = 0; i < 3; ++i) {
        // The coils sit at 0.14H, 0.23H and 0.32H, along the barrel above centre.
        const float y = H * (0.14f + 0.09f * i);
        const Shape coil = box({W * 0.38f, y - 2.5f * k, W * 0.62f, y + 2.5f * k}, 2 * k);
        // Lit coils mix 40% white into the lamp colour and add a halo. Unlit coils are a darkened
        // marking colour.
        fill(c.canvas, coil, lit ? paint::mix(kLamp, Color::hex(0xffffff), 0.4f)
                                 : pal().accent.shaded(0.7f));
        if (lit) paint::glow(c.canvas, {W * 0.5f, y}, W * 0.16f, kLamp * 0.7f, 2);
    }
    rim(c.canvas, k);
}

// A heavy slab with warning bands along the edges it slides past.
void paintHangarCover(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Rect slab{W * 0.03f, H * 0.03f, W * 0.97f, H * 0.97f};
    PlatePlan s;
    s.look = kLook, s.panelsX = 4, s.panelsY = 4, s.corner = 10, s.vents = true;
    paintPlating(c, slab, s);
    // The bands run near the left and right edges, 0.06–0.10W and 0.90–0.94W.
    for (float fx : {0.06f, 0.9f}) hazard(c, {W * fx, H * 0.06f, W * fx + W * 0.04f, H * 0.94f});
    // Chevrons point the way it opens: toward both edges.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            // The chevrons sit 0.12W, 0.21W and 0.30W out from the centre. The sign of d points
            // each tip outward on its own side.
            const float x = W * 0.5f + side * W * (0.12f + 0.09f * i);
            const float d = side * W * 0.05f;
            fill(c.canvas, polygon({{x, H * 0.42f}, {x + d, H * 0.5f}, {x, H * 0.58f},
                                    {x - d * 0.5f, H * 0.58f}, {x + d * 0.5f, H * 0.5f},
                                    {x - d * 0.5f, H * 0.42f}}),
                 pal().accent);
        }
    // Two rows of 12 bolts, each in a 10k strip along the top and bottom edges of the slab.
    bolts(c, {slab.x0, slab.y0, slab.x1, slab.y0 + 10 * k}, 12, 1);
    bolts(c, {slab.x0, slab.y1 - 10 * k, slab.x1, slab.y1}, 12, 1);
    weather(c.canvas, k, c.seed, 0.28f);
    rim(c.canvas, k);
}

// A sunken bay: a steel frame round a dark shaft, lamp strips down its walls and the launch
// cradle on its floor.
void paintHangarBay(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Shape frame = box({W * 0.02f, H * 0.02f, W * 0.98f, H * 0.98f}, 12 * k);
    plate(c, frame, pal().metal.shaded(0.8f), 5);
    const Rect shaft{W * 0.12f, H * 0.12f, W * 0.88f, H * 0.88f};
    // Lighter at the centre and darkening to kPit toward the walls, so the shaft reads as deep.
    fill(c.canvas, box(shaft, 6 * k),
         paint::radialGradient({W * 0.5f, H * 0.5f}, W * 0.5f,
                               {{0.0f, Color::hex(0x2a3034)}, {1.0f, kPit}}));
    // Seven lamps down each wall, from 0.2H to 0.8H in steps of 0.1H.
    for (float fx : {0.16f, 0.84f})
        for (int i = 0; i < 7; ++i) {
            const Vec2 at{W * fx, H * (0.2f + 0.1f * i)};
            fill(c.canvas, box({at.x - 2 * k, at.y - 4 * k, at.x + 2 * k, at.y + 4 * k}), pal().glow);
            paint::glow(c.canvas, at, 7 * k, pal().glow * 0.5f, 2);
        }
    // The cradle: a round pad on crossed rails.
    for (float a : {0.0f, paint::kPi / 2})
        fill(c.canvas, capsule({W * 0.5f - std::cos(a) * W * 0.3f, H * 0.5f - std::sin(a) * H * 0.3f},
                               {W * 0.5f + std::cos(a) * W * 0.3f, H * 0.5f + std::sin(a) * H * 0.3f},
                               5 * k),
             pal().metal.shaded(0.6f));
    const Shape pad = circle({W * 0.5f, H * 0.5f}, W * 0.17f);
    plate(c, pad, pal().hullAlt, 4);
    fill(c.canvas, paint::ring({W * 0.5f, H * 0.5f}, W * 0.12f, 3 * k), pal().accent);
    // Hazard strips in the frame's margin, just above and just below the shaft.
    hazard(c, {W * 0.12f, H * 0.06f, W * 0.88f, H * 0.1f});
    hazard(c, {W * 0.12f, H * 0.9f, W * 0.88f, H * 0.94f});
    weather(c.canvas, k, c.seed);
    rim(c.canvas, k);
}

}  // namespace enemies
