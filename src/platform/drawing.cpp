// Drawing boxes and images (placed, turned, stretched or on a free quad) on the current target.
#include <cmath>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

struct DrawableCell {
    SDL_Texture* texture;
    SDL_Rect cell;
    int textureWidth;
    int textureHeight;
};

// The image to draw, readied with the current state; false when nothing is to be drawn (no
// pixels, an unknown handle, or the image is the target itself).
bool readyImage(int handle, int transparent, DrawableCell* out) {
    if (pixelsSkipped()) return false;
    const HandleEntry* entry = findHandle(handle, HandleKind::kImage);
    if (entry == nullptr) return false;
    const TextureEntry& texture = textureTable[entry->textureSlot];
    if (texture.texture == platform.target) return false;
    prepareTextureForDraw(texture, transparent);
    *out = {texture.texture, entry->cell, texture.width, texture.height};
    return true;
}

}  // namespace

int drawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (pixelsSkipped() || x2 <= x1 || y2 <= y1) return 0;
    prepareBoxColour(colour);
    const SDL_Rect box = {x1, y1, x2 - x1, y2 - y1};
    if (filled) {
        SDL_RenderFillRect(platform.renderer, &box);
    } else {
        SDL_RenderDrawRect(platform.renderer, &box);
    }
    return 0;
}

int drawImage(int x, int y, int handle, int transparent) {
    DrawableCell image;
    if (!readyImage(handle, transparent, &image)) return 0;
    const SDL_Rect place = {x, y, image.cell.w, image.cell.h};
    SDL_RenderCopy(platform.renderer, image.texture, &image.cell, &place);
    return 0;
}

int drawImageRotated(int cx, int cy, double scale, double radians, int handle, int transparent,
                     int mirror) {
    DrawableCell image;
    if (!readyImage(handle, transparent, &image)) return 0;
    const float w = float(image.cell.w * scale);
    const float h = float(image.cell.h * scale);
    const SDL_FRect place = {float(cx) - w / 2, float(cy) - h / 2, w, h};
    // SDL turns clockwise on a y-down screen and flips before it turns.
    const double degrees = radians * 180.0 / M_PI;
    SDL_RenderCopyExF(platform.renderer, image.texture, &image.cell, &place, degrees, nullptr,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return 0;
}

int drawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
    DrawableCell image;
    if (x1 == x2 || y1 == y2 || !readyImage(handle, transparent, &image)) return 0;
    // Reversed corners draw the image flipped.
    const int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y2 < y1 ? SDL_FLIP_VERTICAL : 0);
    const SDL_Rect place = {SDL_min(x1, x2), SDL_min(y1, y2), SDL_abs(x2 - x1), SDL_abs(y2 - y1)};
    SDL_RenderCopyEx(platform.renderer, image.texture, &image.cell, &place, 0.0, nullptr,
                     SDL_RendererFlip(flip));
    return 0;
}

int drawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                  int transparent) {
    DrawableCell image;
    if (!readyImage(handle, transparent, &image)) return 0;
    // Geometry ignores the texture's colour and alpha modulation: the vertices carry them.
    uint8_t alpha = 255;
    SDL_GetTextureAlphaMod(image.texture, &alpha);
    const SDL_Color tint = {platform.brightness[0], platform.brightness[1], platform.brightness[2],
                            alpha};
    const float u1 = float(image.cell.x) / float(image.textureWidth);
    const float v1 = float(image.cell.y) / float(image.textureHeight);
    const float u2 = float(image.cell.x + image.cell.w) / float(image.textureWidth);
    const float v2 = float(image.cell.y + image.cell.h) / float(image.textureHeight);
    const SDL_Vertex corners[4] = {
        {{float(x1), float(y1)}, tint, {u1, v1}},
        {{float(x2), float(y2)}, tint, {u2, v1}},
        {{float(x3), float(y3)}, tint, {u2, v2}},
        {{float(x4), float(y4)}, tint, {u1, v2}},
    };
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(platform.renderer, image.texture, corners, 4, triangles, 6);
    return 0;
}
