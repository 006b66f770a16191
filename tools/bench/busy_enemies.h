// Keeping the enemy and part tables full for the worst-case frame: every one of the 600 enemy
// slots active and hittable somewhere on screen, carrying all 2048 parts between them.
#pragma once

void keepEnemiesBusy();
