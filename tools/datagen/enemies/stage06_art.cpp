/*
 * Paints the sky fortress's machines into animation cells. Each painter reads the cell's size, its
 * scale k, its frame and its seed, then draws shapes from back to front with the paint library.
 * All colours come from look 6's palette through pal(). Most armour goes through plate(), which
 * draws a dark outline, then a bevelled fill, then an inset shade line, in that order. The frame
 * number picks the state: bays opening, guns firing, lenses charging, leaves folding or wrecks.
 * Many painters end with weather() and then rim(), so those passes land on top of everything drawn
 * before them.
 */
#include "enemies/stage06_art.h"

#include <algorithm>
#include <cmath>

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

// Look 6 picks this stage's palette and is also handed to the shared plating, hatch and turret
// painters, so their colours match.
constexpr int kLook = 6;
// Translucent black (alpha 0.35) laid over finished paint for seams and inset lines, so it darkens
// whatever colour is underneath.
const Color kShade = Color::hex(0x000000, 0.35f);
// Opaque near-black for openings: wells, ports, sockets and open bays.
const Color kHole = Color::hex(0x0e1116);

const Palette& pal() {
    return lookPalette(kLook);
}

// A bevelled plate with the stage's dark rim.
void plate(Cell& c, const Shape& s, Color base, float bevel) {
    // The dark outline, grown 1.5k past the shape, goes down first, so the bevelled fill covers
    // all of it but a thin border. The shade line then sits (bevel + 1.5)·k in from the edge, just
    // inside the bevel band. bevel is given in unscaled units and multiplied by k here.
    fill(c.canvas, paint::grown(s, 1.5f * c.k), Color::hex(0x101214, 0.85f));
    fill(c.canvas, s, bevelled(s, base, bevel * c.k, 0.4f));
    innerLine(c.canvas, s, (bevel + 1.5f) * c.k, 0.9f * c.k, kShade);
}

// Diagonal warning stripes inside a rectangle, in the stage's blue and white.
void stripes(Cell& c, Rect r, float pitch) {
    const Shape area = box(r);
    fill(c.canvas, area, Color::hex(0xe8ecf0));
    // The first band starts one rect-height left of x0, because each band leans by exactly that
    // height and this way it still reaches x0 at the far edge. Bands are half a pitch wide and the
    // intersect trims their overhang. Example: a 10k-tall rect with pitch 8k starts at x0 − 10k
    // and lays a 4k band every 8k until x passes x1.
    for (float x = r.x0 - (r.y1 - r.y0); x < r.x1; x += pitch) {
        const Shape band = polygon({{x, r.y1},
                                    {x + pitch * 0.5f, r.y1},
                                    {x + pitch * 0.5f + (r.y1 - r.y0), r.y0},
                                    {x + (r.y1 - r.y0), r.y0}});
        fill(c.canvas, intersect(area, band), pal().accent);
    }
}

void lamp(Cell& c, Vec2 at, float r) {
    fill(c.canvas, circle(at, r), pal().glow);
    // A solid disc plus a halo 2.2 times its radius, in the same glow colour at 60% strength.
    paint::glow(c.canvas, at, r * 2.2f, pal().glow * 0.6f, 2);
}

}  // namespace

