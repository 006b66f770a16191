// The player's fighter: bank frames, landing frames, life icon, exhaust flames and pods.
#include <cmath>

#include "common/fighter.h"
#include "paint/noise.h"
#include "paint/style.h"
#include "registry.h"

namespace {

using namespace paint;
using namespace paint::style;

constexpr int kSuper = 3;  // painted at 3x, then reduced, for crisp panel detail

// The fighter upright (nose up) in a 64 x 96 cell at 1x units, centred on (32, 48).
// `bank` -1..1 rolls it (negative: toward the player's left); `shrink` scales it about the
// centre (landing: it sinks toward the deck); `fold` 0..1 sweeps the wings back.
void paintFighter(Canvas& hi, float bank, float shrink, float fold, int scale = kSuper) {
    const float k = float(scale);
    const float squeeze = 1.0f - 0.55f * std::pow(std::abs(bank), 1.2f);
    // The fin and canopy sit above the wing plane: rolled, they slide toward the high side.
    const float lift = -bank * 3.5f;
    auto P = [&](float x, float y, float height = 0) {
        const float sx = 32 + ((x - 32) * squeeze + height * lift) * shrink;
        const float sy = 48 + (y - 48) * shrink;
        return Vec2{sx * k, sy * k};
    };
    auto mirrored = [&](std::initializer_list<Vec2> left, float height = 0) {
        std::vector<Vec2> pts;
        for (Vec2 v : left)
            pts.push_back(P(v.x, v.y, height));
        for (auto it = std::rbegin(left); it != std::rend(left); ++it)
            pts.push_back(P(64 - it->x, it->y, height));
        return polygon(pts);
    };
    const float sweep = fold * 10;
    const Shape wings = mirrored({{26, 32},
                                  {4 + fold * 12, 53 + sweep},
                                  {2 + fold * 13, 61 + sweep},
                                  {14 + fold * 8, 65 + sweep * 0.6f},
                                  {26, 61}});
    const Shape canards = mirrored({{28, 23}, {19, 30}, {19, 33}, {28, 31}});
    const Shape tails = mirrored({{26, 61}, {17, 73}, {18, 77}, {27, 72}});
    const Shape fuselage =
        mirrored({{32, 5}, {29.5f, 13}, {27.5f, 26}, {27, 40}, {26.5f, 62}, {28, 71}}, 0.3f);
    const Shape nacelles = unite(capsule(P(25.5f, 42), P(25.5f, 67), 3.6f * k * shrink),
                                 capsule(P(38.5f, 42), P(38.5f, 67), 3.6f * k * shrink));
    const float bevel = 2.2f * k * shrink;

    // Side lit by the roll: the wing turned toward the upper-left light brightens.
    auto rolled = [&](Color base) {
        return Shader([=](Vec2 p, float) {
            const float side = (p.x / k - 32) / 32;  // -1 left .. 1 right
            return base.shaded(1.0f - 0.35f * bank * side - 0.1f * std::abs(bank));
        });
    };
    auto plate = [&](const Shape& s, Color base) {
        outline(hi, s, 1.3f * k, kOutline);
        Canvas layer(hi.width(), hi.height());
        fill(layer, s, bevelled(s, base, bevel));
        fill(hi, s, [&](Vec2 p, float d) {
            const Color c = layer.at(int(p.x), int(p.y));
            return c.a > 0 ? rolled(c)(p, d).withAlpha(1.0f) : c;
        });
    };
    plate(unite(wings, tails), kPlayerHull.shaded(0.92f));
    // Leading-edge trim and wing-tip markings in the livery blue.
    const Shape trim = intersect(wings, mirrored({{26, 32}, {4, 53}, {8, 55}, {26, 37}}));
    fill(hi, trim, bevelled(trim, kPlayerTrim, bevel * 0.6f));
    innerLine(hi, wings, 4.5f * k * shrink, 0.7f * k, kPanelLine);
    // Wing-root cannons.
    for (float side : {-1.0f, 1.0f})
        plate(box({P(32 + side * 11 - 1.1f, 0).x, P(0, 29).y, P(32 + side * 11 + 1.1f, 0).x,
                   P(0, 44).y},
                  0.8f * k),
              kGunmetal);
    plate(canards, kPlayerTrim);
    plate(nacelles, kGunmetal.shaded(1.2f));
    plate(fuselage, kPlayerHull);
    // Dark nose cone, dorsal spine stripe and the intake shadows.
    const Shape nose = intersect(fuselage, box({0, 0, 64.0f * k, P(0, 15).y}));
    fill(hi, nose, bevelled(fuselage, Color::hex(0x3a4250), bevel));
    fill(hi, capsule(P(32, 36, 0.3f), P(32, 60, 0.3f), 1.1f * k * shrink),
         kPlayerTrim.shaded(0.9f));
    for (float side : {-1.0f, 1.0f}) {
        fill(hi, capsule(P(32 + side * 5.2f, 33), P(32 + side * 5.6f, 38), 0.9f * k * shrink),
             Color::hex(0x10141c));
        fill(hi,
             box({P(32 + side * 6.5f - 1.6f, 66).x, P(0, 66).y, P(32 + side * 6.5f + 1.6f, 66).x,
                  P(0, 70.5f).y},
                 1.0f * k),
             Color::hex(0x202530));
        // Nozzle heat.
        glow(hi, P(32 + side * 6.5f, 69.5f), 2.6f * k * shrink, Color::hex(0x7fd8ff, 0.9f));
    }
    // Canopy: a glassy dome with a bright glint toward the light.
    const Vec2 cc = P(32, 22, 1.0f);
    const Shape canopy = ellipse(cc, 3.0f * k * shrink * squeeze, 6.8f * k * shrink);
    outline(hi, canopy, 0.9f * k, kOutline);
    fill(hi, canopy, domed(cc, 3.0f * k * shrink * squeeze, 6.8f * k * shrink, kCanopy, 0.9f));
    // Wing-tip lights: port red, starboard green.
    glow(hi, P(3.5f + fold * 12.5f, 59 + sweep), 2.2f * k, Color::hex(0xff4040));
    glow(hi, P(60.5f - fold * 12.5f, 59 + sweep), 2.2f * k, Color::hex(0x40ff70));
}

void paintShipFrames(Sheet& sheet) {
    sheet.eachCell([&](Canvas& c, int i) {
        Canvas hi(c.width() * kSuper, c.height() * kSuper);
        paintFighter(hi, (i - 4) / 4.0f, 1.0f, 0.0f);
        c = downsampled(hi, kSuper);
    });
}

// Landing: the ship settles onto the carrier deck, wings sweeping back, growing smaller.
void paintLandingFrames(Sheet& sheet) {
    sheet.eachCell([&](Canvas& c, int i) {
        Canvas hi(c.width() * kSuper, c.height() * kSuper);
        paintFighter(hi, 0, 1.0f - 0.06f * (i + 1), (i + 1) / 5.0f);
        c = downsampled(hi, kSuper);
    });
}

void paintLifeIcon(Sheet& sheet) {
    sheet.eachCell([&](Canvas& c, int) {
        Canvas big(64 * kSuper, 96 * kSuper);
        paintFighter(big, 0, 1.0f, 0.0f);
        // Fit the 72-pixel fighter into the 16-pixel icon.
        Canvas icon(c.width() * 8, c.height() * 8);
        drawCanvasTransformed(icon, big, icon.width() * 0.5f, icon.height() * 0.5f + 2,
                              icon.height() / (78.0f * kSuper), 0);
        c = downsampled(icon, 8);
    });
}

// Exhaust flames: 12 lengths, the nozzle near the top of the cell.
void paintJets(Sheet& sheet) {
    Rng rng(seedFrom(sheet.path));
    sheet.eachCell([&](Canvas& c, int i) {
        const float cx = c.width() * 0.5f, top = 33.0f;
        const float len = 9 + i * 3.6f + rng.range(-1.0f, 1.0f);
        const float w = 3.2f + i * 0.12f;
        const uint32_t seed = uint32_t(rng.next());
        const Shape plume = polygon({{cx - w, top},
                                     {cx + w, top},
                                     {cx + w * 0.55f, top + len * 0.5f},
                                     {cx, top + len},
                                     {cx - w * 0.55f, top + len * 0.5f}});
        fill(
            c, grown(plume, 1.5f),
            [&](Vec2 p, float d) {
                const float t = (p.y - top) / len;
                const float flicker = 0.75f + 0.5f * valueNoise(p.x * 0.3f, p.y * 0.25f, seed);
                const float edge = clamp01(-d / (w + 1.5f));
                const Color col = mix(Color::hex(0x3a6cff), Color::hex(0x9fe8ff), edge);
                return col * (flicker * (1 - t * 0.8f));
            },
            Blend::add);
        fill(
            c, capsule({cx, top}, {cx, top + len * 0.45f}, w * 0.45f),
            [&](Vec2 p, float) { return Color::hex(0xffffff) * (1 - (p.y - top) / len); },
            Blend::add);
        hotLight(c, {cx, top + 1}, w * 2.2f, Color::hex(0x5aa8ff, 0.7f));
    });
}

// Weapon pods: a small armed drone with a glowing core in its weapon's colour; the four
// frames turn its ring of lights. Drawn turned by the game, so stored upright; this is the
// left pod (the right one is its mirror image).
void paintPod(Sheet& sheet, Color energy) {
    sheet.eachCell([&](Canvas& c, int frame) {
        Canvas hi(c.width() * kSuper, c.height() * kSuper);
        const float k = kSuper;
        const Vec2 ctr{16 * k, 16 * k};
        const Shape fin =
            polygon({{12 * k, 10 * k}, {3 * k, 20 * k}, {4 * k, 25 * k}, {12 * k, 20 * k}});
        const Shape body = unite(ellipse(ctr, 8.5f * k, 10.5f * k),
                                 box({13.5f * k, 2 * k, 18.5f * k, 12 * k}, 1.5f * k));
        hullPlate(hi, fin, kPlayerTrim, 1.5f * k, 1.2f * k, false);
        hullPlate(hi, body, kPlayerHull.shaded(0.9f), 2.5f * k, 1.2f * k, false);
        fill(hi, box({14.6f * k, 0.5f * k, 17.4f * k, 5 * k}, 0.6f * k), kGunmetal.shaded(0.7f));
        const Shape core = circle(ctr, 5.2f * k);
        outline(hi, core, 0.8f * k, kOutline);
        fill(hi, core, domed(ctr, 5.2f * k, 5.2f * k, energy, 0.8f));
        for (int j = 0; j < 4; ++j) {
            const float a = (frame * 0.25f + j * 0.5f) * kPi * 0.5f + 0.4f;
            const bool lit = j == frame;
            glow(hi, ctr + polar(7.4f * k, a), (lit ? 2.6f : 1.6f) * k,
                 lit ? Color::hex(0xffffff) : energy.withAlpha(0.8f));
        }
        glow(hi, ctr, 4.0f * k, energy.withAlpha(0.6f));
        c = downsampled(hi, kSuper);
    });
}

void paintRedPod(Sheet& s) {
    paintPod(s, kWeaponRed);
}
void paintGreenPod(Sheet& s) {
    paintPod(s, kWeaponGreen);
}
void paintBluePod(Sheet& s) {
    paintPod(s, kWeaponBlue);
}

}  // namespace

