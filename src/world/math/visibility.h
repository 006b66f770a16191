// Screen and field tests: is a point outside the visible screen or the play field, by a
// margin? A negative margin means "never outside"; a point on the margin line is inside.
#pragma once

// World to screen pixels, through the camera and the screen shake, truncated toward zero.
int toScreenX(double worldX);
int toScreenY(double worldY);

bool isOffscreenX(double worldX, int margin);
bool isOffscreenY(double worldY, int margin);
// marginY < 0 uses marginX for both axes.
bool isOffscreen(double worldX, double worldY, int marginX, int marginY);
bool isOffscreenScreenPos(int screenX, int screenY, int marginX, int marginY);

// The 640 x 800 play field, ignoring camera and shake; marginY < 0 uses marginX.
bool isOutsideFieldX(double worldX, double worldY, int marginX, int marginY);
bool isOutsideFieldY(double worldY, int margin);
