// The weapon step: cooldowns and laser charges, auto-fire, the bomb, the main volleys and the
// pods' RED, GREEN and BLUE weapons.
#include <algorithm>

#include "audio/sound.h"
#include "input/replay.h"
#include "player/player_sounds.h"
#include "player/shots.h"
#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "world/math/stepping.h"

namespace {

// Scene frames at the start of a scene in which cooldowns tick and green charges drain, but input,
// the bomb and firing are not handled yet.
constexpr int32_t kQuietSceneFrames = 30;
// Reloaded on every frame the shot input is held and lowered once a frame just before that, so
// after release firing goes on for 11 more frames (12 to 11, down to 1 to 0).
constexpr int16_t kAutoFireFrames = 12;
constexpr int16_t kChargeFull = 128;
// Fading first caps a charge at 64, so a full 128 drops to at most 64 on its first faded frame.
constexpr int16_t kChargeHeldCap = 64;
constexpr int16_t kChargeFade = 5;
constexpr int16_t kGreenChargeDrain = 2;
// Set right after a volley and lowered at the start of each frame, so a held shot fires one volley
// every 3 frames while a group is free.
constexpr int16_t kVolleyCooldown = 3;
constexpr int16_t kMissileCooldown = 54;
constexpr int16_t kGreenCooldown = 96;
constexpr int16_t kBombCooldown = 64;
constexpr int kMaxLevel = 5;

// Main volley variants by level (index 1..5): the outer pair (-1 none) and the inner pair.
constexpr int16_t kOuterVariant[kMaxLevel + 1] = {-1, -1, 0, 1, 1, 2};
constexpr int16_t kInnerVariant[kMaxLevel + 1] = {1, 1, 1, 1, 2, 2};

// Pod 0's angles of each weapon by level; pod 1 fires the same angles mirrored.
struct AngleSpread {
    int count;
    int16_t angle[5];
};
// Level 3, for example, fires pod 0's fan at -125, -75 and -25 and pod 1's at 125, 75 and 25, into
// three consecutive fan slots.
constexpr AngleSpread kFanSpread[kMaxLevel + 1] = {
    {0, {}},
    {1, {30}},
    {2, {75, 25}},
    {3, {125, 75, 25}},
    {4, {175, 125, 75, 25}},
    {5, {225, 175, 125, 75, 25}},
};
// Pairs of levels share a spread (2 and 3, 4 and 5) and differ only by variant from
// kMissileVariant, 0 at even levels and 1 at odd.
constexpr AngleSpread kMissileSpread[kMaxLevel + 1] = {
    {0, {}}, {1, {32}}, {2, {144, 32}}, {2, {144, 32}}, {3, {256, 144, 32}}, {3, {256, 144, 32}},
};
constexpr int16_t kMissileVariant[kMaxLevel + 1] = {0, 1, 0, 1, 0, 1};
constexpr int16_t kGreenAngle = 8;
// BLUE heads by level: angles 15, 50, 85 in head slots 16, 17, 18; variant -1 = no head.
constexpr int16_t kBlueAngle[3] = {15, 50, 85};
// Row by level, column by head; level 3 arms heads 0 and 1 with variant 1 and leaves head 2 empty.
constexpr int16_t kBlueVariant[kMaxLevel + 1][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 0, -1}, {1, 1, -1}, {1, 1, 0}, {1, 1, 1},
};

WeaponState& weapons() {
    return game.ship.weapons;
}
int16_t podKind(int pod) {
    return game.play.values.weaponKind[pod];
}
// Clamped to 0..5 so every lookup by level stays inside the tables, whatever the stored level.
int podLevel(int pod) {
    return std::clamp<int>(game.play.values.weaponLevel[pod], 0, kMaxLevel);
}
// Pod 0 gets the negated angle, which mirrors one pod's spread onto the other.
int16_t podAngle(int pod, int16_t angle) {
    return static_cast<int16_t>(pod == 0 ? -angle : angle);
}
int podShift(int pod) {
    return pod == 0 ? 0 : kPodSlotShift;
}

bool slotsFree(int first, int count) {
    for (int slot = first; slot < first + count; ++slot) {
        if (game.ship.shots.state[slot] != kShotFree) return false;
    }
    return true;
}

void fadeCharge(int16_t& charge) {
    charge = approachShort(kChargeFade, std::min(charge, kChargeHeldCap), 0);
}

