// Stand-in until the stages draw their own shadows: nothing.
#include "stages/stage_shadows.h"

void drawStageShadowObjects() {}
