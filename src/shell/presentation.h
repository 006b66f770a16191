// Frame presentation: showing the composed 640 x 480 picture in the chosen display mode,
// screenshots, the FPS figure and the pacing of one frame per framePeriodMs.
//
// Every scene draws its frame into the 640 x 480 picture (the game turned a quarter turn) and
// ends the frame with presentFrame. Code that draws into an image of its own must afterwards set
// the draw target back to game.present.frameTarget when frameTargetActive is set, else to the
// back buffer.
#pragma once

// Shows the frame, takes a requested screenshot, services the window and waits out the frame
// period. false when the scene must end: the window was closed or a display restart requested.
bool presentFrame();

// Chooses where the next frame is drawn: the off-screen frameTarget in every display mode but
// the plain one (SIDE, 640 x 480, 4:3), which draws straight into the back buffer.
void prepareFrameTarget();

// Draws frameTarget turned back upright into the band xLeft..xRight (before the aspect
// transform, which narrows it toward its own middle) of the current draw target, with the side
// panels fading in.
void drawVerticalFrame(int xLeft, int xRight, int height);

// Narrows a screen x toward the screen centre for the 16:10 and 16:9 aspect ratios.
int aspectX(int x);

// Shows a desktop full screen in the proportions of the aspect setting (4:3, 16:10, 16:9), so
// that the narrowed picture is stretched back to its true proportions on the matching monitor.
void applyFullScreenAspect();

// Saves "ScreenShots/SS%04d.bmp" when the SCREEN SHOT input was pressed on this frame (and was
// up at the previous presented frame), with the first number from screenshotNumber on whose
// file does not exist yet: the upright 480 x 640 picture when the frame went through
// frameTarget, else the back buffer.
void takeScreenshot(bool fromFrameTarget);

// drawImageQuad with every corner truncated toward zero, transparency on.
void drawImageQuadReal(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, int image);
