#include "enemies/kinds/kind_dispatch.h"

#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "shell/game_globals.h"
#include "stages/stage_dispatch.h"

namespace {

constexpr int32_t kSharedKinds = 24;
constexpr int32_t kLastStageKind = 34;
constexpr int16_t kLateImageSet = 1;

template <typename Record>
using Routine = void (*)(Record&);

// A kind's routine for the first image set (stages 1..6) and, where the kind looks and acts
// differently in the late set (stages 7 on), the routine for that set.
template <typename Record>
struct KindRow {
    Routine<Record> firstSet;
    Routine<Record> lateSet;
};

using EnemyRow = KindRow<Enemy>;
using PartRow = KindRow<EnemyPart>;

constexpr EnemyRow kEnemyKinds[kSharedKinds] = {
    {&updateDivingFighter, nullptr},                // 0 diving fighter
    {&updateGroundVehicle, nullptr},                // 1 path-following ground vehicle
    {&updateMedalBox, nullptr},                     // 2 medal box
    {&updateItemCarrier, nullptr},                  // 3 item carrier
    {&updateGunEmplacement, nullptr},               // 4 gun emplacement
    {&updateGunship, &updateLateGunship},           // 5 gunship
    {&updateStarGunTank, nullptr},                  // 6 tank
    {&updateHeavyTank, &updateLateHeavyTank},       // 7 heavy tank
    {&updateDivingFighter, nullptr},                // 8 fighter with a flown break-off
    {&updateSwooper, nullptr},                      // 9 spinning swooper
    {&updateFourLeggedWalker, nullptr},             // 10 four-legged walker
    {&updateSixLeggedWalker, nullptr},              // 11 six-legged walker
    {&updateHunter, nullptr},                       // 12 hunter
    {&updateGroundVehicle, &updateChasingFighter},  // 13 ground vehicle; late: chasing fighter
    {&updateRetreatingFighter, nullptr},            // 14 heavy fighter
    {&updateRetreatingFighter, nullptr},            // 15 small fighter
    {nullptr, nullptr},                             // 16..21 have no routine
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {&updateFallingWreck, nullptr},  // 22 wreck
    {&updateMusicCue, nullptr},      // 23 music switch
};

constexpr PartRow kPartKinds[kSharedKinds] = {
    {&updateVehicleTurret, nullptr},                 // 0 vehicle turret and mortar
    {&updateCarrierFitting, nullptr},                // 1 overlay and small burst turret
    {&updateEmplacementGun, nullptr},                // 2 emplacement guns, rail gun and its line
    {&updateGunshipPod, &updateLateGunshipFitting},  // 3 gun pods (late set: pods and guns)
    {&updateTankHatch, nullptr},                     // 4 hatch and star gun
    {&updateHeavyTankGun, &updateLateHeavyTankGun},  // 5 heavy tank guns and hatch
    {&updateFourLeggedWalkerPart, nullptr},          // 6 four-legged walker
    {&updateSixLeggedWalkerPart, nullptr},           // 7 six-legged walker
    {&updateVehicleTurret, nullptr},                 // 8 vehicle turret
    {nullptr, nullptr},                              // 9..16 have no routine
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {&updateEmplacementGun, nullptr},    // 17 emplacement guns, as 2
    {&updateVehicleTurret, nullptr},     // 18 vehicle turret, as 0
    {nullptr, nullptr},                  // 19 has no routine
    {&updateScrollingExhaust, nullptr},  // 20 exhaust flame of a scrolling body
    {&updateGlow, nullptr},              // 21 glow
    {&updateExhaustFlame, nullptr},      // 22 exhaust flame
    {&updateCaterpillarTrack, nullptr},  // 23 caterpillar track
};

template <typename Record, typename StageRoutine>
void runKind(Record& record, const KindRow<Record>* rows, StageRoutine stageRoutine) {
    const int32_t kind = record.kind;
    if (kind >= 0 && kind < kSharedKinds) {
        const KindRow<Record>& row = rows[kind];
        const bool late = game.images.loadedSharedSet == kLateImageSet && row.lateSet != nullptr;
        const Routine<Record> routine = late ? row.lateSet : row.firstSet;
        if (routine != nullptr) routine(record);
    } else if (kind >= kSharedKinds && kind <= kLastStageKind) {
        stageRoutine(record);
    }
}

}  // namespace

void runEnemyKind(Enemy& e) {
    runKind(e, kEnemyKinds, &updateStageEnemy);
}

void runPartKind(EnemyPart& p) {
    runKind(p, kPartKinds, &updateStagePart);
}
