/*
 * Gives the autoplay pilot its view of the field from the enemy, bullet, missile and item tables.
 * nearestThreatGap measures the closest clearance to anything that can hit the ship. fieldIsQuiet
 * tells whether nothing is left to dodge, shoot or collect. findGoal picks the nearest item worth
 * taking, or failing that, the nearest shootable enemy or part ahead of the ship.
 */
#include "pilot/pilot_view.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "world/missiles/missiles.h"

namespace {

constexpr double kNoThreat = 1e9;
constexpr double kFieldX = 320.0;
constexpr double kFieldY = 400.0;
// Targets this close above the ship are passed by before a shot could reach them.
constexpr double kTargetAhead = 40.0;
// Items far below the ship are left: chasing them would take the ship off its guard.
constexpr double kItemBehind = 200.0;

// Clearance between the two hit circles is the centre distance minus the threat's radius (a
// negative radius counts as 0) minus the ship's radius. Example: distance 10, radius 4 and ship
// radius 2 give 4; overlapping circles give a negative gap.
double gap(double x, double y, int16_t radius) {
    const ShipState& ship = game.ship;
    return std::hypot(x - ship.playerX, y - ship.playerY) - std::max<int16_t>(radius, 0) -
           ship.playerHitRadius;
}

bool insideField(double x, double y) {
    return std::fabs(x) <= kFieldX && std::fabs(y) <= kFieldY;
}

// Enemies that hurt the ship on contact, and those the shots can hurt.
bool touchesShip(int16_t hitClass) {
    return hitClass == 1 || hitClass == 2;
}
bool shootable(int16_t hitClass) {
    return hitClass == 2 || hitClass == 3;
}

}  // namespace

// Returns kNoThreat when no active bullet, missile or contact enemy is present.
double nearestThreatGap() {
    double nearest = kNoThreat;
    for (const EnemyBullet& b : enemyBullets) {
        if (b.state == 2 && b.hitsPlayer == 1)
            nearest = std::min(nearest, gap(b.x, b.y, b.hitRadius[0]));
    }
    for (const Missile& m : missiles) {
        if (m.state == 2 && touchesShip(m.hitClass))
            nearest = std::min(nearest, gap(m.x, m.y, m.hitRadius[0]));
    }
    for (const Enemy& e : enemies) {
        if (e.state == 2 && touchesShip(e.hitClass))
            nearest = std::min(nearest, gap(e.x, e.y, e.hitRadius[0]));
    }
    return nearest;
}

bool fieldIsQuiet() {
    for (const Enemy& e : enemies) {
        // Enemies whose hitClass is outside 1..3 do not keep the field busy.
        if (e.state != 0 && (touchesShip(e.hitClass) || shootable(e.hitClass))) return false;
    }
    for (const EnemyBullet& b : enemyBullets) {
        if (b.state != 0) return false;
    }
    for (const Missile& m : missiles) {
        if (m.state != 0) return false;
    }
    for (const Item& item : game.itemTables.items) {
        if (item.state != 0) return false;
    }
    return true;
}

bool findGoal(PilotGoal& goal) {
    const ShipState& ship = game.ship;
    double best = kNoThreat;
    auto consider = [&](double x, double y, bool isItem) {
        const double distance = std::hypot(x - ship.playerX, y - ship.playerY);
        // Points outside the field are skipped, and a tie keeps the first one found because
        // distance must be strictly below best.
        if (!insideField(x, y) || distance >= best) return;
        best = distance;
        goal = {x, y, isItem};
    };
    for (const Item& item : game.itemTables.items) {
        if (item.state == 2 && item.x > ship.playerX - kItemBehind) consider(item.x, item.y, true);
    }
    // Any eligible item wins over every enemy: targets are searched only when no item was found.
    if (best < kNoThreat) return true;
    for (const Enemy& e : enemies) {
        if (e.state == 2 && e.hitPoints > 0 && shootable(e.hitClass) &&
            e.x > ship.playerX + kTargetAhead)
            consider(e.x, e.y, false);
    }
    for (const EnemyPart& p : enemyParts) {
        if (p.state == 2 && p.hitPoints > 0 && p.ownHitPoints >= 1 && shootable(p.hitClass) &&
            p.x > ship.playerX + kTargetAhead)
            consider(p.x, p.y, false);
    }
    return best < kNoThreat;
}
