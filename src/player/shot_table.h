// The player's shot table: 218 slots stored as parallel arrays, and the slot ranges of each use.
#pragma once

#include <cstdint>

constexpr int kShotSlots = 218;
constexpr int kShotCircles = 8;

// Kind numbers of the shot handlers.
enum ShotKind : int32_t {
    kShotMain = 0,
    kShotFan = 1,
    kShotBomb = 2,
    kShotGreenLaser = 5,
    kShotGreenSegment = 6,
    kShotBlueLaser = 8,
    kShotBlueSegment = 9,
    kShotTrail = 10,
    kShotMissile = 11,
};

enum ShotState : int32_t { kShotFree = 0, kShotSpawned = 1, kShotActive = 2, kShotEnding = 3 };

// The owner values: a pod index, or anything above 1 for the ship.
constexpr int16_t kOwnerShip = 2;

// Slot ranges. Pod 1 uses the pod-0 ranges shifted by kPodSlotShift.
constexpr int kVolleySlots = 4;  // groups 0..3 at slots 0-3, 4-7, 8-11, 12-15
constexpr int kVolleyGroups = 4;
constexpr int kPodFirstSlot = 16;  // pod 0: 16..115
constexpr int kPodLastSlot = 115;
constexpr int kPodSlotShift = 100;     // pod 1: 116..215
constexpr int kFanSlotsPerGroup = 5;   // RED fan of volley group g: 16 + 5g ..
constexpr int kMissileFirstSlot = 36;  // two groups of three
constexpr int kMissilesPerGroup = 3;
constexpr int kLaserHeadSlot = 16;  // GREEN head; BLUE heads 16, 17, 18
constexpr int kGreenSegmentFirstSlot = 17;
constexpr int kBlueSegmentFirstSlot = 21;
constexpr int kTrailFirstSlot = 42;
constexpr int kBombSlot = 216;
constexpr int kBombSpareSlot = 217;  // stays free while a blast lives

// Structure of arrays, so the hit scans over all slots touch only the fields they read.
struct ShotTable {
    int32_t state[kShotSlots];
    int32_t kind[kShotSlots];
    int16_t variant[kShotSlots];
    double x[kShotSlots];
    double y[kShotSlots];
    int16_t angle[kShotSlots];
    int16_t baseAngle[kShotSlots];
    int32_t damage[kShotSlots];
    double lifetimeA[kShotSlots];  // straight shots and missiles: their speed
    double speedX[kShotSlots];
    double speedY[kShotSlots];
    int16_t hitRadius[kShotSlots][kShotCircles];  // 0 ends the list
    double hitOffsetX[kShotSlots][kShotCircles];
    int16_t hitOffsetY[kShotSlots][kShotCircles];
    double cullMargin[kShotSlots];  // -1: never culled
    double turnRate[kShotSlots];
    int32_t age[kShotSlots];
    int32_t frame[kShotSlots];
    int16_t alpha[kShotSlots];
    int16_t blendAlpha[kShotSlots];
    double scale[kShotSlots];
    double scaleTarget[kShotSlots];
    int16_t param[kShotSlots];
    double extra[kShotSlots][4];
    uint8_t isProjectile[kShotSlots];
    uint8_t hitByCircles[kShotSlots];
    double attachX[kShotSlots];
    double attachY[kShotSlots];
    int16_t angleOffset[kShotSlots];
    int16_t animFrame[kShotSlots];
    uint8_t hitSparkStarted[kShotSlots];
    uint8_t isBeam[kShotSlots];
    double laserLength[kShotSlots];
    double laserStartX[kShotSlots];
    double laserStartY[kShotSlots];
    double laserEndX[kShotSlots];
    double laserEndY[kShotSlots];
    int16_t targetKind[kShotSlots];  // homing lock: 0 enemy, 1 enemy part, 2 missile; -1 none
    int16_t targetIndex[kShotSlots];
    double homingTargetX[kShotSlots];
    double homingTargetY[kShotSlots];
    int16_t homingState[kShotSlots];  // 1 no point, 2 point valid this frame
    int16_t owner[kShotSlots];
};
