// The program's icon for desktops and launchers, painted at the sizes icon themes look for.
#pragma once

#include <string>

namespace datagen {

// Writes dir/hicolor/NxN/apps/korvanth.png for every usual size; false when one fails.
bool writeProgramIcons(const std::string& dir);

}  // namespace datagen
