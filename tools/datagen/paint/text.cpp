/*
 * Renders text with SDL_ttf into coverage masks and paints them. textMask turns the rendered
 * glyphs' alpha into a premultiplied white canvas, dilated grows a mask into an outline mask, and
 * fillMask shades any mask through a Shader onto a canvas. labelText chains these: it centres the
 * text on a point, draws the dilated outline first, then draws the gradient-filled glyphs over it.
 * Fonts are opened once per face and size and then reused from a cache.
 */
#include "paint/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace paint {

namespace {

// FreeType is not thread-safe: every font call goes through this lock.
std::mutex fontLock;

// Callers must hold fontLock, because the cache is shared between them. A failed init or a font
// that cannot be opened ends the process.
TTF_Font* font(Face face, int size) {
    static std::map<std::pair<int, int>, TTF_Font*> cache;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "datagen: TTF_Init failed: %s\n", TTF_GetError());
        std::exit(1);
    }
    // operator[] inserts a null slot the first time a key is used, and the check below fills it.
    auto& slot = cache[{int(face), size}];
    if (!slot) {
        const char* path =
            face == Face::monoBold ? KORVANTH_FONT_MONO_BOLD : KORVANTH_FONT_SANS_BOLD;
        slot = TTF_OpenFont(path, size);
        if (!slot) {
            std::fprintf(stderr, "datagen: cannot open font %s: %s\n", path, TTF_GetError());
            std::exit(1);
        }
    }
    return slot;
}

}  // namespace

Canvas textMask(std::string_view text, int pointSize, Face face) {
    std::lock_guard<std::mutex> hold(fontLock);
    const std::string s(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(
        font(face, pointSize), s.empty() ? " " : s.c_str(), SDL_Color{255, 255, 255, 255});
    // If rendering fails, the result is a 1×1 canvas instead of a stop.
    if (!rendered) return Canvas(1, 1);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    Canvas out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            // Only the alpha is kept, stored as premultiplied white, so later steps read coverage
            // from .a.
            out.at(x, y) = Color{a, a, a, a};
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

FontMetrics fontMetrics(int pointSize, Face face) {
    std::lock_guard<std::mutex> hold(fontLock);
    TTF_Font* f = font(face, pointSize);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // Measures the capital H; its maxy is the height of flat capitals above the baseline.
    TTF_GlyphMetrics(f, 'H', &minx, &maxx, &miny, &maxy, &advance);
    return {TTF_FontAscent(f), maxy};
}

Canvas dilated(const Canvas& mask, float radius) {
    const int r = int(std::ceil(radius));
    // The output has r spare pixels on every side so the grown outline is not clipped. labelText
    // relies on this margin when it offsets the outline.
    Canvas out(mask.width() + 2 * r, mask.height() + 2 * r);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float best = 0;
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i) {
                    const int sx = x - r + i, sy = y - r + j;
                    if (!mask.contains(sx, sy)) continue;
                    // Soft pen edge keeps the outline anti-aliased.
                    const float pen = clamp01(radius + 0.5f - std::sqrt(float(i * i + j * j)));
                    best = std::max(best, mask.at(sx, sy).a * pen);
                }
            out.at(x, y) = Color{best, best, best, best};
        }
    return out;
}

void fillMask(Canvas& dst, const Canvas& mask, int x, int y, const Shader& shader, Blend blend) {
    for (int my = 0; my < mask.height(); ++my)
        for (int mx = 0; mx < mask.width(); ++mx) {
            const float a = mask.at(mx, my).a;
            if (a <= 0) continue;
            const Vec2 p{x + mx + 0.5f, y + my + 0.5f};
            // The distance passed is -1, so shaders see every mask pixel as inside. Mask alpha
            // then scales the colour to the pixel's coverage.
            const Color c = shader(p, -1) * a;
            if (blend == Blend::add)
                dst.blendAdd(x + mx, y + my, c);
            else
                dst.blendOver(x + mx, y + my, c);
        }
}

void labelText(Canvas& dst, std::string_view text, int pointSize, float cx, float cy,
               const Ramp& gradient, Color outlineColor, float outlineWidth, Face face) {
    const Canvas mask = textMask(text, pointSize, face);
    const Canvas edge = dilated(mask, outlineWidth);
    const int x = int(std::lround(cx - mask.width() * 0.5f));
    const int y = int(std::lround(cy - mask.height() * 0.5f));
    // r is recovered from the size difference, which matches the ceil rounding inside dilated.
    const int r = (edge.width() - mask.width()) / 2;
    fillMask(dst, edge, x - r, y - r, solid(outlineColor));
    const float top = float(y), h = float(mask.height());
    // The gradient spans the mask's full height, running from 0 at its top row to 1 at its bottom.
    fillMask(dst, mask, x, y, [&](Vec2 p, float) { return gradient.at((p.y - top) / h); });
}

}  // namespace paint
