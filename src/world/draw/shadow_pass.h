// The two shadow passes: silhouettes of high flyers cast down-left onto the ground.
#pragma once

// The silhouette image lives for one display pass.
void createShadowTargets();
void releaseShadowTargets();

// Pass 1: the map's shadow tiles and enemy layer 2; pass 2: the stage's own shadow objects and
// enemy layers 4 and 6, at the stage's shadow opacity.
void drawShadowPass(int pass);