paint::Canvas common::fighterPicture(int superSample, float bank) {
    Canvas hi(64 * superSample, 96 * superSample);
    paintFighter(hi, bank, 1.0f, 0.0f, superSample);
    return hi;
}

namespace {

const datagen::PainterRegistration registrations[] = {
    datagen::PainterRegistration{
        {"data/jiki/jiki.BMP", Storage::turned, Output::cutout, &paintShipFrames}},
    datagen::PainterRegistration{
        {"data/jiki/jiki2.BMP", Storage::turned, Output::cutout, &paintLandingFrames}},
    datagen::PainterRegistration{
        {"data/jiki/zanki.bmp", Storage::turned, Output::cutout, &paintLifeIcon}},
    datagen::PainterRegistration{
        {"data/jiki/jiki_jet.bmp", Storage::turned, Output::light, &paintJets}},
    datagen::PainterRegistration{
        {"data/jiki/jikiop1.bmp", Storage::upright, Output::cutout, &paintRedPod}},
    datagen::PainterRegistration{
        {"data/jiki/jikiop2.bmp", Storage::upright, Output::cutout, &paintGreenPod}},
    datagen::PainterRegistration{
        {"data/jiki/jikiop3.bmp", Storage::upright, Output::cutout, &paintBluePod}},
};

}  // namespace
