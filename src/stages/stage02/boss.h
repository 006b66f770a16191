// Stage 2's walking boss: what its hull and its parts share. The hull rides in on the ground,
// then walks against the scroll on six legs; the front weapons (two shell pods and a twin gun)
// and six hatches with guns under them fight first, and the core, the one target that can
// destroy the boss, turns about to fight once the boss is weakened.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

// The boss stage, kept in the hull's workInt1: the hull and the core advance it.
enum WalkerBossStage : int32_t {
    kFullyArmed = 0,     // the core faces +x; the fan gun and the hatch guns fight
    kFrontDisarmed = 1,  // pods and twin gun gone: the walk moves closer to the player
    kCoreFights = 2,     // the core turns about, then tracks the player with all it carries
};

// The hull's movement phase, kept in its workShort.
constexpr int16_t kRidingIn = 0;
constexpr int16_t kWalking = 1;  // then kBossStopping and kBossLeaving once its time is up

// The boss's own enemy kind, and the kinds of its parts.
constexpr int32_t kWalkerBossKind = 24;
constexpr int32_t kBossLegKind = 24;
constexpr int32_t kBossPodKind = 25;
constexpr int32_t kBossTwinGunKind = 26;
constexpr int32_t kBossHatchKind = 27;
constexpr int32_t kBossCoreKind = 28;

// Leg images: hip, shin, leg end, foot; the foot's image marked as heard on two legs.
constexpr int32_t kHipImage = 0;
constexpr int32_t kShinImage = 1;
constexpr int32_t kLegEndImage = 2;
constexpr int32_t kFootImage = 3;

// Hatch images: the guns 0..2 and their wreck 3; the cover closed 4 to open 8, destroyed 9.
constexpr int32_t kGunWreckImage = 3;
constexpr int32_t kCoverClosed = 4;
constexpr int32_t kCoverOpen = 8;
constexpr int32_t kCoverDestroyed = 9;

// Core variants: the beam gun 0, the core 1, the fan pods 2..5, the fan gun 6..9.
constexpr int32_t kBeamGunVariant = 0;
constexpr int32_t kCoreVariant = 1;
constexpr int32_t kFanPodClosed = 2;
constexpr int32_t kFanPodOpen = 5;
constexpr int32_t kFanGunIdle = 6;
constexpr int32_t kFanGunSpinning = 9;

// Entries of the hull's extraParts.
constexpr int16_t kFrontWeaponEntries[] = {0, 1, 2};
constexpr int16_t kCoverEntries[] = {4, 6, 8, 10, 12, 14};
constexpr int16_t kCoreEntry = 16;

// Shared sounds of the hatch guns and the core's beam gun.
constexpr int kChargeSound = 25;
constexpr int kWideBeamSound = 27;
constexpr int kNarrowBeamSound = 28;

// The boss a part belongs to, or nullptr.
Enemy* walkerBossOf(const EnemyPart& part);
// An opening hatch or pod steps its image every third frame of a counter.
int32_t stepImageToward(int32_t image, int32_t target);
