// Stand-ins until the items, pop-ups and missiles are built: empty steps.
#include "shell/frame_steps.h"

void updateLowItems() {}
void updateHighItems() {}
void updatePopups() {}
void updateMissiles() {}
