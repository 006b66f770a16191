// The ending's director: it puts the ship on auto-pilot in open space, reads the staff text,
// sends the fleet past, calls in the player's carrier and the earth, fades the picture to black
// under the staff roll, and ends the game once the roll has passed.
//
// Frames are counted by the record's age, which is 1 on the first frame after the set-up: "the
// 108th frame" is the frame on which the age reads 108.
#include "enemies/enemy.h"
#include "enemies/enemy_spawn.h"
#include "shell/game_globals.h"
#include "stages/ending/ending.h"
#include "stages/ending/staff_roll.h"
#include "stages/ending/staff_text.h"
#include "stages/stage_rules.h"
#include "world/math/random.h"

namespace {

constexpr int32_t kFleetCode = 33;     // layer 1, kind 25
constexpr int32_t kEarthCode = 1;      // layer 0, kind 25
constexpr int32_t kCarrierCode = 138;  // layer 3, kind 26
constexpr int32_t kCarrierKind = 26;
constexpr int16_t kCarrierLayerFirstSlot = 280;
constexpr int32_t kCarrierCalledAt = 108;  // age
constexpr double kEndingScroll = -1.0;
constexpr double kLandingShadowScale = 1.0;
constexpr int16_t kLandingShadowOffset = 20;
// The black picture at twice the screen's size covers it wherever the camera's swing (160
// pixels) and the shake put the picture's centre. Any larger only costs: a software renderer
// fills a scratch surface of the whole scaled size every frame.
constexpr double kCoversTheScreen = 200.0;
constexpr int16_t kBlendAlpha = 2;
constexpr int32_t kFadeStepFrames = 6;  // 255 steps: about 25 seconds to black
constexpr int16_t kOpaque = 255;
constexpr int32_t kStageComplete = 100000;
constexpr int16_t kFleetVisibleMargin = 32;

// The fleet, far to near: each image's carriers take the first free slots of layer 1 from
// their start offset on, so nearer carriers are drawn over farther ones.
struct FleetPlace {
    int16_t image;
    int16_t startOffset;
    double x, y;
};
constexpr FleetPlace kFleet[] = {
    {1, 1, 120, -120}, {1, 1, 250, 80},   {1, 1, 380, -150}, {1, 1, 470, 120},
    {1, 1, 600, -80},  {1, 1, 750, 160},  {1, 1, 900, 0},    {2, 10, 260, -80},
    {2, 10, 430, 40},  {2, 10, 600, -160}, {2, 10, 780, 80},  {2, 10, 990, -130},
    {3, 20, 420, 180}, {3, 20, 600, -180}, {3, 20, 840, 160}, {4, 25, 400, -200},
    {4, 25, 600, 70},  {4, 25, 720, 240},  {5, 30, 590, 190},
};

// Controller fields: the staff lines read at the start in workInt2, the count the roll held on
// the previous frame in workInt1.
void sendTheFleet() {
    for (const FleetPlace& place : kFleet) {
        EnemySpawnBlock block{};
        block.kindCode = kFleetCode;
        block.x = place.x;
        block.y = place.y;
        block.imageIndex = place.image;
        Enemy* carrier = spawnEnemyAt(block, place.startOffset);
        if (carrier != nullptr) carrier->visibleMargin = kFleetVisibleMargin;
    }
}

void setUp(Enemy& e) {
    e.visibleMargin = -1;
    e.removeMargin = -1;
    e.hitClass = 0;
    e.shadowOffset = -1;
    game.ship.controlMode = 1;
    game.map.groundMode = 1;
    game.map.secondShadowAlpha = 0;
    StaffRoll& roll = game.stageShared.staffRoll;
    e.workInt2 = readStaffText(kStaffTextPath, roll);
    holdStaffRoll();
    game.ship.shipShadowScale = kLandingShadowScale;
    game.ship.shipShadowOffset = kLandingShadowOffset;
    game.map.scrollSpeed = kEndingScroll;
    game.map.targetScrollSpeed = kEndingScroll;
    e.imageIndex = 0;
    e.scalePercent = kCoversTheScreen;
    e.blendMode = kBlendAlpha;
    e.blendParam = 0;
    e.state = kStateActive;
    sendTheFleet();
}

void callTheCarrierAndTheEarth() {
    Enemy* carrier = spawnChildEnemy(kCarrierCode, 0.0, 0.0, 512, 0);
    if (carrier != nullptr) carrier->direction = 512.0;
    spawnChildEnemy(kEarthCode, 640.0, -240.0, 0, 0);
    // The bombing below is the same in every game, whatever came before the ending.
    seedRandom(1);
}

bool carrierGone() {
    return countEnemies(kCarrierLayerFirstSlot, kStateActive, kCarrierKind, 0, 0, 0.0) == 0;
}

// With staff lines the game ends once the roll has passed, and the picture fades to black
// meanwhile; without any it ends once the carrier has flown off with the ship.
void fadeAndEnd(Enemy& e) {
    const int16_t lines = game.stageShared.staffRoll.staffLineCount;
    if (e.workInt1 > 0) {
        if (lines == 0) game.play.stageClearCounter = kStageComplete;
        if (e.age % kFadeStepFrames == 0 && e.blendParam < kOpaque) e.blendParam += 1;
    }
    e.workInt1 = lines;
    if (e.workInt2 == 0 && e.age > kCarrierCalledAt && carrierGone()) {
        game.play.stageClearCounter = kStageComplete;
    }
}

}  // namespace

void endingController(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
        return;
    }
    if (e.state != kStateActive) return;
    e.x = 0.0;
    e.y = 0.0;
    if (e.age <= kCarrierCalledAt) holdStaffRoll();
    if (e.age == kCarrierCalledAt) callTheCarrierAndTheEarth();
    fadeAndEnd(e);
}
