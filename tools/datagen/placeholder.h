// The marked stand-in for a picture that no painter claims yet (only with --allow-missing).
#pragma once

#include "paint/sheet.h"

namespace datagen {

void paintPlaceholder(paint::Sheet& sheet);

}  // namespace datagen
