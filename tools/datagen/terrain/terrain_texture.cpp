/*
 * Computes the colour of each pixel of a map chip. A texel starts from its look's base colour,
 * scaled by noise that repeats every kChip pixels so neighbouring chips join without seams; then
 * look-specific patterns such as seams, grids, rivets and ripples are added on fixed pixel
 * periods. The chip painters then pass each texel through surfaceRim or bevelled, using the
 * pixel's distance to an open edge, to darken shores and edges or light the sides of wall tops.
 */
#include "terrain_texture.h"

#include <cmath>

#include "paint/geometry.h"
#include "paint/noise.h"

namespace terrain {

using chips::Look;
using paint::Color;

namespace {

// Scales each channel and clamps it to 0..1, so a factor above 1 brightens until a channel
// saturates.
Color tint(Color c, float k) {
    return Color::rgb(paint::clamp01(c.r * k), paint::clamp01(c.g * k), paint::clamp01(c.b * k));
}

// Base colour and how strongly the noise varies it.
struct Material {
    Look look;
    uint32_t rgb;
    float grain;
};

constexpr Material kMaterials[] = {
    {Look::Grass, 0x4d7a33, 0.35f},        {Look::Dirt, 0x7d5d3c, 0.3f},
    {Look::Concrete, 0x8e8d86, 0.15f},     {Look::Asphalt, 0x3d3f44, 0.18f},
    {Look::Sand, 0xc9b07a, 0.2f},          {Look::Field, 0x64702e, 0.25f},
    {Look::Water, 0x245f8f, 0.25f},        {Look::SteelPlate, 0x6b737e, 0.1f},
    {Look::RailBed, 0x6b625a, 0.45f},      {Look::DarkSoil, 0x4a3d31, 0.3f},
    {Look::Grating, 0x545a63, 0.1f},       {Look::Coolant, 0x2fb79c, 0.3f},
    {Look::HullDeck, 0x687286, 0.08f},     {Look::DarkDeck, 0x3b4252, 0.08f},
    {Look::DeckGrating, 0x4b5260, 0.08f},  {Look::EnergyPanel, 0x27366a, 0.1f},
    {Look::ConcreteWall, 0xa8a397, 0.12f}, {Look::RockWall, 0x7b6a58, 0.45f},
    {Look::BunkerWall, 0x6b7250, 0.15f},   {Look::SteelWall, 0x808998, 0.1f},
    {Look::PipeWall, 0x8a7a5e, 0.1f},      {Look::HullWall, 0xb0b9ca, 0.08f},
    {Look::AsteroidWall, 0x6e655b, 0.5f},  {Look::GirderWall, 0x5d6470, 0.1f},
};

// A look missing from the table falls back to the first entry, the grass colour.
const Material& material(Look look) {
    for (const Material& m : kMaterials)
        if (m.look == look) return m;
    return kMaterials[0];
}

// Maps sin onto 0..1.
float wave(float v) {
    return 0.5f + 0.5f * std::sin(v);
}

}  // namespace

// Octave i samples noise with 4·2^i cells across one period, at half the previous amplitude.
// Dividing by the total weight keeps the result in tiledNoise's range. With 3 octaves the cells
// are 4, 8 and 16, and the weight is 1 + 0.5 + 0.25 = 1.75. Because x·cells/period wraps at
// `cells`, the result repeats every `period` pixels.
float tiledFbm(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0, weight = 0, amp = 1;
    int cells = 4;
    for (int i = 0; i < octaves; ++i, cells *= 2, amp *= 0.5f) {
        sum += amp * paint::tiledNoise(x * cells / period, y * cells / period, cells, cells,
                                       seed + uint32_t(i) * 977u);
        weight += amp;
    }
    return sum / weight;
}

Color surfaceTexel(Look look, int x, int y, int frame) {
    const Material& m = material(look);
    // Seeding by look gives each look its own grain. Centring n on 0 makes the tint about 1 ±
    // grain/2: for grass (grain 0.35), that is 0.825 to 1.175.
    const float n = tiledFbm(float(x), float(y), kChip, 3, uint32_t(look) * 131u) - 0.5f;
    Color c = tint(Color::hex(m.rgb), 1.0f + m.grain * n);
    // These seams fall on the first pixel of each 32-pixel tile.
    const bool seamX = x % 32 == 0, seamY = y % 32 == 0;
    switch (look) {
        case Look::Grass:
            if (tiledFbm(float(x), float(y), kChip, 1, 77) > 0.62f) c = tint(c, 1.15f);
            break;
        case Look::Field:  // furrows along the map's x axis
            // Furrows repeat every 8 pixels along y, with the tint between 0.8 and 1.15.
            c = tint(c, 0.8f + 0.35f * wave(y * 2 * paint::kPi / 8));
            break;
        case Look::Water:
        case Look::Coolant: {
            const float ripple =
                tiledFbm(float(x + 8 * frame), float(y + 2 * frame), kChip, 2, uint32_t(look));
            c = tint(c, 0.8f + 0.45f * ripple);
            if (ripple > 0.7f)
                c = mix(c, Color::hex(0xd8f4ff), paint::clamp01((ripple - 0.7f) * 4));
            break;
        }
        case Look::SteelPlate:
        case Look::HullDeck:
        case Look::DarkDeck:
            // A dark seam plus a lit pixel just after it gives each plate a raised lip. HullDeck
            // also gets a dark line on every 16th column in the lower half, and all three looks
            // get rivets at 4 and 28 pixels in from the tile edge.
            if (seamX || seamY ||
                (look == Look::HullDeck && (x % 16 == 0 && y % 32 < 32 && y >= 16)))
                c = tint(c, 0.6f);
            else if (x % 32 == 1 || y % 32 == 1)
                c = tint(c, 1.2f);
            if ((x % 32 == 4 || x % 32 == 28) && (y % 32 == 4 || y % 32 == 28)) c = tint(c, 1.5f);
            break;
        case Look::Grating:
        case Look::DeckGrating:
            // Bars 2 pixels wide on an 8-pixel grid; the holes between them are darkened to 0.35.
            if (x % 8 >= 2 && y % 8 >= 2) c = tint(c, 0.35f);
            break;
        case Look::EnergyPanel:
            if (y % 16 == 8 || x % 32 == 16) c = mix(c, Color::hex(0x6ad8ff), 0.7f);
            if (seamX || seamY) c = tint(c, 0.5f);
            break;
        case Look::RailBed:
            if (tiledFbm(float(x), float(y), kChip, 1, 9) > 0.6f) c = tint(c, 0.8f);
            break;
        default:
            break;
    }
    return c;
}

// Water steps outward from the edge: a dark shore band below 2 pixels, a lighter band below 4,
// foam below 6. Grass shades from 0.8 at the edge to 0.9 at distance 2.
Color surfaceRim(Look look, Color base, float distance) {
    switch (look) {
        case Look::Water:
        case Look::Coolant:
            if (distance < 2) return Color::hex(look == Look::Water ? 0x8a7a58 : 0x5a626c);
            if (distance < 4) return Color::hex(look == Look::Water ? 0xb8a878 : 0x8a939e);
            if (distance < 6) return mix(base, Color::hex(0xf0f8ff), 0.6f);
            return base;
        case Look::Concrete:
        case Look::Asphalt:
            if (distance < 1) return Color::hex(0x2a2a2a);
            if (distance < 3) return Color::hex(0xc0beb4);
            return distance < 4 ? tint(base, 0.75f) : base;
        case Look::Grass:
        case Look::Field:
            return distance < 3 ? tint(base, 0.8f + 0.05f * distance) : base;
        default:
            return distance < 1 ? tint(base, 0.6f) : distance < 3 ? tint(base, 0.85f) : base;
    }
}

Color wallTexel(Look look, int x, int y) {
    const Material& m = material(look);
    const float n = tiledFbm(float(x), float(y), kChip, 3, uint32_t(look) * 313u) - 0.5f;
    Color c = tint(Color::hex(m.rgb), 1.0f + m.grain * n);
    switch (look) {
        case Look::ConcreteWall:
        case Look::BunkerWall:
            // Courses are 16 pixels high. The vertical joints fall at x % 32 == 0 on even courses
            // and at 16 on odd ones, so the bricks are staggered.
            if (y % 16 == 0 || (x % 32 == (y / 16 % 2) * 16)) c = tint(c, 0.75f);
            break;
        case Look::SteelWall:
        case Look::HullWall:
            if (x % 32 == 0 || y % 32 == 0) c = tint(c, 0.7f);
            if (x % 32 == 16 && y % 32 == 16) c = tint(c, 1.4f);
            break;
        case Look::PipeWall:  // pipes running along the map's x axis
            // sin over each 8-pixel row band gives 0..1, so the tint runs 0.55..1.25, shading each
            // pipe as rounded.
            c = tint(c, 0.55f + 0.7f * std::sin(float(y % 8) / 8 * paint::kPi));
            break;
        case Look::GirderWall: {
            const int u = x % 16, v = y % 16;
            // Keeps both diagonals and a 2-pixel frame of each 16-pixel cell; the rest is darkened
            // to 0.4, leaving the lattice.
            if (!(u == v || u == 15 - v || u < 2 || v < 2)) c = tint(c, 0.4f);
            break;
        }
        default:
            break;
    }
    return c;
}

// Pixels 5 or more from an open edge are unchanged, and the outermost pixel row is darkened to
// 0.35 as an outline. light is +0.5 for faces toward east (1, 0) or north (0, -1) and -0.5 for
// south or west. For an east edge at distance 2: 1 + 0.45·0.5·0.6 + 0.1 = 1.235.
Color bevelled(Color top, float distance, float nx, float ny) {
    constexpr float kBevel = 5;
    if (distance >= kBevel) return top;
    if (distance < 1) return tint(top, 0.35f);
    // Faces toward +x and -y catch the light.
    const float light = 0.5f * (nx - ny);
    return tint(top,
                1.0f + 0.45f * light * (1.0f - distance / kBevel) + (light < 0 ? -0.1f : 0.1f));
}

// The region from (x, y) to (x + size, y + size) must lie inside `picture`.
paint::Canvas cutChip(const paint::Canvas& picture, int x, int y, int size) {
    paint::Canvas chip(size, size);
    for (int v = 0; v < size; ++v)
        for (int u = 0; u < size; ++u)
            chip.at(u, v) = picture.at(x + u, y + v);
    return chip;
}

}  // namespace terrain