// The flagship's hull, nose down toward the player: an arrowhead of armour with a raised spine,
// sockets for the dome and the rotary guns, two emitter ports in the prow and hatch wells.
void paintFlagshipHull(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    // The eleven points mirror about W/2 (0.3 against 0.7, 0.1 against 0.9 and so on). The nose is
    // at H·0.98 and there is a notch between the two rear tips at H·0.06.
    const Shape hull = polygon({{W * 0.5f, H * 0.98f},
                                {W * 0.3f, H * 0.86f},
                                {W * 0.1f, H * 0.62f},
                                {W * 0.06f, H * 0.3f},
                                {W * 0.18f, H * 0.06f},
                                {W * 0.38f, H * 0.12f},
                                {W * 0.62f, H * 0.12f},
                                {W * 0.82f, H * 0.06f},
                                {W * 0.94f, H * 0.3f},
                                {W * 0.9f, H * 0.62f},
                                {W * 0.7f, H * 0.86f}});
    plate(c, hull, pal().hull, 8);
    PlatePlan armour;
    armour.look = kLook, armour.panelsX = 2, armour.panelsY = 3, armour.corner = 5;
    // Mirrored side panels, spanning 0.13–0.30 and 0.70–0.87 of the width.
    for (float x : {0.13f, 0.7f})
        paintPlating(c, {W * x, H * 0.3f, W * (x + 0.17f), H * 0.5f}, armour);
    // Smaller mirrored panels, 0.22–0.30 and 0.70–0.78, near the rear edge.
    for (float x : {0.22f, 0.7f})
        paintPlating(c, {W * x, H * 0.14f, W * (x + 0.08f), H * 0.26f}, armour);
    const Shape spine = polygon({{W * 0.5f, H * 0.94f},
                                 {W * 0.38f, H * 0.8f},
                                 {W * 0.36f, H * 0.16f},
                                 {W * 0.64f, H * 0.16f},
                                 {W * 0.62f, H * 0.8f}});
    // The spine is plated after the hull, so its dark outline lies on top of the hull's bevel.
    plate(c, spine, pal().hullAlt, 6);
    for (float side : {-1.0f, 1.0f}) {
        // side is −1 for the left half and +1 for the right. x is the centre of a 6k-wide accent
        // stripe 0.15W from the middle, running from H·0.2 to H·0.78.
        const float x = W * 0.5f + side * W * 0.15f;
        fill(c.canvas, box({x - 3 * k, H * 0.2f, x + 3 * k, H * 0.78f}), pal().accent);
        // Shoulder armour over the cannon mounts and the rotary gun wells.
        const Shape shoulder = polygon({{W * 0.5f + side * W * 0.22f, H * 0.56f},
                                        {W * 0.5f + side * W * 0.4f, H * 0.56f},
                                        {W * 0.5f + side * W * 0.3f, H * 0.72f}});
        plate(c, shoulder, pal().hullAlt, 4);
        // The wells at ±0.232W and the ports at ±0.116W sit low on the hull. Each port is a dark
        // disc with a lamp about a third of its radius at the centre.
        const Vec2 well{W * 0.5f + side * W * 0.232f, H * 0.77f};
        fill(c.canvas, circle(well, W * 0.085f), kHole);
        fill(c.canvas, paint::ring(well, W * 0.085f, 2 * k), pal().metal);
        const Vec2 port{W * 0.5f + side * W * 0.116f, H * 0.88f};
        fill(c.canvas, circle(port, W * 0.05f), kHole);
        lamp(c, port, W * 0.018f);
        // Two square hatch holes per side. Their half-size of 0.05W is taken from the width on
        // both axes, so they stay square on a cell that isn't.
        for (float y : {0.22f, 0.31f})
            fill(c.canvas,
                 box({W * 0.5f + side * W * 0.143f - W * 0.05f, H * y - W * 0.05f,
                      W * 0.5f + side * W * 0.143f + W * 0.05f, H * y + W * 0.05f},
                     3 * k),
                 kHole);
    }
    // The dome's socket over the reactor.
    const Vec2 socket{W * 0.5f, H * 0.433f};
    // The socket is drawn after the spine so the hole cuts through it. A 4k ring and a
    // half-strength glow mark the spot.
    fill(c.canvas, circle(socket, W * 0.15f), kHole);
    fill(c.canvas, paint::ring(socket, W * 0.15f, 4 * k), pal().metal);
    paint::glow(c.canvas, socket, W * 0.1f, pal().glow * 0.5f, 2);
    for (int i = 0; i < 6; ++i) {
        const float y = H * (0.2f + 0.1f * i);
        // The six seams sit at 0.2H, 0.3H and so on up to 0.7H. Each is a band 1k tall, clipped to
        // the hull, so the dark line stops at the hull's outline.
        innerLine(c.canvas, intersect(hull, box({0, y, W, y + 1.0f * k})), 0, 1.0f * k, kShade);
    }
    // Weather and rim run after every shape, so they also cover the sockets, ports and lamps.
    weather(c.canvas, k, c.seed, 0.12f);
    rim(c.canvas, k);
}

