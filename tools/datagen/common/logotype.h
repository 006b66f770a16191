// The KORVANTH logotype: angular, slanted capitals built from polygons.
#pragma once

#include "paint/canvas.h"

namespace common {

// Paints the logotype centred in the canvas, as wide as `width` pixels at most.
void paintLogotype(paint::Canvas& c, float width);

}  // namespace common
