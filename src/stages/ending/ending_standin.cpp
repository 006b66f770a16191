// Stand-ins for the ending (stage 11)'s own kinds until they are built: each does nothing, so such
// a record stays in its first state, unseen and harmless, until the margin test removes it. Replace
// them file by file; the matrix already names these handlers.
#include "stages/ending/ending.h"

void endingController(Enemy&) {}
void endingBackdrop(Enemy&) {}
void endingCarrier(Enemy&) {}
void endingFlash(Enemy&) {}
void endingJet(EnemyPart&) {}
