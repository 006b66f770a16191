// What the shared ground kinds have in common: sitting at their place on the map, crawling along
// the map's path cells while riding the scroll, and their end in an explosion and a ground wreck.
#pragma once

#include <cstdint>

struct Enemy;

// A map-placed ground object sits `rightOfCell` pixels right of its cell's left edge and `down`
// pixels lower, or just outside the right edge by `rightOfCell` when it enters from there.
// Anything not placed from the map stays where its spawner put it.
void placeOnGround(double rightOfCell, double down, Enemy& enemy);

// The path heading and the body heading start at the enemy's spawn heading.
void startOnPath(Enemy& enemy);

// One frame along the path cells: the move by speed along the heading plus any drift, the
// heading taken from the path cell it reaches (-1 in workReal1 at a path end, after which it
// stops reading), the body turned toward it by 4, the speed eased by 0.05 toward `cruise` while
// the body points along the path and toward `turning` while it turns, toward 0 at a path end,
// and the scroll added so it stays on the map.
void crawlAlongPath(Enemy& enemy, double cruise, double turning);

enum class GroundBlast : int8_t { Small, MediumSmall, Medium };

// A destroyed ground enemy: the explosion with smoke and debris on the lowest effect layer, the
// wreck it leaves on the ground, and the slot freed, or held for one frame in state 4.
void explodeOnGround(Enemy& enemy, GroundBlast blast, int32_t wreckKind, bool holdOneFrame);
