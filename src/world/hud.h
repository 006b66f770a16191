// The HUD, the pause overlay and the borders the screen shake uncovers.
#pragma once

// Black boxes over the edges the shake offsets leave uncovered.
void drawShakeBorders();

// The HUD over the game frame; with the pause menu while paused, its chosen item blinking
// while pauseWait runs.
void drawHud(int pauseWait);

// A pause frame: the world as it stands, without updates, then the shake borders and the HUD.
void drawWorld(int pauseWait);
