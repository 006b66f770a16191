// The handlers of the ending (stage 11)'s own kinds, which the stage handler matrix names.
#pragma once

struct Enemy;
struct EnemyPart;

// Enemy kinds.
void endingController(Enemy& enemy);  // 24: runs the sequence and fades the picture to black
void endingBackdrop(Enemy& enemy);    // 25: the earth (image 0) and the fleet (images 1..5)
void endingCarrier(Enemy& enemy);     // 26: the carrier that takes the ship on board
void endingFlash(Enemy& enemy);       // 27: one bombing flash on the earth

// Part kinds.
void endingJet(EnemyPart& part);  // 24: the engine flames of every carrier

// The player's carrier's phases (its workShort), which its jets follow.
enum CarrierPhase : int16_t { kCarrierApproaching = 0, kCarrierDocking = 1, kCarrierLeaving = 2 };
