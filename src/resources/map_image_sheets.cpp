#include "resources/image_manifest.h"

void forEachMapImageSheet(ImageSheetVisitor, void*) {}