// The wing span behind the hull: its gun bays shut (0), opening (1), open (2), or torn (3).
void paintFlagshipWing(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Shape wing = polygon({{0, H * 0.3f},
                                {W * 0.08f, H * 0.05f},
                                {W * 0.5f, H * 0.02f},
                                {W * 0.92f, H * 0.05f},
                                {W, H * 0.3f},
                                {W * 0.96f, H * 0.62f},
                                {W * 0.6f, H * 0.98f},
                                {W * 0.4f, H * 0.98f},
                                {W * 0.04f, H * 0.62f}});
    plate(c, wing, pal().hullAlt, 6);
    PlatePlan armour;
    armour.look = kLook, armour.panelsX = 3, armour.panelsY = 2, armour.corner = 4;
    for (float x : {0.04f, 0.79f})
        paintPlating(c, {W * x, H * 0.72f, W * (x + 0.17f), H * 0.6f + H * 0.2f}, armour);
    for (float side : {-1.0f, 1.0f}) {
        // The nacelle's pylon, 250 pixels out.
        const float x = W * 0.5f + side * 250.0f * W / 672.0f;
        plate(c, box({x - W * 0.035f, H * 0.04f, x + W * 0.035f, H * 0.42f}, 3 * k), pal().metal,
              2);
    }
    for (float side : {-1.0f, 1.0f}) {
        const float tip = W * 0.5f + side * W * 0.47f;
        fill(c.canvas,
             intersect(wing, box({std::min(tip, tip - side * W * 0.04f), 0,
                                  std::max(tip, tip - side * W * 0.04f), H})),
             pal().accent);
    }
    // The bays lie where the wing guns sit: 212, 290 and 180 pixels out.
    const float open = c.frame == 0 ? 0.0f : c.frame == 1 ? 0.5f : 1.0f;
    // Each row is {pixels out from the centre on the 672 scale, height as a fraction of H}.
    // Mirrored to both sides, the three rows give six bays.
    const float bays[][2] = {{212, 0.6f}, {290, 0.55f}, {180, 0.34f}};
    for (const auto& bay : bays) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 at{W * 0.5f + side * bay[0] * W / 672.0f, H * bay[1]};
            const float r = W * 0.04f;
            const Shape frame = box({at.x - r, at.y - r, at.x + r, at.y + r}, 3 * k);
            // While shut, the frame shows a slightly darkened hull colour instead of the hole.
            fill(c.canvas, frame, open > 0 ? kHole : pal().hull.shaded(0.9f));
            innerLine(c.canvas, frame, 0, 1.2f * k, kShade);
            if (open > 0) {
                // The panel slides outward along the span.
                const float shift = side * r * 1.8f * open;
                const Shape panel =
                    box({at.x - r + shift, at.y - r, at.x + r + shift, at.y + r}, 3 * k);
                fill(c.canvas, intersect(panel, wing), bevelled(panel, pal().hull, 2 * k, 0.4f));
            }
        }
    }
    weather(c.canvas, k, c.seed, 0.12f);
    // The damage goes on before rim, so the outer edge is drawn over it.
    if (c.frame == 3) wreckify(c.canvas, k, c.seed);
    rim(c.canvas, k);
}

