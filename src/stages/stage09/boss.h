// Stage 9's boss, a crimson jet with gold wings: what its body and its guns share.
#pragma once

#include <cstdint>

struct EnemyPart;

// The attack phase, kept in the boss's workInt1; it changes at two thirds and one third of the
// boss's hit points, and for a while after each change (workInt2 counts the frames) the guns
// hold their fire while the boss shakes and turns.
enum Stage9BossPhase : int32_t {
    kStage9NeedleFans = 0,  // the wing guns throw aimed fans of needles
    kStage9OrbRings = 1,    // the nose cannon opens: rings of orbs
    kStage9Spirals = 2,     // both at once, the wing guns sweeping spirals
};
constexpr int32_t kStage9PhaseWarning = 90;

// The boss's phase as a gun of it sees it, and whether the gun may fire (not while the boss
// warns of a new phase, nor once it leaves or falls); -1 without a boss.
int32_t stage9BossPhase(const EnemyPart& part);
bool stage9BossGunsFree(const EnemyPart& part);
