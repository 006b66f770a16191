// Draw targets (the back buffer and drawable images), the clip rectangle, and reading pixels
// back from the current target.
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

// Records the new target and its size, resets the clip area to the whole target, then hands both
// to the renderer.
void bindDrawTarget(SDL_Texture* texture, int handle, int width, int height) {
    platform.target = texture;
    platform.targetHandle = handle;
    platform.targetWidth = width;
    platform.targetHeight = height;
    platform.drawArea = {0, 0, width, height};
    rebindDrawTarget();
}

// Reapplies the recorded target and clip to the renderer after code has switched SDL's target for
// its own work, as makeDrawableImage does.
void rebindDrawTarget() {
    if (platform.renderer == nullptr) return;
    SDL_SetRenderTarget(platform.renderer, platform.target);
    SDL_RenderSetClipRect(platform.renderer, &platform.drawArea);
}

SDL_Texture* makeTexture(int access, int width, int height) {
    // Headless mode can cap the side of a texture; a cap of 0 leaves only SDL's own limit.
    const int largest = headless.enabled ? headless.config.maxTextureSide : 0;
    if (largest > 0 && (width > largest || height > largest)) {
        SDL_SetError("texture of %d x %d larger than the renderer allows", width, height);
        return nullptr;
    }
    // Every texture is ARGB8888, the format readTargetPixel reads back.
    return SDL_CreateTexture(platform.renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
}

bool createBackBuffer() {
    SDL_Texture* made = makeTexture(SDL_TEXTUREACCESS_TARGET, platform.width, platform.height);
    if (made == nullptr) return false;
    // The old buffer goes only once the new one exists, so a failure leaves a buffer to draw to.
    if (platform.backBuffer != nullptr) SDL_DestroyTexture(platform.backBuffer);
    platform.backBuffer = made;
    // Binding resets the clip area to the full buffer, and clearing to opaque black starts the new
    // buffer from a known picture.
    bindDrawTarget(platform.backBuffer, kBackBuffer, platform.width, platform.height);
    SDL_SetRenderDrawColor(platform.renderer, 0, 0, 0, 255);
    SDL_RenderClear(platform.renderer);
    return true;
}

int makeDrawableImage(int width, int height, int useAlpha) {
    if (platform.renderer == nullptr || width <= 0 || height <= 0) return -1;
    SDL_Texture* texture = makeTexture(SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) return -1;
    const int textureSlot = addTexture(texture, width, height, true);
    // The texture slot is taken before the handle; if either table is full, the slot is emptied
    // and the texture destroyed, so nothing is left behind.
    const int handle = textureSlot < 0 ? -1 : allocateHandle(HandleKind::kImage);
    if (handle < 0) {
        if (textureSlot >= 0) textureTable[textureSlot] = TextureEntry{};
        SDL_DestroyTexture(texture);
        return -1;
    }
    HandleEntry* entry = findHandle(handle, HandleKind::kImage);
    entry->textureSlot = textureSlot;
    entry->cell = {0, 0, width, height};
    // The image's cell is the whole texture and the handle is its one user, so releasing the
    // handle destroys the texture.
    textureTable[textureSlot].users = 1;
    textureTable[textureSlot].opaque = useAlpha == 0;
    // A new target starts clear (with alpha) or black (without), never with stale memory.
    SDL_SetRenderTarget(platform.renderer, texture);
    SDL_SetRenderDrawColor(platform.renderer, 0, 0, 0, useAlpha ? 0 : 255);
    SDL_RenderClear(platform.renderer);
    // Clearing switched SDL's target to the new texture, so the recorded target is put back.
    rebindDrawTarget();
    return handle;
}

int setDrawTarget(int handle) {
    if (platform.renderer == nullptr) return -1;
    // A rehearsal leaves the target unchanged, as the other drawing-state setters do.
    if (rehearsing()) return 0;
    if (handle == kBackBuffer) {
        bindDrawTarget(platform.backBuffer, kBackBuffer, platform.width, platform.height);
        return 0;
    }
    const HandleEntry* entry = findHandle(handle, HandleKind::kImage);
    // An image whose texture was not added as drawable cannot become a target.
    if (entry == nullptr || !textureTable[entry->textureSlot].drawable) return -1;
    const TextureEntry& texture = textureTable[entry->textureSlot];
    bindDrawTarget(texture.texture, handle, texture.width, texture.height);
    return 0;
}

int clearDrawTarget() {
    if (pixelsSkipped()) return 0;
    SDL_SetRenderDrawColor(platform.renderer, 0, 0, 0, 255);
    SDL_RenderClear(platform.renderer);
    return 0;
}

int setDrawArea(int x1, int y1, int x2, int y2) {
    if (rehearsing()) return 0;
    // Each edge is clamped into the target and the far edge is kept at or past the near one, so
    // the area is never negative: (-5, 10, 3, 2) gives x 0 to 3 and y 10 to 10, an empty area.
    x1 = SDL_clamp(x1, 0, platform.targetWidth);
    x2 = SDL_clamp(x2, x1, platform.targetWidth);
    y1 = SDL_clamp(y1, 0, platform.targetHeight);
    y2 = SDL_clamp(y2, y1, platform.targetHeight);
    platform.drawArea = {x1, y1, x2 - x1, y2 - y1};
    if (platform.renderer != nullptr) SDL_RenderSetClipRect(platform.renderer, &platform.drawArea);
    return 0;
}

// Coordinates outside the target read as 0; the alpha byte is dropped, leaving 0xRRGGBB.
uint32_t readTargetPixel(int x, int y) {
    if (platform.renderer == nullptr || x < 0 || y < 0 || x >= platform.targetWidth ||
        y >= platform.targetHeight) {
        return 0;
    }
    const SDL_Rect pixel = {x, y, 1, 1};
    uint32_t argb = 0;
    SDL_RenderReadPixels(platform.renderer, &pixel, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    return argb & 0xFFFFFF;
}

int saveScreenToFile(int x1, int y1, int x2, int y2, const char* path) {
    char file[kMaxFilePath];
    if (platform.renderer == nullptr || !gameFilePath(path, file, sizeof file)) return -1;
    // The rectangle is cut down to the target; one that misses the target entirely saves nothing
    // and returns -1.
    SDL_Rect area = {x1, y1, x2 - x1, y2 - y1};
    const SDL_Rect whole = {0, 0, platform.targetWidth, platform.targetHeight};
    if (!SDL_IntersectRect(&area, &whole, &area)) return -1;
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_BGR24);
    if (picture == nullptr) return -1;
    int result = SDL_RenderReadPixels(platform.renderer, &area, SDL_PIXELFORMAT_BGR24,
                                      picture->pixels, picture->pitch);
    // The file is written only when the read-back succeeded; either failure returns -1.
    if (result == 0) result = SDL_SaveBMP(picture, file);
    SDL_FreeSurface(picture);
    return result == 0 ? 0 : -1;
}
