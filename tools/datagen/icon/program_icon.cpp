// The program icon: the player's fighter climbing out of a night-blue badge on its engine
// light, with a few streaks of sky rushing past. Drawn on a 256-unit design square and painted
// anew for each size (at four times the size, then reduced), so small icons stay crisp.
#include "icon/program_icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/fighter.h"
#include "paint/fill.h"
#include "paint/style.h"

namespace {

using namespace paint;

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kSuper = 4;

Canvas paintIcon(int size) {
    Canvas hi(size * kSuper, size * kSuper);
    const float u = hi.width() / 256.0f;  // one design unit in pixels
    const auto at = [u](float x, float y) { return Vec2{x * u, y * u}; };

    const Shape badge = box({10 * u, 10 * u, 246 * u, 246 * u}, 52 * u);
    fill(hi, badge,
         linearGradient(at(128, 10), at(128, 246),
                        {{0.0f, Color::hex(0x1d4a8c)},
                         {0.55f, Color::hex(0x0c1d3c)},
                         {1.0f, Color::hex(0x05080f)}}));
    // Streaks of sky rushing past: the game scrolls upward under the ship.
    constexpr float kStreaks[][3] = {
        {44, 40, 110}, {70, 150, 220}, {196, 30, 96}, {214, 130, 210}, {120, 196, 236}};
    for (const auto& s : kStreaks) {
        const Vec2 top = at(s[0], s[1]), bottom = at(s[0], s[2]);
        fill(hi, intersect(capsule(top, bottom, 3.0f * u), badge),
             linearGradient(
                 top, bottom,
                 {{0.0f, Color::hex(0x9fd8ff, 0.0f)}, {1.0f, Color::hex(0x9fd8ff, 0.5f)}}),
             Blend::add);
    }
    style::hotLight(hi, at(128, 198), 44 * u, Color::hex(0x5aa8ff));
    const Canvas fighter = common::fighterPicture(kSuper * 2);
    // The fighter's 96-unit cell spans most of the badge's height.
    const float scale = 200.0f * u / float(fighter.height());
    drawCanvasTransformed(hi, fighter, 128 * u, 124 * u, scale, 0.0f);
    outline(hi, badge, 5 * u, style::kOutline);
    innerLine(hi, badge, 5 * u, 2.5f * u, Color::hex(0x8fc4ff, 0.55f));
    return downsampled(hi, kSuper);
}

// A PNG with straight colour and real alpha (icon themes scale with it).
bool writePng(const Canvas& c, const std::filesystem::path& file) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, c.width(), c.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    for (int y = 0; y < c.height(); ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < c.width(); ++x) {
            const Color p = c.at(x, y);
            const float a = clamp01(p.a);
            const float k = a > 0 ? 1.0f / a : 0.0f;
            const float channels[] = {p.r * k, p.g * k, p.b * k, a};
            for (int i = 0; i < 4; ++i)
                row[4 * x + i] = uint8_t(std::lround(clamp01(channels[i]) * 255.0f));
        }
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const bool saved = !error && IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!saved) std::fprintf(stderr, "datagen: cannot write %s\n", file.c_str());
    return saved;
}

}  // namespace

bool datagen::writeProgramIcons(const std::string& dir) {
    bool allWritten = true;
    for (int size : kSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        allWritten &= writePng(paintIcon(size), std::filesystem::path(dir) / "hicolor" / folder /
                                                    "apps" / "korvanth.png");
    }
    return allWritten;
}
