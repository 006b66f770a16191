// Painters of the background ("haikei") and terrain ("chikei") chip sheets of each chip set,
// laid out by the shared chip table so the map compiler's autotiler finds every tile.
#include <cmath>
#include <string>

#include "paint/fill.h"
#include "paint/shape.h"
#include "registry.h"
#include "terrain_texture.h"

namespace {

using chips::Look;
using paint::Canvas;
using paint::Color;
using namespace terrain;

// Distance to the nearest edge whose neighbour differs, and that edge's outward normal.
struct Edge {
    // 99 means no open edge: it is larger than the widest rim (6 pixels) and bevel (5 pixels), so
    // an enclosed pixel keeps its plain texel.
    float distance = 99;
    float nx = 0, ny = 0;
};

// Bits set in `mask` mark sides whose neighbour matches; every clear bit is an open side.
// Distances count from the box's first or last pixel row or column, so at x = x1 - 1 the east
// distance is 0. For mask 0, pixel (3, 10) in a 32-pixel chip gets north 10, east 28, south 21,
// west 3, so the result is west with normal (-1, 0).
Edge nearestOpenEdge(int mask, float x, float y, float x0 = 0, float y0 = 0, float x1 = kChip,
                     float y1 = kChip) {
    Edge e;
    auto consider = [&](bool open, float d, float nx, float ny) {
        // Strict < makes ties go to the side tested first: north, then east, south, west.
        if (open && d < e.distance) e = {d, nx, ny};
    };
    consider(!(mask & chips::kSameNorth), y - y0, 0, -1);
    consider(!(mask & chips::kSameEast), x1 - 1 - x, 1, 0);
    consider(!(mask & chips::kSameSouth), y1 - 1 - y, 0, 1);
    consider(!(mask & chips::kSameWest), x - x0, -1, 0);
    return e;
}

Canvas surfaceChip(Look look, int mask, int frame) {
    Canvas c(kChip, kChip);
    for (int y = 0; y < kChip; ++y)
        for (int x = 0; x < kChip; ++x) {
            const Color base = surfaceTexel(look, x, y, frame);
            c.at(x, y) = surfaceRim(look, base, nearestOpenEdge(mask, x, y).distance);
        }
    return c;
}

Canvas wallChip(Look look, int mask) {
    Canvas c(kChip, kChip);
    for (int y = 0; y < kChip; ++y)
        for (int x = 0; x < kChip; ++x) {
            const Edge e = nearestOpenEdge(mask, x, y);
            c.at(x, y) = bevelled(wallTexel(look, x, y), e.distance, e.nx, e.ny);
        }
    return c;
}

// A partial block: the quarters of its solid code, bevelled all round, clear elsewhere.
Canvas partialChip(Look look, int code) {
    // A bound moves to the middle line (16) when no solid quarter touches that side. With only the
    // upper-left quarter solid, the box is x and y from 0 to 16.
    const uint8_t q = chips::solidQuarters(code);
    const float x0 = (q & (chips::kQuarterUpperLeft | chips::kQuarterLowerLeft)) ? 0 : 16;
    const float x1 = (q & (chips::kQuarterUpperRight | chips::kQuarterLowerRight)) ? 32 : 16;
    const float y0 = (q & (chips::kQuarterUpperLeft | chips::kQuarterUpperRight)) ? 0 : 16;
    const float y1 = (q & (chips::kQuarterLowerLeft | chips::kQuarterLowerRight)) ? 32 : 16;
    Canvas c(kChip, kChip);
    for (int y = int(y0); y < int(y1); ++y)
        for (int x = int(x0); x < int(x1); ++x) {
            // Mask 0 leaves all four sides of the box open, so the bevel runs all the way round
            // the partial block. Pixels outside the box keep the canvas's initial contents.
            const Edge e = nearestOpenEdge(0, x, y, x0, y0, x1, y1);
            c.at(x, y) = bevelled(wallTexel(look, x, y), e.distance, e.nx, e.ny);
        }
    return c;
}

// Draws over a picture already filled with ground texture. Most sizes scale with the picture, so a
// decal that spans several chips scales with it. Looks without a case keep the plain ground.
void paintDecalDetail(Canvas& c, Look look) {
    using namespace paint;
    const float w = float(c.width()), h = float(c.height());
    const Vec2 mid{w / 2, h / 2};
    switch (look) {
        case Look::Crater:
        case Look::SmallCrater: {
            // For a one-chip (32-pixel) crater, r is about 13.4, and the shadow disc reaches about
            // 14.8.
            const float r = w * 0.42f;
            fill(c, circle(mid, r * 1.1f), Color::hex(0x2a2218, 0.35f));
            fill(c, circle(mid, r),
                 radialGradient(mid + Vec2{-r * 0.2f, r * 0.2f}, r,
                                {{0, Color::hex(0x1e1812)},
                                 {0.7f, Color::hex(0x4a3a2a)},
                                 {1, Color::hex(0x7a6448)}}));
            outline(c, circle(mid, r), 1.5f, Color::hex(0x9a8464, 0.8f));
            break;
        }
        case Look::Scorch:
            fill(c, circle(mid, w * 0.45f),
                 radialGradient(mid, w * 0.45f,
                                {{0, Color::hex(0x101010, 0.8f)}, {1, Color::hex(0x101010, 0)}}));
            break;
        case Look::Helipad:
            // A ring plus an H built from two uprights and a crossbar.
            fill(c, ring(mid, w * 0.4f, 3), Color::hex(0xe8e0a0));
            fill(c, box({w * 0.35f, h * 0.3f, w * 0.42f, h * 0.7f}), Color::hex(0xe8e0a0));
            fill(c, box({w * 0.58f, h * 0.3f, w * 0.65f, h * 0.7f}), Color::hex(0xe8e0a0));
            fill(c, box({w * 0.35f, h * 0.47f, w * 0.65f, h * 0.53f}), Color::hex(0xe8e0a0));
            break;
        case Look::Hatch:
            fill(c, box({5, 5, w - 5, h - 5}, 2),
                 bevelled(box({5, 5, w - 5, h - 5}, 2), Color::hex(0x5a6068), 2));
            fill(c, box({8, h / 2 - 1, w - 8, h / 2 + 1}), Color::hex(0x202428));
            break;
        case Look::LaneDash:  // a lane mark along the map's x axis
            fill(c, box({4, h / 2 - 1.5f, w - 4, h / 2 + 1.5f}), Color::hex(0xe0dcc8));
            break;
        case Look::RailTrack:  // sleepers across, two rails along the map's x axis
            // Four sleepers, each 4 pixels wide, at x 2..6, 10..14, 18..22 and 26..30.
            for (int i = 0; i < 4; ++i)
                fill(c, box({2.0f + 8 * i, 4, 6.0f + 8 * i, h - 4}), Color::hex(0x4a3826));
            fill(c, box({0, 9, w, 12}), Color::hex(0xb0b4bc));
            fill(c, box({0, 20, w, 23}), Color::hex(0xb0b4bc));
            break;
        default:
            break;
    }
}

// An animated terrain piece: a machinery block whose detail changes with `frame` 0..3.
Canvas animatedChip(Look look, int frame) {
    using namespace paint;
    Canvas c(kChip, kChip);
    for (int y = 0; y < kChip; ++y)
        for (int x = 0; x < kChip; ++x) {
            // Mask 0 gives every animated piece a steel block bevelled on all sides, whatever its
            // neighbours.
            const Edge e = nearestOpenEdge(0, x, y);
            c.at(x, y) = bevelled(wallTexel(Look::SteelWall, x, y), e.distance, e.nx, e.ny);
        }
    const Vec2 mid{16, 16};
    // Frame 0 is brightest and frame 2 dimmest, with frames 1 and 3 halfway, so the light rises
    // and falls evenly over the four-frame loop.
    const float pulse = frame == 0 ? 1.0f : frame == 2 ? 0.15f : 0.5f;
    switch (look) {
        case Look::Beacon:
            fill(c, circle(mid, 6), Color::hex(0x301010));
            glow(c, mid, 9, Color::hex(0xff4030) * pulse);
            break;
        case Look::WarningLight:
            for (int i = 0; i < 4; ++i)
                fill(c,
                     polygon({{float(i * 8), 4},
                              {float(i * 8 + 4), 4},
                              {float(i * 8 + 8), 10},
                              {float(i * 8 + 4), 10}}),
                     Color::hex(0xe0b020));
            fill(c, circle({16, 20}, 5), Color::hex(0x402a08));
            glow(c, {16, 20}, 8, Color::hex(0xffb020) * pulse);
            break;
        case Look::Radar: {
            fill(c, circle(mid, 11), Color::hex(0x283038));
            const float a = frame * kPi / 2;
            fill(c, capsule(mid - polar(9, a), mid + polar(9, a), 2.5f), Color::hex(0xd0d8e0));
            fill(c, circle(mid, 3), Color::hex(0x8090a0));
            break;
        }
        case Look::Fan: {
            fill(c, circle(mid, 12), Color::hex(0x14181c));
            for (int blade = 0; blade < 3; ++blade) {
                // Three blades 120° apart, turned 30° per frame. After frame 3 (90°), frame 0 at
                // 0° looks the same as 120°, so the loop keeps turning in even steps.
                const float a = frame * kPi / 6 + blade * 2 * kPi / 3;
                fill(c, capsule(mid, mid + polar(10, a), 3), Color::hex(0x8a949e));
            }
            fill(c, circle(mid, 3), Color::hex(0x5a6068));
            break;
        }
        default:
            break;
    }
    return c;
}

// Decals on terrain are four animation frames, placed 4 chips apart (firstChip, +4, +8, +12). Any
// other decal is painted as one picture and cut into d.w × d.h chips.
void placeDecal(paint::Sheet& sheet, const chips::DecalSlot& d) {
    const int w = d.w * kChip, h = d.h * kChip;
    if (d.onTerrain) {
        for (int frame = 0; frame < 4; ++frame)
            sheet.place(d.firstChip + 4 * frame, animatedChip(d.look, frame));
        return;
    }
    Canvas picture(w, h);
    const Look ground = d.ground;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.at(x, y) = surfaceTexel(ground, x % kChip, y % kChip, 0);
    // The detail is painted once over the whole picture, so it can cross chip borders.
    paintDecalDetail(picture, d.look);
    // Chips go row by row, one sheet row apart. A 2 × 2 decal at chip c fills c, c + 1, c +
    // kSheetColumns and c + kSheetColumns + 1.
    for (int y = 0; y < d.h; ++y)
        for (int x = 0; x < d.w; ++x)
            sheet.place(d.firstChip + y * chips::kSheetColumns + x,
                        cutChip(picture, x * kChip, y * kChip, kChip));
}

// "data/map/stage06/haikei.bmp" is cut after the 14 characters of "data/map/stage", giving "06",
// which stoi reads as set 6.
const chips::ChipSet& setOfPath(const std::string& path) {
    // "data/map/stageNN/..." names the chip set by its folder number.
    const int number = std::stoi(path.substr(std::string("data/map/stage").size(), 2));
    return *chips::findChipSet(number);
}

void paintBackground(paint::Sheet& sheet) {
    const chips::ChipSet& set = setOfPath(sheet.path);
    // Each surface gets one chip per neighbour mask, 0..15. Animated surfaces also get frames 1..3
    // at 4-chip steps after the frame-0 chip.
    for (int i = 0; i < set.surfaceCount; ++i) {
        const chips::SurfaceSlot& s = set.surfaces[i];
        for (int mask = 0; mask < 16; ++mask)
            for (int frame = 0; frame < (s.animated ? 4 : 1); ++frame)
                sheet.place(chips::surfaceChip(s, mask) + 4 * frame,
                            surfaceChip(s.look, mask, frame));
    }
    // Only decals not on terrain belong on this sheet; paintTerrain places the rest on the terrain
    // sheet.
    for (int i = 0; i < set.decalCount; ++i)
        if (!set.decals[i].onTerrain) placeDecal(sheet, set.decals[i]);
}

void paintTerrain(paint::Sheet& sheet) {
    const chips::ChipSet& set = setOfPath(sheet.path);
    // Each wall style gets 16 neighbour-mask chips and 8 partial-block shapes taken from
    // kPartialShapes.
    for (int i = 0; i < set.wallCount; ++i) {
        const chips::WallSlot& w = set.walls[i];
        for (int mask = 0; mask < 16; ++mask)
            sheet.place(chips::wallMaskChip(w, mask), wallChip(w.look, mask));
        for (int s = 0; s < 8; ++s)
            sheet.place(chips::wallShapeChip(w, s), partialChip(w.look, chips::kPartialShapes[s]));
    }
    for (int i = 0; i < set.decalCount; ++i)
        if (set.decals[i].onTerrain) placeDecal(sheet, set.decals[i]);
}

// The '*' lets one registration serve every stage folder; setOfPath reads the set number back from
// the sheet's path.
const datagen::PainterRegistration backgroundSheets{{"data/map/stage*/haikei.bmp",
                                                     paint::Storage::upright, paint::Output::cutout,
                                                     &paintBackground}};
const datagen::PainterRegistration terrainSheets{
    {"data/map/stage*/chikei.bmp", paint::Storage::upright, paint::Output::cutout, &paintTerrain}};

}  // namespace
