// Which painter makes each enemy, part and bullet picture: hand-made recipes for the shared
// cast and the first stages, rules by name and shape for the rest.
#pragma once

#include <string>

#include "enemies/look.h"

namespace enemies {

// How a painter authors its cells: upright as the player sees them (machines), or with the
// direction of flight along +x (light and trails, whose shapes are easiest to write that way).
enum class Authoring { upright, forwardIsX };

struct Recipe {
    Authoring authoring;
    paint::Output output;
    CellPainter paint;
};

// The recipe for a path of the kind image lists; every such path has one.
Recipe recipeFor(const std::string& path);

}  // namespace enemies
