// Stand-ins until the map, effects, items, missiles and shadows are built: empty steps.
#include "shell/frame_steps.h"

void drawBackdropLayer(int) {}
void drawMapLayer(int) {}
void updateScroll() {}
void updateWrecks() {}
void updateEffectRange(int, int) {}
void updateMissiles() {}
void drawShadowPass(int) {}
