// Keeping the bullet, missile and shot tables full for the worst-case frame: whatever ended
// during the last frame is fired, launched or spawned again somewhere on screen.
#pragma once

void keepBulletsBusy();   // all 256 enemy bullets
void keepMissilesBusy();  // all 64 missiles
void keepShotsBusy();     // all 218 shots: main shots, and the bomb blast in its own slot
