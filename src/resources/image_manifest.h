// The image manifest: every picture file of the data tree with the cell layout it is cut by.
// The game's loaders and the data generator both read these lists, so a path or a layout
// exists in exactly one place.
#pragma once

#include "resources/image_sheet.h"

using ImageSheetVisitor = void (*)(const ImageSheet& sheet, void* user);

// Each calls visit once per load the game makes (a file cut twice is visited twice).
void forEachCommonImageSheet(ImageSheetVisitor visit, void* user);  // per display pass
void forEachKindImageSheet(ImageSheetVisitor visit, void* user);    // enemy, part, bullet sets
void forEachMapImageSheet(ImageSheetVisitor visit, void* user);     // map chips and backdrops
// Single pictures that scenes load for themselves (start-up logo, title, result, dialogs).
void forEachSceneImageSheet(ImageSheetVisitor visit, void* user);
