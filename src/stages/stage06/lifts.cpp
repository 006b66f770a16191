// Shafts in the deck: the lift, whose doors fold open before a gun deck with four flak guns
// rises out of the clouds below and locks in place (it sinks away again once its guns are
// gone), and the launch hatch, out of which hovercraft rise one after another. Both stand on
// the deck and scroll with it; their shaft, platform and door leaves are parts of one kind.
#include <algorithm>
#include <span>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage06/stage06.h"
#include "stages/stage_rules.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kLiftPartKind = 32;
constexpr int32_t kFlakGunKind = 31;
constexpr int32_t kPlatform = 0;
constexpr int32_t kShaft = 1;
constexpr int32_t kDoorShut = 2;  // the leaves fold down through 2..5
constexpr int32_t kDoorOpen = 5;
constexpr int32_t kDoorStepFrames = 6;
constexpr int kHatchSound = 3;
constexpr int kElevatorSoundSlot = kFirstStageSoundSlot + 4;
constexpr int32_t kHovercraftFromHatch = 192;  // layer 4, drawn over the deck and its hatches

// The shaft pictures are 480 pixels across; each shaft draws them at its own size.
constexpr double kLiftSize = 0.5;
constexpr double kHatchSize = 0.4;
constexpr double kLeafOffset = 120.0;  // a leaf's centre from the shaft's centre at full size

// What happens, kept in the owner's workInt1; the owner's workShort stays negative (its guns
// wait) until the deck has locked in place.
enum ShaftStep : int32_t {
    kShut = 0,
    kOpening = 1,
    kRaising = 2,  // the lift's platform rises; the hatch's hovercraft
    kUp = 3,       // the lift's guns fire; the hatch waits between launches
    kLowering = 4,
    kClosing = 5,
    kDone = 6,
};

constexpr double kOpensBelowX = 250.0;
constexpr double kDeckLowest = 60.0;  // percent of its size while it is deep in the shaft
constexpr double kRiseStep = 0.35;
constexpr int32_t kBrightnessLowest = 110;
constexpr double kGunAt = 66.0;
constexpr int32_t kLaunchGap = 210;  // frames between two hovercraft out of one hatch
constexpr int32_t kClearAfterLaunch = 100;

PartPlacement shaftPart(PartList list, int16_t entry, int32_t variant, double x, double y,
                        int32_t angle) {
    return {list, entry, kLiftPartKind, variant, x, y, angle, kOnOwner};
}

// Shaft (under), platform (under, lift only), guns (over, lift only), the two leaves (over).
bool addShaft(Enemy& e, double size, bool withDeck) {
    PartPlacement parts[9];
    int n = 0;
    parts[n++] = shaftPart(PartList::Under, 0, kShaft, 0, 0, 0);
    if (withDeck) {
        parts[n++] = shaftPart(PartList::Under, 1, kPlatform, 0, 0, 0);
        const double at[4][2] = {
            {kGunAt, -kGunAt}, {kGunAt, kGunAt}, {-kGunAt, -kGunAt}, {-kGunAt, kGunAt}};
        for (int16_t i = 0; i < 4; ++i)
            parts[n++] = {PartList::Over, i, kFlakGunKind, 0, at[i][0], at[i][1], 512, kOnOwner};
    }
    parts[n++] = shaftPart(PartList::Over, 4, kDoorShut, 0, -kLeafOffset * size, 0);
    parts[n++] = shaftPart(PartList::Over, 5, kDoorShut, 0, kLeafOffset * size, 512);
    if (!addPartsFromTable(e, std::span<const PartPlacement>(parts, n))) return false;
    for (const PartList list : {PartList::Under, PartList::Over}) {
        for (int entry = 0; entry < 6; ++entry) {
            EnemyPart* p = listedPart(e, list, entry);
            if (p == nullptr || p->kind != kLiftPartKind) continue;
            p->scalePercent = 100.0 * size;
        }
    }
    return true;
}

void setDeckHeight(Enemy& e, double percent);

void setUpShaft(Enemy& e, double size, bool withDeck) {
    e.workInt3 = std::clamp<int32_t>(e.imageIndex, 0, 2) + 1;  // hovercraft to launch
    e.imageIndex = -1;
    e.hitClass = 0;
    e.drawAngle = 0;
    e.visibleMargin = 160;
    e.removeMargin = 200;
    e.ignoreTerrain = 1;
    e.x = e.entryEdge == -1 ? 320.0 + 240.0 * size : e.x + 240.0 * size;
    e.workShort = -1;
    if (!addShaft(e, size, withDeck)) return;
    if (withDeck) setDeckHeight(e, kDeckLowest);
    e.workInt1 = kShut;
    e.state = kStateActive;
}

EnemyPart* door(const Enemy& e, int leaf) {
    return listedPart(e, PartList::Over, 4 + leaf);
}

