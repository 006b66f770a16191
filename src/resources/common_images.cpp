#include "resources/image_manifest.h"

void forEachCommonImageSheet(ImageSheetVisitor, void*) {}