// An engine nacelle, nozzle toward the top; frame 1 burnt out.
void paintFlagshipNacelle(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Shape pod = capsule({W * 0.5f, H * 0.22f}, {W * 0.5f, H * 0.8f}, W * 0.36f);
    plate(c, pod, pal().hull, 5);
    fill(c.canvas, circle({W * 0.5f, H * 0.84f}, W * 0.24f), kHole);
    paint::glow(c.canvas, {W * 0.5f, H * 0.84f}, W * 0.2f, pal().glow * 0.4f, 2);
    fill(c.canvas, box({W * 0.22f, H * 0.04f, W * 0.78f, H * 0.16f}, 4 * k), pal().metal);
    fill(c.canvas, box({W * 0.3f, 0, W * 0.7f, H * 0.06f}), Color::hex(0xc8e4ff));
    fill(c.canvas, box({W * 0.14f, H * 0.4f, W * 0.86f, H * 0.46f}), pal().accent);
    weather(c.canvas, k, c.seed, 0.12f);
    // Frame 0 is intact. Frame 1 is the same drawing with wreckify laid over it before the rim.
    if (c.frame == 1) wreckify(c.canvas, k, c.seed);
    rim(c.canvas, k);
}

// The flak dome: an armoured cupola with a short, thick twin barrel toward the top.
void paintFlakDome(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Vec2 ctr{W * 0.5f, H * 0.56f};
    // The barrels are plated first, so the dome (centred at 0.56H, radius 0.36W) covers their
    // lower ends and only the parts above it show.
    for (float side : {-1.0f, 1.0f}) {
        const Shape barrel = box({W * 0.5f + side * W * 0.08f - W * 0.05f, H * 0.04f,
                                  W * 0.5f + side * W * 0.08f + W * 0.05f, H * 0.5f},
                                 2 * k);
        plate(c, barrel, pal().metal, 2);
    }
    const Shape dome = circle(ctr, W * 0.36f);
    // The dark outline is drawn by hand here, as plate() does, because the dome uses domed shading
    // instead of a bevel.
    fill(c.canvas, paint::grown(dome, 1.5f * k), Color::hex(0x101214, 0.85f));
    fill(c.canvas, dome, domed(ctr, W * 0.36f, W * 0.36f, pal().hull, 0.5f));
    fill(c.canvas, paint::ring(ctr, W * 0.26f, 2 * k), pal().accent);
    fill(c.canvas, box({W * 0.42f, H * 0.28f, W * 0.58f, H * 0.38f}, 2 * k), kHole);
    lamp(c, {W * 0.5f, H * 0.68f}, W * 0.03f);
    rim(c.canvas, k);
}

// A rotary gun: six barrels round an axis toward the top, turned a little further each frame
// (seen from above, each barrel slides across and back as it goes round).
void paintRotaryGun(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Vec2 ctr{W * 0.5f, H * 0.62f};
    plate(c, circle(ctr, W * 0.3f), pal().hullAlt, 4);
    // The barrels repeat every sixth of a turn: the sheet turns them that far.
    const float turn = c.frame * (paint::kPi / 3.0f) / std::max(1, c.frames);
    struct Barrel {
        // depth is how near the viewer a barrel is (the sine of its angle, from −1 to 1). x is
        // where it appears across the gun.
        float depth, x;
    };
    Barrel barrels[6];
    for (int i = 0; i < 6; ++i) {
        const float a = turn + i * paint::kPi / 3.0f;
        barrels[i] = {std::sin(a), W * 0.5f + std::cos(a) * W * 0.1f};
    }
    // Sorting by depth draws the far barrels first, so the near ones overlap them.
    std::sort(std::begin(barrels), std::end(barrels),
              [](const Barrel& a, const Barrel& b) { return a.depth < b.depth; });
    for (const Barrel& b : barrels) {
        const Shape tube = box({b.x - W * 0.035f, H * 0.06f, b.x + W * 0.035f, H * 0.6f}, 2 * k);
        // Shading of 0.75 + 0.25·depth runs from 0.5 for the rearmost barrel to 1.0 for the front
        // one.
        fill(c.canvas, tube,
             bevelled(tube, pal().metal.shaded(0.75f + 0.25f * b.depth), 1.5f * k, 0.6f));
    }
    // Two hull-coloured clamp bands are drawn over all the barrels, at 0.14–0.2H and 0.4–0.46H.
    fill(c.canvas, box({W * 0.34f, H * 0.14f, W * 0.66f, H * 0.2f}, 2 * k), pal().hull);
    fill(c.canvas, box({W * 0.34f, H * 0.4f, W * 0.66f, H * 0.46f}, 2 * k), pal().hull);
    rim(c.canvas, k);
}

