/*
 * Implements the canvas operations on whole pictures: bilinear sampling, quarter turns and
 * mirroring, compositing one canvas onto another either plainly or scaled and rotated, and integer
 * box downscaling. Each transform builds a new canvas of the right size, and every drawing
 * function clips to the destination through contains or the blend methods.
 */
#include "paint/canvas.h"

#include <cmath>

namespace paint {

Color Canvas::sample(float x, float y) const {
    // Pixel centres sit at +0.5, so x = 2.5 gives fx = 2, x0 = 2, tx = 0 and returns pixel 2
    // exactly; neighbours outside the canvas count as transparent, so edges fade out.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto px = [&](int xi, int yi) { return contains(xi, yi) ? at(xi, yi) : transparent; };
    return mix(mix(px(x0, y0), px(x0 + 1, y0), tx), mix(px(x0, y0 + 1), px(x0 + 1, y0 + 1), tx),
               ty);
}

Canvas turnedClockwise(const Canvas& src) {
    Canvas out(src.height(), src.width());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.at(src.height() - 1 - y, x) = src.at(x, y);
    return out;
}

Canvas turnedCounterClockwise(const Canvas& src) {
    Canvas out(src.height(), src.width());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.at(y, src.width() - 1 - x) = src.at(x, y);
    return out;
}

Canvas mirroredX(const Canvas& src) {
    Canvas out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.at(src.width() - 1 - x, y) = src.at(x, y);
    return out;
}

void drawCanvas(Canvas& dst, const Canvas& src, int x, int y, bool additive) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            if (additive)
                dst.blendAdd(x + sx, y + sy, src.at(sx, sy));
            else
                dst.blendOver(x + sx, y + sy, src.at(sx, sy));
        }
}

void drawCanvasTransformed(Canvas& dst, const Canvas& src, float cx, float cy, float scale,
                           float radians, bool additive, float opacity) {
    // Half the scaled diagonal bounds the picture under any rotation; the loops add one pixel on
    // each side for the bilinear spread.
    const float half =
        0.5f * std::sqrt(float(src.width() * src.width() + src.height() * src.height())) * scale;
    const float c = std::cos(radians), s = std::sin(radians);
    for (int y = int(cy - half) - 1; y <= int(cy + half) + 1; ++y)
        for (int x = int(cx - half) - 1; x <= int(cx + half) + 1; ++x) {
            if (!dst.contains(x, y)) continue;
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Inverse rotation and scale back into the source picture.
            const float u = (dx * c + dy * s) / scale + src.width() * 0.5f;
            const float v = (-dx * s + dy * c) / scale + src.height() * 0.5f;
            // Beyond one pixel outside the source, sample would return only transparent, so the
            // blend is skipped.
            if (u < -1 || v < -1 || u > src.width() + 1 || v > src.height() + 1) continue;
            const Color p = src.sample(u, v) * opacity;
            if (additive)
                dst.blendAdd(x, y, p);
            else
                dst.blendOver(x, y, p);
        }
}

void copyCanvas(Canvas& dst, const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx)
            if (dst.contains(x + sx, y + sy)) dst.at(x + sx, y + sy) = src.at(sx, sy);
}

Canvas downsampled(const Canvas& src, int factor) {
    // Integer division drops any leftover rows and columns smaller than the factor.
    Canvas out(src.width() / factor, src.height() / factor);
    // Averages factor² pixels, so with factor 4 each source pixel weighs 1/16.
    const float k = 1.0f / float(factor * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Color sum;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i)
                    sum = sum + src.at(x * factor + i, y * factor + j);
            out.at(x, y) = sum * k;
        }
    return out;
}

}  // namespace paint
