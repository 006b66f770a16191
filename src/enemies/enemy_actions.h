// What behaviour routines call on their enemy: toughness and score, fire timing, placement at
// the map's edges, homing, and the ways an enemy leaves the field or dies.
#pragma once

#include <cstdint>

struct Enemy;

// Hit points from a base through the rank and the player's weapon levels; for a base of 0 or
// more the score is 200 x max(1, trunc(sqrt(base))), a negative base keeps the score.
void setHitPointsFromBase(int32_t rank, int32_t base, int32_t& hitPoints, int32_t& maxHitPoints,
                          int32_t& scoreValue);
void setEnemyHitPoints(int32_t rank, Enemy& enemy, int32_t base);

// True on the frame the enemy may fire: the fire timer has reached the phase within the
// interval and no cool-down runs; the cool-down then lasts the interval. An interval of 0 never
// fires; a covered ground enemy never does either, since its timer is held at 0.
bool enemyFireReady(int32_t intervalBase, int32_t mix, Enemy& enemy, int32_t phaseBase,
                    int32_t rank);

// A destroyed enemy's end: over ground one time in three a falling wreck of its kind with a
// burst (`selector` picks the effect), otherwise the explosion `selector` picks (0 large,
// 1 medium, else small) on effect layer `layer`. The slot is freed either way.
void destroyEnemyWithDebris(int16_t layer, Enemy& enemy, int16_t selector);

// Frees an enemy once it and every visible part of it are outside the field by their margins;
// true when it did.
bool removeWhenAllOutside(Enemy& enemy);

// One step of flight: the velocity from the heading (`direction`, truncated) and `speed`, then
// the position moved by it.
void moveByHeading(Enemy& enemy);

// Turns toward the player by turnStep while the player is alive, then moves by speed along the
// heading; returns the bearing to the player.
int16_t homeOnPlayer(double turnStep, Enemy& enemy);

// A map-placed enemy's first placement: entering at the right (-1) or left edge just outside
// the field by `margin`, or at the centre of its map cell; above or below the field it waits
// just outside by `margin`.
void placeAtMapEdge(double margin, Enemy& enemy);
// The same within the band of the field the screen shows: y is scaled into the visible height
// around the screen's centre.
void placeAtMapEdgeInView(double margin, Enemy& enemy);