// A green charge fades unless the shot is on and the pod carries GREEN; a blue charge fades unless
// the shot is on, the pod carries BLUE and the charge is full, which keeps a blue laser armed
// while held.
void stepCharges() {
    WeaponState& w = weapons();
    const bool firing = w.autoFire > 0;
    for (int pod = 0; pod < 2; ++pod) {
        int16_t* charge = w.laserCharge[pod];
        if (!(firing && podKind(pod) == kWeaponGreen)) fadeCharge(charge[kChargeGreen]);
        if (!(firing && podKind(pod) == kWeaponBlue && charge[kChargeBlue] >= kChargeFull)) {
            fadeCharge(charge[kChargeBlue]);
        }
    }
}

void tryBomb() {
    WeaponState& w = weapons();
    int16_t& bombs = game.play.values.bombs;
    // Fires only when the bomb counter reads exactly 1, the bomb cooldown is spent, a bomb is in
    // stock and both bomb slots are free; it runs whether or not auto-fire is on.
    if (gameButtonCounter(kGameBomb) != 1 || w.weaponCooldown[kBombCooldownPair][kCooldownMain] != 0 ||
        bombs <= 0 || !slotsFree(kBombSlot, 2)) {
        return;
    }
    spawnPodShot(0.0, 0.0, kOwnerShip, 0, kBombSlot, kShotBomb, 0);
    requestEffect(kSoundBomb);
    --bombs;
    w.weaponCooldown[kBombCooldownPair][kCooldownMain] = kBombCooldown;
}

bool podArmedWith(int pod, int16_t kind) {
    return podLevel(pod) > 0 && podKind(pod) == kind;
}

// The first volley group whose main slots, and the fan slots of every RED pod, are free.
int freeVolleyGroup() {
    // Pods not armed RED impose nothing, so with no RED pod only the main slots decide; -1 means
    // every group is busy and no volley fires this frame.
    for (int group = 0; group < kVolleyGroups; ++group) {
        bool free = slotsFree(group * kVolleySlots, kVolleySlots);
        for (int pod = 0; pod < 2 && free; ++pod) {
            if (!podArmedWith(pod, kWeaponRed)) continue;
            free = slotsFree(kPodFirstSlot + kFanSlotsPerGroup * group + podShift(pod),
                             kFanSlotsPerGroup);
        }
        if (free) return group;
    }
    return -1;
}

void fireVolley(int group) {
    const ShipState& ship = game.ship;
    // The volley level is the pods' mean level rounded down and raised to at least 1; pods at 2
    // and 5 give 3, hence inner variant 1 and outer variant 1.
    const int level = std::clamp((podLevel(0) + podLevel(1)) / 2, 1, kMaxLevel);
    const int first = group * kVolleySlots;
    spawnPodShot(-8.0, 12.0, kOwnerShip, 0, first, kShotMain, kInnerVariant[level]);
    spawnPodShot(8.0, 12.0, kOwnerShip, 0, first + 1, kShotMain, kInnerVariant[level]);
    // Level 1 has no outer pair, so its volley fills only the group's first two slots.
    if (kOuterVariant[level] < 0) return;
    const double x = ship.playerX + 12.0;
    for (int side = 0; side < 2; ++side) {
        const int slot = first + 2 + side;
        const double y = ship.playerY + (side == 0 ? -16.0 : 16.0);
        spawnShot(kShotMain, kOuterVariant[level], x, y, 0, 0.0, 0, slot);
        game.ship.shots.animFrame[slot] = 100;
    }
}

// The first missile group whose three slots are free for every RED pod.
int freeMissileGroup() {
    // With no RED pod the inner loop leaves free true, so group 0 is returned at once.
    for (int group = 0; group < 2; ++group) {
        bool free = true;
        for (int pod = 0; pod < 2 && free; ++pod) {
            if (!podArmedWith(pod, kWeaponRed)) continue;
            free = slotsFree(kMissileFirstSlot + kMissilesPerGroup * group + podShift(pod),
                             kMissilesPerGroup);
        }
        if (free) return group;
    }
    return -1;
}

// Spawns the spread's shots, owned by the pod, into consecutive slots from firstSlot, each angle
// mirrored for pod 0.
void fireSpread(int pod, const AngleSpread& spread, int firstSlot, int32_t kind, int16_t variant) {
    for (int i = 0; i < spread.count; ++i) {
        spawnPodShot(0.0, 0.0, static_cast<int16_t>(pod), podAngle(pod, spread.angle[i]),
                     firstSlot + i, kind, variant);
    }
}

void fireBlue(int pod) {
    int16_t& charge = weapons().laserCharge[pod][kChargeBlue];
    // A full charge spawns every armed head whose slot is free and skips the others one by one; a
    // charge between 1 and 127 does nothing until fading brings it back to 0.
    if (charge == kChargeFull) {
        for (int head = 0; head < 3; ++head) {
            const int16_t variant = kBlueVariant[podLevel(pod)][head];
            const int slot = kLaserHeadSlot + head + podShift(pod);
            if (variant < 0 || game.ship.shots.state[slot] != kShotFree) continue;
            spawnPodShot(0.0, 0.0, static_cast<int16_t>(pod), podAngle(pod, kBlueAngle[head]), slot,
                         kShotBlueLaser, variant);
        }
    } else if (charge == 0) {
        charge = kChargeFull;  // the heads follow on the next frame
    }
}