// The beam emitter: twin prongs round a lens that fills with light over the frames.
void paintBeamEmitter(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    // charge sets both the lens colour (mixed from dim glass toward the glow colour) and the
    // halo's size and strength.
    const float charge = c.phase();
    plate(c, box({W * 0.2f, H * 0.4f, W * 0.8f, H * 0.92f}, 8 * k), pal().hullAlt, 4);
    for (float side : {-1.0f, 1.0f}) {
        const Shape prong = polygon({{W * 0.5f + side * W * 0.14f, H * 0.5f},
                                     {W * 0.5f + side * W * 0.3f, H * 0.5f},
                                     {W * 0.5f + side * W * 0.2f, H * 0.06f},
                                     {W * 0.5f + side * W * 0.12f, H * 0.1f}});
        plate(c, prong, pal().hull, 3);
    }
    const Vec2 lens{W * 0.5f, H * 0.45f};
    fill(c.canvas, circle(lens, W * 0.12f),
         domed(lens, W * 0.12f, W * 0.12f, paint::mix(pal().glass.shaded(0.5f), pal().glow, charge),
               0.8f));
    // With no charge, no halo is drawn. Otherwise the halo grows from 0.12W by 0.2W times the
    // charge, and its colour is scaled by the charge.
    if (charge > 0)
        paint::glow(c.canvas, lens, W * (0.12f + 0.2f * charge), Color::hex(0xd8f0ff) * charge, 2);
    rim(c.canvas, k);
}

// The reactor bared when the dome is gone: a blue-white core in an armoured ring, pulsing.
void paintReactor(Cell& c) {
    const float W = c.w(), k = c.k;
    const Vec2 ctr{W * 0.5f, c.h() * 0.5f};
    // pulse repeats every four frames: frames 0 to 3 give 0.75, 1.0, 0.75 and 0.5.
    const float pulse = 0.75f + 0.25f * std::sin(c.frame * paint::kPi / 2);
    plate(c, paint::ring(ctr, W * 0.4f, W * 0.12f), pal().metal, 3);
    fill(c.canvas, circle(ctr, W * 0.3f),
         domed(ctr, W * 0.3f, W * 0.3f, pal().glow.shaded(pulse), 0.9f));
    paint::glow(c.canvas, ctr, W * 0.34f, Color::hex(0xffffff, 0.8f) * pulse, 3);
    // Eight struts, one every 45°, run from the core's edge at 0.3W out to 0.44W, across the
    // armoured ring.
    for (int i = 0; i < 8; ++i)
        fill(c.canvas,
             capsule(ctr + paint::polar(W * 0.3f, i * paint::kPi / 4),
                     ctr + paint::polar(W * 0.44f, i * paint::kPi / 4), W * 0.025f),
             pal().hull);
    rim(c.canvas, k);
}

