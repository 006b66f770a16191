// Shadows a stage draws itself in the second shadow pass (the ship's shadow, stage objects).
#pragma once

// Draws in black into the current draw target, which is the shadow image.
void drawStageShadowObjects();
