// Stand-in until the bitmap fonts are built: text draws nothing.
#include "world/text.h"

void drawTextLarge(int, int, const char*, bool) {}
void drawNumberLarge(int64_t, int, int, int, bool) {}