// A hatch that opens over frames 0..3 with a gun rising in it (wing guns), or a missile glowing
// in it (missile hatches); frame 4 fires, frame 5 is the wreck.
void paintBayGun(Cell& c, bool missile) {
    // open stops at 3, so frame 4 (firing) shows the hatch exactly as open as frame 3.
    const int open = std::min(c.frame, 3);
    // The hatch is painted through its own Cell, whose frame is open, or 4 for the wreck at frame
    // 5.
    Cell hatch{c.canvas, c.k, c.frame == 5 ? 4 : open, 4, c.seed};
    paintHatch(hatch, kLook, 4);
    // Frames 0 and 1, while the hatch is barely open, and the wreck show the hatch alone.
    if (c.frame == 5 || open < 2) return;
    const float W = c.w(), H = c.h();
    if (missile) {
        fill(c.canvas, capsule({W * 0.5f, H * 0.3f}, {W * 0.5f, H * 0.7f}, W * 0.1f),
             Color::hex(0xd8dce4));
        // The accent nose is at 0.3H. In frame 4 the hot light sits at the missile's other end, at
        // 0.7H.
        fill(c.canvas, circle({W * 0.5f, H * 0.3f}, W * 0.1f), pal().accent);
        if (c.frame == 4)
            paint::style::hotLight(c.canvas, {W * 0.5f, H * 0.7f}, W * 0.3f, Color::hex(0xffa040));
        return;
    }
    TurretPlan gun;
    gun.look = kLook, gun.base = 0.2f, gun.barrels = 2, gun.barrelWidth = 0.07f;
    // The barrels extend as the hatch opens: length 0.32 at open 2 and 0.44 at open 3, which frame
    // 4 keeps.
    gun.barrelLength = 0.2f + 0.12f * (open - 1);
    // Painted through the hatch cell, so the turret takes that cell's frame, not the caller's.
    paintTurret(hatch, gun);
    if (c.frame == 4)
        paint::style::hotLight(c.canvas, {W * 0.5f, H * 0.06f}, W * 0.22f, Color::hex(0xfff0c0));
}

// A twin flak gun; frame 1 fires.
void paintFlakGun(Cell& c) {
    TurretPlan gun;
    // Frame 1 gets recoil 0.6 and a muzzle light at the top edge. Every other frame shows the gun
    // at rest.
    gun.look = kLook, gun.base = 0.42f, gun.barrels = 2, gun.barrelLength = 0.46f,
    gun.barrelWidth = 0.12f, gun.square = true, gun.recoil = c.frame == 1 ? 0.6f : 0.0f;
    paintTurret(c, gun);
    if (c.frame == 1)
        paint::style::hotLight(c.canvas, {c.w() * 0.5f, c.h() * 0.06f}, c.w() * 0.5f,
                               Color::hex(0xfff0c0));
}

// The flak battery: an octagonal armoured pad on the deck with two gun rings and warning stripes.
void paintFlakBattery(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const Vec2 ctr{W * 0.5f, H * 0.5f};
    std::vector<Vec2> oct;
    for (int i = 0; i < 8; ++i)
        oct.push_back(ctr + paint::polar(W * 0.46f, (i + 0.5f) * paint::kPi / 4));
    plate(c, polygon(oct), pal().hullAlt, 6);
    // A stripe band 0.1H tall across the front of the pad, with a pitch of 8k.
    stripes(c, {W * 0.2f, H * 0.72f, W * 0.8f, H * 0.82f}, 8 * k);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 ring{W * 0.5f + side * W * 0.21f, H * 0.42f};
        fill(c.canvas, circle(ring, W * 0.17f), kHole);
        fill(c.canvas, paint::ring(ring, W * 0.17f, 2 * k), pal().metal);
    }
    lamp(c, {W * 0.5f, H * 0.2f}, W * 0.03f);
    weather(c.canvas, k, c.seed, 0.12f);
    rim(c.canvas, k);
}

