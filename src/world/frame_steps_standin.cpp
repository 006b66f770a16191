// Stand-ins until the effects, items, missiles and shadows are built: empty steps.
#include "shell/frame_steps.h"

void updateWrecks() {}
void updateEffectRange(int, int) {}
void updateMissiles() {}
void drawShadowPass(int) {}
