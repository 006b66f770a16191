// Stage 3's runway boss: a tracked siege platform the size of a hangar. It drives down the
// runway, its engines catching as it comes, and fights in three phases its parts read from the
// hull:
//   siege    (full to two thirds): the main turret fires twin ion shots, the side hatches
//            open in pairs and throw fans;
//   exposed  (two thirds to one third): the engine catches again, the front armour opens and
//            the ion core behind it sweeps two mirrored streams across the runway; the hatches
//            stay shut;
//   rampage  (the last third): the hatches blow off; it lunges at the player, each lunge
//            announced by its engines flaring, while the core throws rings with gaps and the
//            sponson guns fire bursts.
// Each phase begins with a short lull while the change shows, in which it cannot be worn down.
// Shots hurt it only where they strike its turret, its open hatches, its sponsons or its
// exposed core. When its two minutes are up it
// backs away up the runway and leaves; destroyed, its wreck stays on the ground.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

enum RunwayBossPhase : int32_t { kSiege = 0, kExposed = 1, kRampage = 2 };

// The hull's movement, kept in its workShort.
constexpr int16_t kDrivingIn = 0;
constexpr int16_t kFighting = 1;
constexpr int16_t kStopping = 100;  // its time is up
constexpr int16_t kLeaving = 101;

// The lull at the start of each phase, in frames, before anything fires.
constexpr int32_t kPhaseLull = 60;

// The part kinds and the variants that select each part's role.
constexpr int32_t kTurretKind = 24;  // 0 the main turret, 1 its wreck
constexpr int32_t kHatchKind = 25;   // 0 shut .. 5 open
constexpr int32_t kArmourKind = 26;  // 0 the engine block, 1 the front armour shut, 2 open
constexpr int32_t kCoreKind = 27;    // 0 the core, 1..4 a sponson gun, 5..13 an exhaust flame
constexpr int32_t kTrackKind = 28;

constexpr int32_t kTurretAlive = 0;
constexpr int32_t kTurretWreck = 1;
constexpr int32_t kHatchShut = 0;
constexpr int32_t kHatchOpen = 5;
constexpr int32_t kEngineBlock = 0;
constexpr int32_t kArmourShut = 1;
constexpr int32_t kArmourOpen = 2;
constexpr int32_t kIonCore = 0;
constexpr int32_t kSponsonIdle = 1;
constexpr int32_t kSponsonLast = 4;
constexpr int32_t kFlameFirst = 5;
constexpr int32_t kFlameLast = 13;

// What a part reads from its boss: the attack phase, frames spent in it, whether it may fire
// (driven in, time not up, past the phase's lull), and whether a lunge is being announced.
struct RunwayBossView {
    int32_t phase = kSiege;
    int32_t phaseFrames = 0;
    bool mayFire = false;
    bool flaring = false;
};
RunwayBossView runwayBossView(const EnemyPart& part);

// The boss a part belongs to, or nullptr once it is gone.
Enemy* runwayBossOf(const EnemyPart& part);

// A part's own step while the boss falls: an explosion where it is, then freed.
void blowUpWithRunwayBoss(EnemyPart& part);