// The hovercraft, nose down: a hull between four ducted lift fans, a canopy at the nose.
void paintHovercraft(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const Vec2 at{W * 0.5f + sx * W * 0.28f, H * 0.5f + sy * H * 0.24f};
            const float r = W * 0.17f;
            fill(c.canvas, circle(at, r), Color::hex(0x141618));
            for (int i = 0; i < 5; ++i) {
                // Each fan starts its blades at a different angle, sx·0.3 + sy radians, so the
                // four fans don't show the same pose. Each blade leans 0.3 rad further from its
                // root to its tip.
                const float a = i * 2 * paint::kPi / 5 + sx * 0.3f + sy;
                const Shape blade = capsule(at + paint::polar(r * 0.2f, a),
                                            at + paint::polar(r * 0.8f, a + 0.3f), r * 0.12f);
                fill(c.canvas, blade, pal().metal);
            }
            // The duct ring is plated after the blades, so it covers their outer ends.
            plate(c, paint::ring(at, r, r * 0.22f), pal().hull, 2);
        }
    }
    const Shape body = polygon({{W * 0.5f, H * 0.96f},
                                {W * 0.34f, H * 0.8f},
                                {W * 0.3f, H * 0.14f},
                                {W * 0.7f, H * 0.14f},
                                {W * 0.66f, H * 0.8f}});
    // The body goes over all four fans, hiding their inner sides.
    plate(c, body, pal().hull, 5);
    fill(c.canvas, box({W * 0.16f, H * 0.47f, W * 0.84f, H * 0.53f}, 2 * k), pal().hullAlt);
    fill(c.canvas, box({W * 0.47f, H * 0.16f, W * 0.53f, H * 0.7f}), pal().accent);
    const Vec2 canopy{W * 0.5f, H * 0.8f};
    fill(c.canvas, paint::ellipse(canopy, W * 0.07f, H * 0.08f),
         domed(canopy, W * 0.07f, H * 0.08f, pal().glass, 0.8f));
    lamp(c, {W * 0.5f, H * 0.2f}, W * 0.025f);
    weather(c.canvas, k, c.seed, 0.12f);
    rim(c.canvas, k);
}

// A pod (or a mine): a small armoured ball with a lens, lit in frame 1.
void paintFortressPod(Cell& c) {
    const float W = c.w(), k = c.k;
    const Vec2 ctr{W * 0.5f, c.h() * 0.5f};
    plate(c, circle(ctr, W * 0.4f), pal().hullAlt, 3);
    fill(c.canvas, paint::ring(ctr, W * 0.3f, 1.5f * k), pal().accent);
    // Frame 1 lights the lens warm and adds a glow. Any other frame leaves it dim glass.
    const Color light = c.frame == 1 ? Color::hex(0xffe0a0) : pal().glass.shaded(0.6f);
    fill(c.canvas, circle({ctr.x, ctr.y - W * 0.12f}, W * 0.12f), light);
    if (c.frame == 1)
        paint::glow(c.canvas, {ctr.x, ctr.y - W * 0.12f}, W * 0.3f, Color::hex(0xffa040), 2);
    rim(c.canvas, k);
}

