// The sky fortress's machines (stage 6), in its light grey and blue, facing the player: the
// flagship and its parts, the flak guns and batteries, the hovercraft and their pods, and the
// lifts with their shafts and door leaves.
#pragma once

#include "enemies/look.h"

namespace enemies {

void paintFlagshipHull(Cell& cell);
void paintFlagshipWing(Cell& cell);
void paintFlagshipNacelle(Cell& cell);
void paintFlakDome(Cell& cell);
void paintRotaryGun(Cell& cell);
void paintBeamEmitter(Cell& cell);
void paintReactor(Cell& cell);
void paintBayGun(Cell& cell, bool missile);
void paintFlakGun(Cell& cell);
void paintFlakBattery(Cell& cell);
void paintHovercraft(Cell& cell);
void paintFortressPod(Cell& cell);
void paintLiftPlatform(Cell& cell);
void paintShaftDoor(Cell& cell);

}  // namespace enemies
