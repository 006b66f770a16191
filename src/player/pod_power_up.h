// What a weapon power-up does to the pod that carries the weapon.
#pragma once

// The pod flashes (its weapon changed kind).
void flashPod(int pod);
// A beam running at full charge ends, so that a beam of the new level can start.
void restartPodLaser(int pod);