// The lift: frame 0 its platform (a deck with a striped rim and the lift's mark), frame 1 the
// shaft it rises from, dark walls falling away to the clouds far below.
void paintLiftPlatform(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    if (c.frame == 1) {
        for (int i = 0; i < 8; ++i) {
            // Eight nested boxes, each inset 0.045W more than the last and shading from half-dark
            // metal toward kHole, so the walls seem to fall away. The innermost one (i = 7) spans
            // 0.335W to 0.665W.
            const float t = i / 8.0f, inset = W * 0.02f + W * 0.045f * i;
            fill(c.canvas, box({inset, inset, W - inset, H - inset}),
                 paint::mix(pal().metal.shaded(0.5f), kHole, t));
        }
        // A pale radial patch inside the last wall is the clouds seen down the shaft.
        fill(c.canvas, box({W * 0.38f, H * 0.38f, W * 0.62f, H * 0.62f}, 12 * k),
             paint::radialGradient({W * 0.5f, H * 0.5f}, W * 0.17f,
                                   {{0.0f, Color::hex(0xdfe8f4)}, {1.0f, Color::hex(0x4a5868)}}));
        for (float x : {0.1f, 0.9f})
            fill(c.canvas, box({W * x - 3 * k, H * 0.05f, W * x + 3 * k, H * 0.95f}), pal().metal);
        rim(c.canvas, k);
        return;
    }
    const Rect deck{W * 0.03f, H * 0.03f, W * 0.97f, H * 0.97f};
    plate(c, box(deck, 10 * k), pal().hull, 8);
    // Two striped bands, each 18k tall and 8k in from the deck's top and bottom edges.
    for (const Rect band :
         {Rect{deck.x0 + 8 * k, deck.y0 + 8 * k, deck.x1 - 8 * k, deck.y0 + 26 * k},
          Rect{deck.x0 + 8 * k, deck.y1 - 26 * k, deck.x1 - 8 * k, deck.y1 - 8 * k}})
        stripes(c, band, 22 * k);
    const Vec2 ctr{W * 0.5f, H * 0.5f};
    fill(c.canvas, paint::ring(ctr, W * 0.22f, 10 * k), pal().accent);
    // The two triangles point away from the centre, one up and one down, inside the accent ring.
    for (float side : {-1.0f, 1.0f})
        fill(c.canvas,
             polygon({{ctr.x - W * 0.08f, ctr.y + side * H * 0.04f},
                      {ctr.x + W * 0.08f, ctr.y + side * H * 0.04f},
                      {ctr.x, ctr.y + side * H * 0.14f}}),
             pal().accent);
    PlatePlan grid;
    grid.look = kLook, grid.panelsX = 2, grid.panelsY = 2, grid.corner = 6;
    // Four 2×2 plating squares, one near each corner of the deck.
    for (float sx : {0.18f, 0.7f})
        for (float sy : {0.18f, 0.7f})
            paintPlating(c, {W * sx, H * sy, W * (sx + 0.12f), H * (sy + 0.12f)}, grid);
    weather(c.canvas, k, c.seed, 0.1f);
}

// A door leaf of a shaft, hinged on its left edge, folding down through the frames: it
// narrows toward the hinge and darkens as it turns away from the light.
void paintShaftDoor(Cell& c) {
    const float W = c.w(), H = c.h(), k = c.k;
    const float angles[] = {0.0f, 0.7f, 1.2f, 1.48f};
    // Frames past 3 hold the last angle. The table ends at 1.48 rad, just short of a right angle.
    const float turn = angles[std::clamp(c.frame, 0, 3)];
    // The leaf's width is its projection, W·cos(turn): about 1, 0.76, 0.36 and 0.09 of W for
    // frames 0 to 3.
    const float width = W * std::cos(turn);
    // The leaf is at least 2k wide, so the last frame still leaves an edge to see.
    const Shape leaf = box({0, H * 0.01f, std::max(width, 2 * k), H * 0.99f}, 4 * k);
    // Shading falls in step with the angle, from 1.0 at frame 0 to 0.55 at frame 3.
    plate(c, leaf, pal().hull.shaded(1.0f - 0.45f * turn / 1.48f), 6);
    // Stripes and seams appear only while the leaf is wider than 0.2W, which means frames 0 to 2.
    if (width > W * 0.2f) {
        // The stripes run along the leaf's free edge, from 0.16W to 0.04W in from it.
        stripes(c, {width - W * 0.16f, H * 0.02f, width - W * 0.04f, H * 0.98f}, 20 * k);
        for (float y : {0.25f, 0.5f, 0.75f})
            fill(c.canvas, box({W * 0.06f, H * y - 2 * k, width - W * 0.2f, H * y + 2 * k}),
                 kShade);
    }
    // The hinge strip goes on last: 6k wide at x = 0, over the leaf's left edge.
    fill(c.canvas, box({0, H * 0.01f, 6 * k, H * 0.99f}), pal().metal);
}

}  // namespace enemies