// The leaves fold one picture every few frames; true once both are where they are going.
bool foldDoors(Enemy& e, int32_t target) {
    bool there = true;
    for (int leaf = 0; leaf < 2; ++leaf) {
        EnemyPart* d = door(e, leaf);
        if (d == nullptr) continue;
        if (d->imageIndex != target && e.workInt2 % kDoorStepFrames == 0)
            d->imageIndex += d->imageIndex < target ? 1 : -1;
        there = there && d->imageIndex == target;
    }
    return there;
}

// The platform and its guns at one height: their size and how much light reaches them.
void setDeckHeight(Enemy& e, double percent) {
    const double lift = (percent - kDeckLowest) / (100.0 - kDeckLowest);
    const auto brightness =
        static_cast<int32_t>(kBrightnessLowest + (255 - kBrightnessLowest) * lift);
    if (EnemyPart* deck = listedPart(e, PartList::Under, 1)) {
        deck->scalePercent = percent * kLiftSize;
        deck->brightness = brightness;
    }
    for (int i = 0; i < 4; ++i) {
        if (EnemyPart* gun = listedPart(e, PartList::Over, i)) {
            gun->scalePercent = percent;
            gun->brightness = brightness;
        }
    }
    e.workReal1 = percent;
}

bool gunsGone(const Enemy& e) {
    for (int i = 0; i < 4; ++i) {
        if (listedPartState(e, PartList::Over, i) == kStateActive) return false;
    }
    return true;
}

void nextStep(Enemy& e, int32_t step) {
    e.workInt1 = step;
    e.workInt2 = 0;
}

void runLift(Enemy& e) {
    switch (e.workInt1) {
        case kShut:
            setDeckHeight(e, kDeckLowest);
            if (e.x < kOpensBelowX) {
                requestStageSound(kHatchSound);
                nextStep(e, kOpening);
            }
            break;
        case kRaising:
            keepLoopingEffect(kElevatorSoundSlot);
            setDeckHeight(e, approach(e.workReal1, kRiseStep, 100.0));
            if (e.workReal1 == 100.0) {
                requestStageSound(kHatchSound);  // the locks close under the deck
                e.workShort = 0;
                nextStep(e, kUp);
            }
            break;
        case kUp:
            if (gunsGone(e)) {
                e.workShort = -1;
                nextStep(e, kLowering);
            }
            break;
        case kLowering:
            keepLoopingEffect(kElevatorSoundSlot);
            setDeckHeight(e, approach(e.workReal1, kRiseStep * 1.5, kDeckLowest));
            if (e.workReal1 == kDeckLowest) {
                requestStageSound(kHatchSound);
                nextStep(e, kClosing);
            }
            break;
        default:
            break;
    }
}

// Hatch fields: hovercraft still to launch in workInt3.
void runHatch(Enemy& e) {
    switch (e.workInt1) {
        case kShut:
            if (e.x < kOpensBelowX + 40.0 && e.workInt3 > 0) {
                requestStageSound(kHatchSound);
                nextStep(e, kOpening);
            }
            break;
        case kRaising:
            spawnChildEnemy(kHovercraftFromHatch, e.x, e.y, 0, 1);
            e.workInt3 -= 1;
            nextStep(e, kUp);
            break;
        case kUp:
            if (e.workInt2 == kClearAfterLaunch && e.workInt3 == 0) {
                requestStageSound(kHatchSound);
                nextStep(e, kClosing);
            } else if (e.workInt2 >= kLaunchGap) {
                nextStep(e, kRaising);
            }
            break;
        default:
            break;
    }
}

// The two kinds of shaft: their size, whether a gun deck rides in them, and what they do
// between opening and closing their doors.
struct ShaftKind {
    double size;
    bool withDeck;
    void (*run)(Enemy& shaft);
};
constexpr ShaftKind kLift = {kLiftSize, true, &runLift};
constexpr ShaftKind kHatch = {kHatchSize, false, &runHatch};

// The doors fold open before what rises and shut after it; the kind runs the rest.
void runShaft(Enemy& e, const ShaftKind& kind) {
    if (e.state == kStateSpawned) {
        setUpShaft(e, kind.size, kind.withDeck);
        return;
    }
    moveWithGround(e.x);
    if (e.state != kStateActive) return;
    e.workInt2 += 1;
    if (e.workInt1 == kOpening) {
        if (foldDoors(e, kDoorOpen)) nextStep(e, kRaising);
    } else if (e.workInt1 == kClosing) {
        if (foldDoors(e, kDoorShut)) nextStep(e, kDone);
    } else {
        kind.run(e);
    }
}

}  // namespace

void stage6Lift(Enemy& e) {
    runShaft(e, kLift);
}

void stage6LaunchHatch(Enemy& e) {
    runShaft(e, kHatch);
}

// Shaft, platform and leaves only follow their owner: it sets their pictures and sizes.
void stage6LiftPart(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.hitClass = 0;
        p.visibleMargin = 240.0;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    attachToOwner(p);
}
