// The per-kind handlers that updateShots runs for each occupied slot, and the shot drawing.
#pragma once

void updateStraightShot(int slot);  // main and RED fan shots
void updateMissile(int slot);
void updateMissileTrail(int slot);
void updateLaserHead(int slot);  // GREEN and BLUE beams
void updateLaserSegment(int slot);
void updateBombBlast(int slot);
// Hit spark of a consumable shot that ended: frames 8..11, three frames each, then free.
void runHitSpark(int slot);

void drawShot(int slot);

// The pod-1 slot ranges lie this far above pod 0's.
int podSlotShift(int slot);
