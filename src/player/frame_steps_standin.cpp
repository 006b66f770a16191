// Stand-ins until the ship, shots, weapons and bombs are built: empty steps.
#include "shell/frame_steps.h"

bool updateShots() {
    return false;
}
void drawPlayer() {}
void updatePlayer() {}
void updateDeathExplosion() {}
void updateCamera() {}
void updateWeapons() {}
void updatePlayerAnimation() {}
