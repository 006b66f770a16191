// Hit tests of circles and beams against an enemy and the parts that belong to its body, and
// the damage an enemy takes.
#pragma once

#include <cstdint>

struct Enemy;

// Whose circle is tested: the player's ship (hit classes 1 and 2 answer) or a player's shot
// (hit classes 2 and 3).
enum class HitMode : uint8_t { Shot, Player };

// The result of a miss; any hit returns at least -1 (an invulnerable but solid enemy) or a value
// below -1 for an enemy shots pass through.
constexpr int32_t kMiss = -99;

// A hit that does not destroy an enemy or part sounds and lights its flash, which fades by 16
// per drawn frame.
constexpr int kHitSound = 13;
constexpr int16_t kHitFlash = 128;

// hitPoints is taken by amount while the enemy is active and can be hurt: a flash while it
// survives, destroyed and scored at 0 or below. An amount of 0 or less changes nothing.
void damageEnemy(Enemy& enemy, int32_t amount);

// A circle of `radius` at (px, py) against the enemy's own circles, then against the body
// parts of both lists. kMiss, or on a hit 1 (player mode) or the enemy's hitPoints (shot mode);
// partSlot names the part that was hit, -1 for the enemy's own circles.
int32_t hitTestEnemy(Enemy& enemy, int16_t radius, HitMode mode, double px, double py,
                     int16_t& partSlot);

// The beam from (startX, startY) to (endX, endY), widened by `width`, against the enemy like a
// shot's circle. On a hit the end point is moved to the contact point and the enemy's hitPoints
// returned; kMiss otherwise.
int32_t sweepTestEnemy(Enemy& enemy, int16_t width, double startX, double startY, double& endX,
                       double& endY, int shotSlot, int16_t& partSlot);

// How far from the enemy's position the circles that shots can hit reach: its own and those of
// the body parts that were drawn this frame.
double enemyHitReach(const Enemy& enemy);

// The ship's circle at (playerX, playerY) against an active enemy while the ship is alive: a
// positive value on contact, kMiss otherwise.
int32_t playerTouchesEnemy(Enemy& enemy, double playerX, double playerY, int16_t& partSlot);