void firePods(bool volleyFired) {
    WeaponState& w = weapons();
    int16_t(&redCooldown)[2] = w.weaponCooldown[kWeaponRed];
    int16_t(&greenCooldown)[2] = w.weaponCooldown[kWeaponGreen];
    // Both pods see the cooldowns as they were before either fired, so two pods of one kind
    // fire together.
    const int missileGroup = redCooldown[kCooldownSub] == 0 ? freeMissileGroup() : -1;
    const bool greenReady = greenCooldown[kCooldownMain] == 0;
    bool missilesFired = false, greenFired = false;
    for (int pod = 0; pod < 2; ++pod) {
        const int level = podLevel(pod);
        if (level == 0) continue;
        const int shift = podShift(pod);
        switch (podKind(pod)) {
            case kWeaponRed:
                if (missileGroup >= 0) {
                    fireSpread(pod, kMissileSpread[level],
                               kMissileFirstSlot + kMissilesPerGroup * missileGroup + shift,
                               kShotMissile, kMissileVariant[level]);
                    missilesFired = true;
                }
                // Fans go out only on a frame whose volley fired, into the fan slots of the group
                // updateWeapons has just stored.
                if (volleyFired) {
                    fireSpread(pod, kFanSpread[level],
                               kPodFirstSlot + kFanSlotsPerGroup * w.volleyGroup + shift, kShotFan,
                               1);
                }
                break;
            case kWeaponGreen: {
                int16_t& charge = w.laserCharge[pod][kChargeGreen];
                const int head = kLaserHeadSlot + shift;
                // GREEN needs its cooldown spent, its charge drained to 0 and its head slot free;
                // the pod's level becomes the shot's variant.
                if (greenReady && charge == 0 && game.ship.shots.state[head] == kShotFree) {
                    spawnPodShot(0.0, 0.0, static_cast<int16_t>(pod), podAngle(pod, kGreenAngle),
                                 head, kShotGreenLaser, static_cast<int16_t>(level));
                    charge = kChargeFull;
                    greenFired = true;
                }
                break;
            }
            case kWeaponBlue:
                fireBlue(pod);
                break;
            default:
                break;
        }
    }
    // Missiles use the RED pair's sub cooldown, leaving its main one to the volley; both are set
    // once here, after both pods have had their turn.
    if (missilesFired) redCooldown[kCooldownSub] = kMissileCooldown;
    if (greenFired) greenCooldown[kCooldownMain] = kGreenCooldown;
}

}  // namespace

void updateWeapons() {
    WeaponState& w = weapons();
    const ShipState& ship = game.ship;
    // With control taken or the ship dead, only the charges fade; cooldowns, auto-fire and firing
    // all hold still.
    if (ship.controlMode != 0 || ship.playerAlive == 0) {
        for (auto& pod : w.laserCharge) {
            for (int16_t& charge : pod)
                fadeCharge(charge);
        }
        return;
    }
    for (auto& pair : w.weaponCooldown) {
        for (int16_t& cooldown : pair) {
            if (cooldown > 0) --cooldown;
        }
    }
    for (auto& pod : w.laserCharge) {
        // approachShort steps each green charge toward 0 by 2 every active frame; while a GREEN
        // pod fires, fading is skipped and this is its only drain.
        pod[kChargeGreen] = approachShort(kGreenChargeDrain, pod[kChargeGreen], 0);
    }
    if (game.scene.sceneFrame < kQuietSceneFrames) return;
    if (w.autoFire > 0) --w.autoFire;
    if (gameButtonCounter(kGameShot) > 0) w.autoFire = kAutoFireFrames;
    // Charges step before firing, so a blue charge set to full this frame is kept on the next one,
    // when its heads spawn.
    stepCharges();
    tryBomb();
    if (w.autoFire <= 0) return;
    bool volleyFired = false;
    if (w.weaponCooldown[kWeaponRed][kCooldownMain] == 0) {
        const int group = freeVolleyGroup();
        if (group >= 0) {
            fireVolley(group);
            // Stored before firePods so the RED fans land in the group the volley just used.
            w.volleyGroup = static_cast<int16_t>(group);
            w.weaponCooldown[kWeaponRed][kCooldownMain] = kVolleyCooldown;
            volleyFired = true;
        }
    }
    firePods(volleyFired);
}
