#include "resources/image_manifest.h"

void forEachKindImageSheet(ImageSheetVisitor, void*) {}
