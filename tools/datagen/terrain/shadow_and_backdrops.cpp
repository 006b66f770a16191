// Painters of the shadow chip sheet and of the parallax backdrop sheets (sets 6 and 7).
#include <cmath>

#include "paint/fill.h"
#include "paint/noise.h"
#include "paint/shape.h"
#include "registry.h"
#include "terrain_texture.h"

namespace {

using paint::Canvas;
using paint::Color;
using terrain::tiledFbm;

// Chip q darkens the quarters named by its bits (see the chip table); the shadow pass turns
// every painted pixel black, so only the shape matters.
void paintShadows(paint::Sheet& sheet) {
    sheet.eachCell([](Canvas& c, int index) {
        if (index < 1 || index > 15) return;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const int bit = 1 << ((x >= 16 ? 1 : 0) + (y >= 16 ? 2 : 0));
                if (index & bit) c.at(x, y) = Color::hex(0x101010);
            }
    });
}

// Cuts a seamless picture of `cols` x `rows` 64-pixel chips into the sheet, clear elsewhere.
template <typename Texel>
void paintPicture(paint::Sheet& sheet, int cols, int rows, Texel texel) {
    const int size = 64;
    Canvas picture(cols * size, rows * size);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = texel(x, y, picture.width(), picture.height());
    sheet.eachCell([&](Canvas& c, int index) {
        const int col = index % 16, row = index / 16;
        if (col < cols && row < rows) c = terrain::cutChip(picture, col * size, row * size, size);
    });
}

// Stars on a repeating grid of cells, one at most per cell, so the field wraps seamlessly.
float starAt(int x, int y, int cell, uint32_t seed, float density) {
    const int cx = x / cell, cy = y / cell;
    paint::Rng rng(uint64_t(cx) * 73856093u ^ uint64_t(cy) * 19349663u ^ seed);
    if (rng.uniform() > density) return 0;
    const float sx = cx * cell + 2 + rng.uniform() * (cell - 4),
                sy = cy * cell + 2 + rng.uniform() * (cell - 4);
    const float d = std::hypot(x + 0.5f - sx, y + 0.5f - sy);
    const float size = 0.6f + rng.uniform() * 1.2f;
    return paint::clamp01(1.2f - d / size);
}

const auto backdropPicture = [](int set, int layer) {
    for (const chips::BackdropPicture& p : chips::kBackdropPictures)
        if (p.set == set && p.layer == layer) return p;
    return chips::kBackdropPictures[0];
};

// Set 6, far layer: a sea of cloud seen from high above.
void paintCloudSea(paint::Sheet& sheet) {
    const auto p = backdropPicture(6, 0);
    paintPicture(sheet, p.cols, p.rows, [](int x, int y, int w, int h) {
        const float n = tiledFbm(float(x) * 256 / w, float(y) * 256 / h, 256, 5, 61);
        const Color deep = Color::hex(0x2a5a9a), cloud = Color::hex(0xdce8f4);
        return mix(deep, cloud, paint::clamp01((n - 0.38f) * 2.6f));
    });
}

// Set 6, near layer: drifting smoke, soft edges kept in the PNG.
void paintSmoke(paint::Sheet& sheet) {
    const auto p = backdropPicture(6, 1);
    paintPicture(sheet, p.cols, p.rows, [](int x, int y, int w, int h) {
        const float n = tiledFbm(float(x) * 256 / w, float(y) * 128 / h, 128, 4, 17);
        const float a = paint::clamp01((n - 0.55f) * 3.0f) * 0.8f;
        return a > 0.02f ? Color::hex(0xb8bcc4, a) : paint::transparent;
    });
}

// Set 7, far layer: deep space with a faint nebula and stars.
void paintStarField(paint::Sheet& sheet) {
    const auto p = backdropPicture(7, 0);
    paintPicture(sheet, p.cols, p.rows, [](int x, int y, int w, int h) {
        const float n = tiledFbm(float(x) * 256 / w, float(y) * 256 / h, 256, 5, 5);
        Color c =
            mix(Color::hex(0x04050c), Color::hex(0x2a1848), paint::clamp01((n - 0.45f) * 1.8f));
        c = mix(c, Color::hex(0x143a5a), paint::clamp01((0.4f - n) * 1.5f));
        const float s = starAt(x, y, 16, 3, 0.35f);
        return mix(c, Color::hex(0xf0f4ff), s);
    });
}

// Set 7, near layer: sparse bright stars over the colour key.
void paintStarDust(paint::Sheet& sheet) {
    const auto p = backdropPicture(7, 1);
    paintPicture(sheet, p.cols, p.rows, [](int x, int y, int, int) {
        // Stars only: the sheet keeps no alpha, so dust would be opaque blots scrolling past
        // the player fastest, easily taken for something to dodge.
        const float s = starAt(x, y, 48, 11, 0.3f);
        return s > 0.35f ? Color::hex(0xfff4dc) : paint::transparent;
    });
}

const datagen::PainterRegistration shadowSheet{
    {"data/map/shadow.bmp", paint::Storage::upright, paint::Output::cutout, &paintShadows}};
const datagen::PainterRegistration cloudSea{
    {"data/map/stage06/mapb.bmp", paint::Storage::upright, paint::Output::cutout, &paintCloudSea}};
const datagen::PainterRegistration smoke{
    {"data/map/stage06/smoke.png", paint::Storage::upright, paint::Output::cutout, &paintSmoke}};
const datagen::PainterRegistration starField{
    {"data/map/stage07/mapb.bmp", paint::Storage::upright, paint::Output::cutout, &paintStarField}};
const datagen::PainterRegistration starDust{
    {"data/map/stage07/mapb2.bmp", paint::Storage::upright, paint::Output::cutout, &paintStarDust}};

}  // namespace
