// Loading BMP and PNG images (whole or cut into cells) with the transparent colour applied.
#include <SDL_image.h>

#include "platform/game_folders.h"
#include "platform/image_header.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

// Decodes a BMP or PNG file whose header declares a size the game can use; anything else is
// refused before a single pixel is decoded.
SDL_Surface* decodeImageFile(const char* path) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (file == nullptr) return nullptr;
    uint8_t bytes[kImageHeaderBytes] = {};
    const size_t got = SDL_RWread(file, bytes, 1, sizeof bytes);
    const ImageHeader header = readImageHeader(bytes, got);
    const bool fits = header.width <= kLargestImageSide && header.height <= kLargestImageSide;
    if (header.kind == ImageFileKind::kUnknown || !fits || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(file);
        return nullptr;
    }
    // The decoder is the one the header named, so no other reader gets to guess at the file.
    return IMG_LoadTyped_RW(file, 1, header.kind == ImageFileKind::kPng ? "PNG" : "BMP");
}

// Loads the file as 32-bit ARGB; pixels of the transparent colour become fully clear.
SDL_Surface* loadArgbSurface(const char* path) {
    char file[kMaxFilePath];
    if (!gameFilePath(path, file, sizeof file)) return nullptr;
    SDL_Surface* loaded = decodeImageFile(file);
    if (loaded == nullptr) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr || !platform.colourKeyOn) return argb;
    const uint32_t key = (uint32_t(platform.colourKey[0]) << 16) |
                         (uint32_t(platform.colourKey[1]) << 8) | platform.colourKey[2];
    for (int y = 0; y < argb->h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] & 0xFFFFFF) == key) row[x] = 0;
        }
    }
    return argb;
}

// A static texture of the surface in the texture table; -1 on failure.
int textureFromSurface(SDL_Surface* surface) {
    if (platform.renderer == nullptr) return -1;
    SDL_Texture* texture = makeTexture(SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (texture == nullptr) return -1;
    SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
    const int slot = addTexture(texture, surface->w, surface->h, false);
    if (slot < 0) SDL_DestroyTexture(texture);
    return slot;
}

// A new image handle showing `cell` of the texture; -1 when the table is full.
int makeImageHandle(int textureSlot, const SDL_Rect& cell) {
    const int handle = allocateHandle(HandleKind::kImage);
    if (handle < 0) return -1;
    HandleEntry* entry = findHandle(handle, HandleKind::kImage);
    entry->textureSlot = textureSlot;
    entry->cell = cell;
    textureTable[textureSlot].users += 1;
    return handle;
}

}  // namespace

int setTransparentColor(int r, int g, int b) {
    platform.colourKeyOn = true;
    platform.colourKey[0] = uint8_t(r);
    platform.colourKey[1] = uint8_t(g);
    platform.colourKey[2] = uint8_t(b);
    return 0;
}

int loadImage(const char* path) {
    if (rehearsing()) return -1;
    SDL_Surface* surface = loadArgbSurface(path);
    if (surface == nullptr) return -1;
    const int textureSlot = textureFromSurface(surface);
    const SDL_Rect whole = {0, 0, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (textureSlot < 0) return -1;
    // Held while the handle is made, so that a full table frees the texture again.
    textureTable[textureSlot].users = 1;
    const int handle = makeImageHandle(textureSlot, whole);
    dropTextureUser(textureSlot);
    return handle;
}

int loadDividedImage(const char* path, int count, int cols, int rows, int cellW, int cellH,
                     int* out) {
    if (out == nullptr || count <= 0) return -1;
    for (int i = 0; i < count; ++i)
        out[i] = -1;
    if (rehearsing()) return -1;
    if (cols <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 || count > cols * rows) return -1;
    SDL_Surface* surface = loadArgbSurface(path);
    if (surface == nullptr) return -1;
    const bool bigEnough = surface->w >= cols * cellW && surface->h >= rows * cellH;
    const int textureSlot = bigEnough ? textureFromSurface(surface) : -1;
    SDL_FreeSurface(surface);
    if (textureSlot < 0) return -1;
    // The texture lives while any of its cells does; hold it while the cells are made.
    textureTable[textureSlot].users = 1;
    int made = 0;
    for (; made < count; ++made) {
        const SDL_Rect cell = {(made % cols) * cellW, (made / cols) * cellH, cellW, cellH};
        out[made] = makeImageHandle(textureSlot, cell);
        if (out[made] < 0) break;
    }
    if (made < count) {
        for (int i = 0; i < made; ++i)
            releaseHandle(out[i]);
        for (int i = 0; i < count; ++i)
            out[i] = -1;
    }
    dropTextureUser(textureSlot);
    return made < count ? -1 : 0;
}
