// The player's fighter as a picture, for the painters that show it outside its own sheet.
#pragma once

#include "paint/canvas.h"

namespace common {

// The fighter upright in a 64 x 96 cell enlarged `superSample` times; bank -1..1 rolls it.
paint::Canvas fighterPicture(int superSample, float bank = 0);

}  // namespace common
