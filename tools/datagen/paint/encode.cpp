/*
 * Turns a sheet's premultiplied float canvas into file bytes. Each pixel becomes 8-bit straight
 * RGBA in an SDL surface, and the surface is saved as PNG or BMP into a fixed-size memory buffer.
 * The path's extension picks the format and also decides whether soft alpha is kept, because
 * encodeSheet passes isPngPath's answer to storedPixel as keepAlpha. On failure the message goes
 * to stderr and the result is an empty vector.
 */
#include "paint/encode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdio>

namespace paint {

namespace {

// Clamps to 0..1 and rounds to 0..255. For example 0.5 gives 127.5, which lround takes to 128.
uint8_t byte(float v) {
    return uint8_t(std::lround(clamp01(v) * 255.0f));
}

// One stored pixel as 8-bit straight RGBA; magenta marks transparency.
void storedPixel(const Color& c, Output output, bool keepAlpha, uint8_t out[4]) {
    // Light pictures keep their premultiplied colour, which is colour already laid on black, and
    // every kept pixel is fully opaque. A pixel counts as empty when even its brightest channel
    // would round to 0.
    if (output == Output::light) {
        const float peak = std::max({c.r, c.g, c.b});
        if (peak < 0.5f / 255.0f) {
            out[0] = 255, out[1] = 0, out[2] = 255, out[3] = 0;
            return;
        }
        out[0] = byte(c.r), out[1] = byte(c.g), out[2] = byte(c.b), out[3] = 255;
        // A black-filled light pixel that rounds to magenta would vanish: nudge it.
        if (out[0] == 255 && out[1] == 0 && out[2] == 255) out[1] = 1;
        return;
    }
    // PNG keeps any pixel whose alpha rounds to at least 1. BMP has no alpha, so it keeps only
    // pixels at least half covered, which gives hard edges.
    const bool visible = keepAlpha ? c.a >= 0.5f / 255.0f : c.a >= 0.5f;
    if (!visible) {
        out[0] = 255, out[1] = 0, out[2] = 255, out[3] = 0;
        return;
    }
    // Dividing by alpha undoes premultiplication. Alpha is at least 0.5/255 here, so the division
    // never sees zero.
    out[0] = byte(c.r / c.a), out[1] = byte(c.g / c.a), out[2] = byte(c.b / c.a);
    out[3] = keepAlpha ? byte(c.a) : 255;
    if (out[0] == 255 && out[1] == 0 && out[2] == 255) out[1] = 1;
}

}  // namespace

bool isPngPath(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& ch : ext)
        ch = char(std::tolower(uint8_t(ch)));
    return ext == ".png";
}

std::vector<uint8_t> encodeSheet(const Sheet& sheet) {
    const bool png = isPngPath(sheet.path);
    const Canvas& c = sheet.pixels;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, c.width(), c.height(), 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < c.height(); ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < c.width(); ++x)
            storedPixel(c.at(x, y), sheet.output, png, row + 4 * x);
    }
    // BMP files are written as plain 24-bit pictures keyed on magenta.
    SDL_Surface* toSave = png ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);
    // The buffer holds 5 bytes per pixel plus 1 MiB for headers; for example 64×64 gives 20480 +
    // 1048576 bytes. The memory stream writes only into this block, and SDL_RWtell then reports
    // how much was used.
    const size_t capacity = size_t(c.width()) * c.height() * 5 + (1 << 20);
    std::vector<uint8_t> bytes(capacity);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), int(capacity));
    const int rc = png ? IMG_SavePNG_RW(toSave, rw, 0) : SDL_SaveBMP_RW(toSave, rw, 0);
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    // The BMP conversion made a second surface, which has to be freed as well as the original.
    if (toSave != s) SDL_FreeSurface(toSave);
    SDL_FreeSurface(s);
    if (rc != 0 || size <= 0) {
        std::fprintf(stderr, "datagen: encoding %s failed: %s\n", sheet.path.c_str(),
                     SDL_GetError());
        return {};
    }
    // Shrinks the buffer to the bytes the encoder actually wrote.
    bytes.resize(size_t(size));
    return bytes;
}

}  // namespace paint
