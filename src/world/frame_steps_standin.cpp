// Stand-ins until the map, items and missiles are built: empty steps.
#include "shell/frame_steps.h"

void drawBackdropLayer(int) {}
void drawMapLayer(int) {}
void updateScroll() {}
void updateLowItems() {}
void updateHighItems() {}
void updatePopups() {}
void updateMissiles() {}
