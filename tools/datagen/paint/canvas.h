// The RGBA canvas every painter draws on, with the storage turn and cell copying.
#pragma once

#include <vector>

#include "paint/color.h"

namespace paint {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height) : w_(width), h_(height), px_(size_t(width) * height) {}

    int width() const { return w_; }
    int height() const { return h_; }
    Color& at(int x, int y) { return px_[size_t(y) * w_ + x]; }
    const Color& at(int x, int y) const { return px_[size_t(y) * w_ + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    void blendOver(int x, int y, const Color& c) {
        if (contains(x, y)) at(x, y) = over(c, at(x, y));
    }
    void blendAdd(int x, int y, const Color& c) {
        if (contains(x, y)) at(x, y) = add(c, at(x, y));
    }
    void clear(const Color& c = transparent) { std::fill(px_.begin(), px_.end(), c); }

    // Bilinear sample at a real position (pixel centres at +0.5), transparent outside.
    Color sample(float x, float y) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
};

// A quarter turn clockwise: the top edge becomes the right edge.
Canvas turnedClockwise(const Canvas& src);
// A quarter turn counter-clockwise (undoes turnedClockwise).
Canvas turnedCounterClockwise(const Canvas& src);
Canvas mirroredX(const Canvas& src);

// Composites `src` over `dst` with its top-left corner at (x, y).
void drawCanvas(Canvas& dst, const Canvas& src, int x, int y, bool additive = false);
// Composites `src` scaled and rotated, centred at `centre` (bilinear, for stamping sprites).
void drawCanvasTransformed(Canvas& dst, const Canvas& src, float cx, float cy, float scale,
                           float radians, bool additive = false, float opacity = 1.0f);
// Copies `src` into `dst` with its top-left corner at (x, y), replacing the pixels.
void copyCanvas(Canvas& dst, const Canvas& src, int x, int y);
// Box-filtered downscale by an integer factor (painters may work at 2x or 4x for detail).
Canvas downsampled(const Canvas& src, int factor);

}  // namespace paint
