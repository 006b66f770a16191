// How targets test the player's shots: which slots are live, where their circles are, how a
// beam is cut and locked, where homing missiles are steered, and what the bomb cancels.
#pragma once

#include <cstdint>

// A slot targets test this frame: active (state 2).
bool shotIsLive(int slot);
// A live slot that deals damage by contact (its hit circles, or its segment when it is a beam).
bool shotHurts(int slot);
// World centre of circle j of a slot: its local offset turned by the shot's angle.
double shotCircleX(int slot, int circle);
double shotCircleY(int slot, int circle);
// A beam that met a target which blocks it ends at (endX, endY); its length is measured from
// its start.
void cutBeam(int slot, double endX, double endY);
// A BLUE beam cut by a target turns toward it from now on (0 enemy, 1 part, 2 missile).
void lockBeam(int slot, int16_t targetKind, int16_t targetIndex);
// The hit scan offers a homing missile a point to steer to: taken when it has none this frame,
// or when the point is nearer than the one it has.
void offerHomingPoint(int slot, double x, double y);
// A consumable shot that struck something it did not destroy starts its hit spark.
void endShotOnHit(int slot);
// The bomb blast cancels bullets that touch it: its circle while it is live, else false.
bool liveBombBlast(double& x, double& y, int16_t& radius);
// True when a circle of the given radius at (x, y) touches the live blast.
bool bombBlastTouches(double x, double y, double radius);
