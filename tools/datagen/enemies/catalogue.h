// Which painter makes each enemy, part and bullet picture: hand-made recipes for the shared
// cast and the first stages, rules by name and shape for the rest.
#pragma once

#include <string>

#include "enemies/look.h"

namespace enemies {

struct Recipe {
    paint::Storage storage;
    paint::Output output;
    CellPainter paint;
};

// The recipe for a path of the kind image lists; every such path has one.
Recipe recipeFor(const std::string& path);

}  // namespace enemies
