// Colours of the painting library: premultiplied RGBA in floats, parsing, mixing and lighting.
#pragma once

#include <algorithm>
#include <cstdint>

namespace paint {

// Premultiplied RGBA, each channel nominally 0..1; additive glows may push rgb above alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    // Straight (not premultiplied) colour from 0xRRGGBB and an opacity.
    static constexpr Color hex(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 255) / 255.0f * alpha, ((rgb >> 8) & 255) / 255.0f * alpha,
                (rgb & 255) / 255.0f * alpha, alpha};
    }
    static constexpr Color rgb(float r, float g, float b, float a = 1.0f) {
        return {r * a, g * a, b * a, a};
    }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Scales the colour channels only (shading), keeping the coverage.
    constexpr Color shaded(float k) const { return {r * k, g * k, b * k, a}; }
    // Same hue, another opacity.
    constexpr Color withAlpha(float alpha) const {
        return a > 0 ? Color{r / a * alpha, g / a * alpha, b / a * alpha, alpha} : Color{};
    }
};

constexpr Color transparent{};

inline constexpr float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

inline constexpr Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Porter-Duff "over" on premultiplied colours.
inline constexpr Color over(const Color& src, const Color& dst) {
    const float k = 1.0f - src.a;
    return {src.r + dst.r * k, src.g + dst.g * k, src.b + dst.b * k, src.a + dst.a * k};
}

// Light added on top: colour adds, coverage saturates.
inline constexpr Color add(const Color& src, const Color& dst) {
    return {src.r + dst.r, src.g + dst.g, src.b + dst.b, std::min(1.0f, src.a + dst.a)};
}

}  // namespace paint
