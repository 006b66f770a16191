// Text rendered from the system's DejaVu fonts (a build input) into coverage masks.
#pragma once

#include <string_view>

#include "paint/fill.h"

namespace paint {

enum class Face { monoBold, sansBold };

// White text whose alpha is the glyph coverage, cropped to the font's line box.
Canvas textMask(std::string_view text, int pointSize, Face face = Face::monoBold);
// Distances from the top of a textMask to the baseline, and of capitals above it.
struct FontMetrics {
    int ascent;
    int capHeight;
};
FontMetrics fontMetrics(int pointSize, Face face = Face::monoBold);
// The mask grown by `radius` pixels (round pen): the base of text outlines.
Canvas dilated(const Canvas& mask, float radius);
// Paints `shader` through the mask's alpha, mask top-left at (x, y).
void fillMask(Canvas& dst, const Canvas& mask, int x, int y, const Shader& shader,
              Blend blend = Blend::over);
// Text with a dark outline and a vertical gradient, centred at (cx, cy): labels and pop-ups.
void labelText(Canvas& dst, std::string_view text, int pointSize, float cx, float cy,
               const Ramp& gradient, Color outlineColor, float outlineWidth,
               Face face = Face::monoBold);

}  // namespace paint
