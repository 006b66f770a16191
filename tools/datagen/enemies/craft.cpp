/*
 * Paints enemy craft into a cell's canvas in back-to-front layers, so each later fill covers the
 * earlier ones. paintCraft turns a CraftPlan's fractions into pixel positions and paints wings,
 * wing markings, tailplanes and pods, then one or two fuselages with seams, stripe and nozzles,
 * then the canopy and tip lights. paintCapitalShip paints a warship lying along the x axis, with
 * every position given as a fraction of the way from bow to stern. Both take colours from
 * lookPalette, scale strokes by cell.k, and finish with weather and then rim, which act on
 * everything painted before them.
 */
#include "enemies/craft.h"

#include <cmath>
#include <vector>

namespace enemies {

using paint::bevelled;
using paint::box;
using paint::circle;
using paint::domed;
using paint::ellipse;
using paint::fill;
using paint::innerLine;
using paint::intersect;
using paint::mirroredPolygon;
using paint::polygon;
using paint::unite;

namespace {

// A dark stroke across `s` along a line (panel seams).
void seam(Cell& cell, const Shape& s, Vec2 a, Vec2 b, float alpha = 0.35f) {
    // The stroke is clipped to the shape shrunk by 1.5k, so seams stop short of the outline
    // instead of cutting through its edge.
    fill(cell.canvas,
         intersect(paint::capsule(a, b, 0.45f * cell.k), paint::grown(s, -1.5f * cell.k)),
         Color::hex(0x000000, alpha));
}

// Metal ring first, then a dark bore at 0.62 of the radius, then the glow last so it lies over the
// bore.
void nozzle(Cell& cell, Vec2 at, float r, const Palette& pal) {
    fill(cell.canvas, circle(at, r), domed(at, r, r, pal.metal.shaded(0.7f), 0.3f));
    fill(cell.canvas, circle(at, r * 0.62f), Color::hex(0x141010));
    paint::glow(cell.canvas, at, r * 0.9f, pal.glow * 0.8f, 2.0f);
}

// The points describe the left wing (root at rootX, tip at tipX left of cx), running leading edge
// to tip and back along the trailing edge; mirroring about cx gives both wings as one shape.
Shape wingPair(float cx, float rootX, float y0, float chord, float tipX, float tipY,
               float tipChord) {
    return mirroredPolygon(
        {{rootX, y0}, {tipX, tipY}, {tipX, tipY + tipChord}, {rootX, y0 + chord}}, cx);
}

}  // namespace

void paintCraft(Cell& cell, const CraftPlan& s) {
    const Palette& pal = lookPalette(s.look);
    const float W = cell.w(), H = cell.h(), k = cell.k, cx = W * 0.5f;
    // The fuselage is centred along the height: with H = 100 and length 0.9, nose = 5, tail = 95
    // and len = 90.
    const float nose = H * (1 - s.length) * 0.5f, tail = H - nose;
    const float len = tail - nose;
    const float bw = W * s.body * 0.5f;
    const float wy = nose + len * s.wingAt;
    // Only the size of the bank counts, and the same factor scales both wing tips and the
    // tailplane tips: bank ±1 gives 0.65 of the span.
    const float lean = 1.0f - 0.35f * std::abs(s.bank);
    const float tipX = cx - W * s.span * 0.5f * lean;
    const float tipY = wy + len * s.sweep;

    // Wings first (they sit under the fuselage), then tailplanes.
    Shape wings = wingPair(cx, cx - bw * 0.8f, wy, len * s.chord, tipX, tipY, len * s.tipChord);
    fill(cell.canvas, wings, bevelled(wings, pal.hullAlt, 3 * k, 0.25f));
    innerLine(cell.canvas, wings, 3.5f * k, 0.7f * k, Color::hex(0x000000, 0.3f));
    // Wing markings: a band near the tips.
    const float bandX = tipX + (cx - tipX) * 0.18f;
    fill(cell.canvas,
         intersect(wings, unite(box({bandX, 0, bandX + W * 0.05f, H}),
                                box({2 * cx - bandX - W * 0.05f, 0, 2 * cx - bandX, H}))),
         pal.accent.shaded(0.9f));
    if (s.tailSpan > 0) {
        const float ty = tail - len * 0.2f;
        const Shape tailplanes =
            wingPair(cx, cx - bw * 0.7f, ty, len * 0.14f, cx - W * s.tailSpan * 0.5f * lean,
                     ty + len * 0.1f, len * 0.07f);
        fill(cell.canvas, tailplanes, bevelled(tailplanes, pal.hullAlt, 2 * k, 0.25f));
    }
    for (int i = 0; i < s.pods; ++i) {
        // Pods are spaced outward from the fuselage edge, at 35%, 65%… of the gap to the tip. With
        // cx = 50, bw = 10 and tipX = 5, pod 0 sits at 50 − (10 + 0.35·35) = 37.75 and its mirror
        // at 62.25.
        const float px = cx - (bw + (cx - bw - tipX) * (0.35f + 0.3f * i));
        for (float x : {px, 2 * cx - px}) {
            const Shape pod =
                paint::capsule({x, wy + len * 0.02f}, {x, wy + len * 0.3f}, W * 0.035f);
            fill(cell.canvas, pod, bevelled(pod, pal.metal, 2 * k, 0.5f));
        }
    }

    // Fuselage: pointed nose, shoulders at the wing, tapering tail.
    auto hullAt = [&](float x) {
        // The left half of the outline, mirrored about x. The nose and tail points sit 0.6k off
        // the centre line so the halves meet in a short flat edge rather than a single point.
        return mirroredPolygon({{x - 0.6f * k, nose},
                                {x - bw * 0.55f, nose + len * 0.12f},
                                {x - bw, nose + len * 0.35f},
                                {x - bw, nose + len * 0.78f},
                                {x - bw * 0.7f, tail - len * 0.02f},
                                {x - 0.6f * k, tail}},
                               x);
    };
    std::vector<float> bodies = {cx};
    // Twin booms keep the same bw, so each boom is as wide as a single fuselage.
    if (s.twinBoom) bodies = {cx - W * 0.16f, cx + W * 0.16f};
    for (float x : bodies) {
        const Shape hull = hullAt(x);
        fill(cell.canvas, hull, bevelled(hull, pal.hull, 4 * k, 0.4f));
        innerLine(cell.canvas, hull, 3 * k, 0.6f * k, Color::hex(0xffffff, 0.12f));
        for (float f : {0.3f, 0.55f, 0.8f})
            seam(cell, hull, {x - bw, nose + len * f}, {x + bw, nose + len * f});
        seam(cell, hull, {x, nose + len * 0.45f}, {x, tail});
        // A stripe of the marking colour down the spine.
        fill(cell.canvas,
             intersect(hull,
                       box({x - bw * 0.18f, nose + len * 0.5f, x + bw * 0.18f, tail - len * 0.1f})),
             pal.accent.shaded(0.85f));
        // Engines are shared between the bodies by integer division, so 3 engines on a twin boom
        // give one nozzle per boom.
        const int n = s.engines / int(bodies.size());
        for (int i = 0; i < n; ++i) {
            // With two nozzles the offsets are ±0.45·bw. The radius never falls below 2k, so small
            // craft keep visible nozzles.
            const float ex = x + (n == 1 ? 0 : (i - (n - 1) * 0.5f) * bw * 0.9f);
            nozzle(cell, {ex, tail - len * 0.04f}, std::max(2.0f * k, bw * (n == 1 ? 0.55f : 0.4f)),
                   pal);
        }
    }
    // The bridge is painted after both hulls, so it covers their inner edges between 30% and 70%
    // of the length.
    if (s.twinBoom) {
        const Shape bridge =
            box({cx - W * 0.16f, nose + len * 0.3f, cx + W * 0.16f, nose + len * 0.7f}, 3 * k);
        fill(cell.canvas, bridge, bevelled(bridge, pal.hull, 4 * k, 0.4f));
    }
    if (s.canopy) {
        const Vec2 cc{cx, nose + len * 0.27f};
        const float rx = bw * 0.5f, ry = len * 0.1f;
        fill(cell.canvas, ellipse(cc, rx, ry), domed(cc, rx, ry, pal.glass, 0.9f));
        fill(cell.canvas, ellipse({cc.x - rx * 0.3f, cc.y - ry * 0.35f}, rx * 0.25f, ry * 0.3f),
             Color::hex(0xffffff, 0.55f));
    }
    // Wing-tip lights.
    paint::glow(cell.canvas, {tipX + 2 * k, tipY + len * s.tipChord * 0.5f}, 3 * k, pal.glow, 2);
    paint::glow(cell.canvas, {2 * cx - tipX - 2 * k, tipY + len * s.tipChord * 0.5f}, 3 * k,
                pal.glow, 2);
    weather(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
}

void paintCapitalShip(Cell& cell, int look, bool bowLeft, int turrets) {
    const Palette& pal = lookPalette(look);
    const float W = cell.w(), H = cell.h(), k = cell.k, cy = H * 0.5f;
    const float bow = bowLeft ? W * 0.02f : W * 0.98f;
    const float stern = bowLeft ? W * 0.96f : W * 0.04f;
    // dir is +1 when the stern lies to the right. Turret barrels use −dir, so they point toward
    // the bow.
    const float dir = bowLeft ? 1.0f : -1.0f;  // from bow toward stern
    const float beam = H * 0.36f;
    // along(f) runs from the bow (f = 0) to the stern (f = 1), so the same fractions work for
    // either facing. When the bow is on the right it decreases with f, which is why the box edges
    // below use std::min and std::max.
    auto along = [&](float f) { return bow + (stern - bow) * f; };
    const Shape hull = polygon({{bow, cy},
                                {along(0.14f), cy - beam * 0.8f},
                                {along(0.3f), cy - beam},
                                {stern, cy - beam * 0.9f},
                                {stern, cy + beam * 0.9f},
                                {along(0.3f), cy + beam},
                                {along(0.14f), cy + beam * 0.8f}});
    fill(cell.canvas, hull, bevelled(hull, pal.hullAlt, 6 * k, 0.3f));
    innerLine(cell.canvas, hull, 5 * k, 1.0f * k, Color::hex(0x000000, 0.35f));
    // Raised deck and the superstructure toward the stern.
    const Shape deck = polygon({{along(0.12f), cy},
                                {along(0.25f), cy - beam * 0.6f},
                                {along(0.9f), cy - beam * 0.6f},
                                {along(0.9f), cy + beam * 0.6f},
                                {along(0.25f), cy + beam * 0.6f}});
    fill(cell.canvas, deck, bevelled(deck, pal.hull, 4 * k, 0.4f));
    // This gives nine seams at 0.20, 0.28 … 0.84 of the length, each clipped to the deck.
    for (int i = 1; i < 10; ++i)
        seam(cell, deck, {along(0.12f + i * 0.08f), cy - beam},
             {along(0.12f + i * 0.08f), cy + beam});
    const float tx0 = std::min(along(0.6f), along(0.78f)),
                tx1 = std::max(along(0.6f), along(0.78f));
    const Shape tower = box({tx0, cy - beam * 0.32f, tx1, cy + beam * 0.32f}, 4 * k);
    fill(cell.canvas, tower, bevelled(tower, pal.hull.shaded(1.15f), 5 * k, 0.5f));
    fill(cell.canvas,
         box({tx0 + (tx1 - tx0) * 0.15f, cy - beam * 0.08f, tx1 - (tx1 - tx0) * 0.15f,
              cy + beam * 0.08f}),
         pal.glass);
    fill(cell.canvas,
         intersect(hull, box({std::min(along(0.16f), along(0.2f)), 0,
                              std::max(along(0.16f), along(0.2f)), H})),
         pal.accent.shaded(0.9f));
    // Turret i sits at 0.28 + 0.1·i of the length, so four turrets end at 0.58, just ahead of the
    // tower at 0.6.
    for (int i = 0; i < turrets; ++i) {
        const Vec2 at{along(0.28f + 0.1f * i), cy};
        const float r = beam * 0.28f;
        fill(cell.canvas, circle(at, r), domed(at, r, r, pal.hull.shaded(1.1f), 0.5f));
        for (float off : {-0.35f, 0.35f})
            fill(cell.canvas,
                 paint::capsule({at.x, at.y + off * r}, {at.x - dir * r * 2.1f, at.y + off * r},
                                r * 0.16f),
                 pal.metal.shaded(0.8f));
    }
    for (int i = 0; i < 3; ++i) {
        // Three nozzles across the stern, 3k inboard, at −0.55, 0 and +0.55 of the beam from the
        // centre line.
        const Vec2 at{stern - dir * 3 * k, cy + (i - 1) * beam * 0.55f};
        nozzle(cell, at, beam * 0.2f, pal);
    }
    weather(cell.canvas, k, cell.seed);
    rim(cell.canvas, k);
}

}  // namespace enemies
