// The rules every stage handler follows, as helpers: the record states, velocity from a heading,
// moving with the ground, children that are not map placements, generators, parts added from a
// table, guarded reads of part lists, the looping sections the opening controllers release, and
// terrain that stage objects make solid.
#pragma once

#include <cstdint>
#include <span>

#include "enemies/kinds/kind_build.h"

struct Enemy;
struct EnemyPart;
struct EnemyBullet;

// Record states. A handler sets itself up in its first state and moves to the active one;
// the framework (or the handler) marks it destroyed; what follows is the handler's own.
constexpr int16_t kStateFree = 0;
constexpr int16_t kStateSpawned = 1;
constexpr int16_t kStateActive = 2;
constexpr int16_t kStateDestroyed = 3;
constexpr int16_t kStateDying = 4;
// A stage target's death states start here: the target count treats them as fallen.
constexpr int16_t kStateFallenTarget = 5;

// The stage's own sounds (0..4) live in the effect slots from 36 on.
constexpr int kFirstStageSoundSlot = 36;
void requestStageSound(int index);
// A loop sound of the stage sounds while a handler keeps it going, and fades once none does.
void keepStageLoop(int index);

// An angle as an index of the sine and cosine tables: truncated, then wrapped into one turn,
// so a negative or oversized direction never indexes outside them.
int angleIndex(double angle);
// (cos, sin)(direction) x speed.
void velocityFromHeading(double direction, double speed, double& velocityX, double& velocityY);

// Things standing on the ground move with the map.
void moveWithGround(double& x);

// A stage bullet's first frame: its speed scaled by the difficulty and the current rank, its
// velocity along its heading, its firing sound and one hit circle at its centre.
void launchStageBullet(EnemyBullet& bullet, int sound, int16_t radius);
// The same for a bullet that leaves the muzzle at a share of that speed and gathers speed: its
// full speed is kept in workReal1, and each active frame adds up to speedStep to its speed.
void launchGatheringBullet(EnemyBullet& bullet, int sound, int16_t radius, double launchShare);
void flyGatheringBullet(EnemyBullet& bullet, double speedStep);

// A boss's life by its states: the set-up on its first frame, its active frames, its fall once
// destroyed, and then its wreck, a fallen stage target, lying on the ground until it has
// scrolled out of the field with its parts. False when the set-up freed it (a full part table).
// A boss with a wreck of its own gives its frames; one that leaves a dying record behind (a
// form that hands over to the next) gives that state's frames too.
struct BossSteps {
    void (*setUp)(Enemy& boss);
    void (*live)(Enemy& boss);
    void (*fall)(Enemy& boss);
    void (*wreck)(Enemy& boss) = nullptr;  // none: it lies on the ground until it is gone
    void (*dying)(Enemy& boss) = nullptr;
};
bool runBossStates(Enemy& boss, const BossSteps& steps);
// The same, and then its time limit counted down, whatever state it is in.
void runBossFrame(Enemy& boss, const BossSteps& steps);

// An enemy a handler spawns: a child in place, not a map placement (it neither enters at an
// edge nor is placed again by its kind). nullptr when its layer is full.
Enemy* spawnChildEnemy(int32_t kindCode, double x, double y, int32_t angle, int16_t imageIndex,
                       int32_t mapColumn = 0, int32_t mapRow = 0);

// A generator draws nothing and touches nothing; the map's image index is its behaviour variant.
void setUpGenerator(Enemy& generator);
int16_t generatorVariant(const Enemy& generator);

// Hit circles as rows; the rest of the list is cleared.
void setHitCircles(Enemy& enemy, std::span<const HitCircle> circles);
void setHitCircles(EnemyPart& part, std::span<const HitCircle> circles);

// An enemy's parts as a table, added in table order (a parent before the parts that hang on it).
struct PartPlacement {
    PartList list;
    int16_t entry;
    int32_t kind;
    int32_t variant;
    double localX;
    double localY;
    int32_t angle;
    int16_t parentEntry;  // entry of `extraParts` the part hangs on; -1 for the owner
};
constexpr int16_t kOnOwner = -1;
// False, with the owner already freed, as soon as one add fails: the set-up must stop there.
bool addPartsFromTable(Enemy& owner, std::span<const PartPlacement> placements);

// The part in a list entry, only when the entry holds a part that still belongs to the owner.
EnemyPart* listedPart(const Enemy& owner, PartList list, int entry);
// The state of a listed part; 0 when the entry holds none.
int16_t listedPartState(const Enemy& owner, PartList list, int entry);

// The looping sections of the map: is the view wholly inside one, and letting it run on.
bool viewInsideLoop(int loop);
void releaseLoop(int loop);

// Solid terrain written by a stage object over a block of cells from (column, row), columns
// folded into the loop in effect and everything outside the map left alone; the block and what
// it held are remembered until they are taken back.
void makeTerrainSolid(int column, int row, int width, int height);
void clearTerrain(int column, int row, int width, int height);
// At a restart the objects are gone: their blocks get back the codes they had.
void takeBackStageTerrain();
// A new map: the remembered blocks belonged to the old one.
void forgetStageTerrain();

// Everything handlers share, as a stage or a restart begins.
void resetStageSharedState();
