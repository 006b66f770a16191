// How targets test the player's shots: which slots are live, where their circles are, how a
// beam is cut and locked, where homing missiles are steered, and what the bomb cancels.
#pragma once

#include <cstdint>

#include "player/shot_table.h"
#include "shell/game_globals.h"

// A slot targets test this frame: active (state 2).
inline bool shotIsLive(int slot) {
    return game.ship.shots.state[slot] == kShotActive;
}
// A live slot that deals damage by contact (its hit circles, or its segment when it is a beam).
inline bool shotHurts(int slot) {
    return shotIsLive(slot) && game.ship.shots.hitByCircles[slot] == 1;
}

// The slots that hurt by contact, in slot order. While targets test them shots only ever leave
// this set (they end on hits; new ones go live in the shots' own step), so one list taken when a
// target's turn begins serves it and all its parts; users check each slot again.
// Each entry also keeps how far from the shot's position its circles reach.
struct HurtingShots {
    int16_t count = 0;
    int16_t slots[kShotSlots];
    double reach[kShotSlots];
};
void listHurtingShots(HurtingShots& list);

// Whether entry i of the list can matter to a target whose circles all lie within targetReach of
// (x, y). Beams are tested whole, and homing missiles are offered every target they pass, hit or
// not; any other shot further away than both reaches cannot touch the target and is skipped.
bool shotMayMatter(const HurtingShots& list, int i, double x, double y, double targetReach);
// World centre of circle j of a slot: its local offset turned by the shot's angle.
double shotCircleX(int slot, int circle);
double shotCircleY(int slot, int circle);
// A beam that met a target which blocks it ends at (endX, endY); its length is measured from
// its start.
void cutBeam(int slot, double endX, double endY);
// A BLUE beam cut by a target turns toward it from now on (0 enemy, 1 part, 2 missile).
void lockBeam(int slot, int16_t targetKind, int16_t targetIndex);
// Homing missiles look for targets: every target they pass is offered to them.
inline bool shotSeeksTargets(int slot) {
    return game.ship.shots.kind[slot] == kShotMissile;
}
// The hit scan offers a homing missile a point to steer to: taken when it has none this frame,
// or when the point is nearer than the one it has.
void offerHomingPoint(int slot, double x, double y);
// A consumable shot that struck something it did not destroy starts its hit spark.
void endShotOnHit(int slot);

// A target answers a hit test with -1 when it is solid but cannot be hurt, its hit points when
// it can; a shot dealing `damage` stops there unless the hit destroys the target.
inline bool shotStoppedBy(int slot, int32_t hit) {
    return hit == -1 || hit > game.ship.shots.damage[slot];
}
// A consumable shot's circle struck a target: it ends unless it destroyed the target, and a
// spark flies where it struck (the spark of an invulnerable target when the target cannot be
// hurt). Other shots fly on.
void strikeTarget(int slot, int32_t hit, bool invulnerableTarget);

// The shot's circles tested in turn against one target with hitTest(radius, x, y), which
// answers like hitTestEnemy. A consumable shot stops at its first touching circle; after every
// circle that does not stop it, offerPoint() may offer the target to homing missiles. Returns the
// last hit, or -99.
template <typename HitTest, typename OfferPoint>
int32_t scanShotCircles(int slot, HitTest hitTest, OfferPoint offerPoint) {
    const ShotTable& s = game.ship.shots;
    int32_t hit = -99;
    for (int j = 0; j < kShotCircles && s.hitRadius[slot][j] != 0; ++j) {
        const int32_t r = hitTest(s.hitRadius[slot][j], shotCircleX(slot, j), shotCircleY(slot, j));
        if (r >= -1) {
            hit = r;
            if (s.isProjectile[slot] == 1) break;
        }
        offerPoint();
    }
    return hit;
}
// The bomb blast cancels bullets that touch it: its circle while it is live, else false.
bool liveBombBlast(double& x, double& y, int16_t& radius);
// True when a circle of the given radius at (x, y) touches the live blast.
bool bombBlastTouches(double x, double y, double radius);
