// The HUD, the pause overlay and the borders the screen shake uncovers.
#pragma once

#include <cstdint>

constexpr int kMaxHudIcons = 30;

// The remaining-ship and bomb icons, kept by the image loader for the display pass.
void setHudIcons(int32_t shipIcon, int32_t bombIcon);

// The fonts and stock icons of the common images, handed to the text and HUD drawing once the
// common images are loaded, and taken back before they are released.
void lendCommonImagesToHud();
void forgetHudImages();

// Black boxes over the edges the shake offsets leave uncovered.
void drawShakeBorders();

// The HUD over the game frame; with the pause menu while paused, its chosen item blinking
// while pauseWait runs.
void drawHud(int pauseWait);

// A pause frame: the world as it stands, without updates, then the shake borders and the HUD.
void drawWorld(int pauseWait);
