// Drawing one world-positioned sprite of the player's images.
#pragma once

#include <cstdint>

// Centred at the world point, scaled in percent, turned by angle units, with a blend mode of the
// platform and its strength; the blend is back to opaque afterwards.
void drawWorldSprite(int handle, double x, double y, double scalePercent, int16_t angle, int blend,
                     int strength, bool mirror = false);
