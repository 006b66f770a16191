// The climb into orbit. The stage opens with the scroll held still and the ship on auto-pilot
// below the screen: its engine lights and it rises on a long flame into the field. On the
// opening's 108th frame the earth fades in beneath it, the scroll starts and the first
// formation arrives; the player takes over once the ship has settled. The earth sinks away as
// the fleet is reached, while clouds stream past over it. After a restart a keeper placed at
// the checkpoints puts the earth and the stage's sky back.
#include "enemies/enemy.h"
#include "shell/game_globals.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_rules.h"
#include "world/math/random.h"
#include "world/math/stepping.h"

namespace {

// Frames of the opening, counted from 1 on the controller's first frame (the framework
// advances a record's age after its handler, so the handler's frame number is age + 1).
constexpr int32_t kRoarFrom = 24;
constexpr int32_t kClimbFrom = 30;
constexpr int32_t kEarthAndFormation = 108;
constexpr int32_t kHandOver = 220;
constexpr int16_t kOrbitFlame = 5;
constexpr double kShipStartX = -380.0;  // below the screen
constexpr double kShipParkX = -160.0;
constexpr double kClimbStep = 2.0;
constexpr double kCruiseScroll = -1.0;
constexpr double kLaunchScroll = -6.0;  // the first rush past the clouds, easing off
constexpr double kOpeningAccel = 0.05;

// The first formation: five small craft in a shallow V ahead of the ship.
struct Slot {
    double x;
    double y;
};
constexpr Slot kFirstFormation[] = {{370, 0}, {400, -70}, {400, 70}, {430, -140}, {430, 140}};
constexpr int16_t kSwooper = 0;

// The earth, drawn large so that only its limb shows along the bottom of the screen; it sinks
// as the map advances, so a restart finds it where it was.
constexpr double kEarthScale = 220.0;
constexpr double kEarthStartX = -720.0;
constexpr double kEarthSinkPerPixel = 0.05;
constexpr double kEarthRadius = 256.0 * kEarthScale / 100.0;
constexpr double kEarthGoneX = -320.0 - kEarthRadius;
constexpr int16_t kFadeStep = 4;
constexpr int16_t kEarthImage = 0;
constexpr int16_t kFirstCloud = 1;
constexpr int16_t kCloudImages = 5;
constexpr int32_t kCloudEvery = 40;
constexpr double kCloudDrift = 0.6;  // beyond the scroll: the clouds turn with the earth
constexpr int16_t kCloudAlpha = 150;
constexpr int16_t kAlphaBlend = 2;

constexpr int kOpeningLayer = 2;
constexpr int32_t kOpeningKind = 33;
constexpr int kEarthLayer = 0;
constexpr int32_t kEarthKind = 34;

// The stage's sky: no ground for shadows, the deep backdrop shown, and the long flame.
void enterOrbit() {
    game.map.groundMode = 0;
    game.map.showBackdrop = 1;
    game.ship.forcedFlameSize = kOrbitFlame;
}

void setUpInvisible(Enemy& e) {
    e.imageIndex = -1;
    e.hitClass = 0;
    e.visibleMargin = 0;
    e.removeMargin = -1;
    e.shadowOffset = -1;
}

void spawnFirstFormation() {
    for (const Slot& s : kFirstFormation)
        spawnChildEnemy(kCraftCode, s.x, s.y, 512, kSwooper);
}

void runOpening(Enemy& e) {
    const int32_t frame = e.age + 1;
    ShipState& ship = game.ship;
    if (frame >= kRoarFrom) keepStageLoop(kJetRoarLoop);
    if (frame >= kClimbFrom) ship.playerX = approach(ship.playerX, kClimbStep, kShipParkX);
    if (frame == kEarthAndFormation) {
        spawnChildEnemy(kEarthCode, 0.0, 0.0, 0, kEarthImage);
        spawnFirstFormation();
        game.map.scrollSpeed = 0.0;
        game.map.targetScrollSpeed = kLaunchScroll;
        game.map.scrollAccel = kOpeningAccel;
    }
    if (frame == kEarthAndFormation + 60) game.map.targetScrollSpeed = kCruiseScroll;
    if (frame >= kHandOver) {
        ship.playerX = kShipParkX;
        ship.controlMode = 0;
        game.map.scrollAccel = 0.1;
        e.state = kStateFree;
    }
}

// Any record of the kind in the layer, also one that has not yet run its first frame.
bool present(int layer, int32_t kind) {
    const EnemyLayerRange range = kEnemyLayerRanges[layer];
    for (int slot = range.firstSlot; slot < range.firstSlot + range.slotCount; ++slot) {
        const Enemy& e = enemies[slot];
        if (e.state != kStateFree && e.kind == kind) return true;
    }
    return false;
}

double earthX() {
    return kEarthStartX + game.map.scrollX * kEarthSinkPerPixel;
}

double earthLimb() {
    return earthX() + kEarthRadius;
}

void setUpEarth(Enemy& e) {
    setUpInvisible(e);
    e.imageIndex = kEarthImage;
    e.scalePercent = kEarthScale;
    e.visibleMargin = static_cast<int16_t>(kEarthRadius);
    e.blendMode = kAlphaBlend;
    e.blendParam = 0;
    e.x = earthX();
    e.y = 0.0;
}

void setUpCloud(Enemy& e) {
    setUpInvisible(e);
    e.visibleMargin = 200;
    e.scalePercent = 100.0 + nextRandom() % 60;
    e.drawAngle = static_cast<int16_t>(nextRandom() % 1024);
    e.blendMode = kAlphaBlend;
    e.blendParam = kCloudAlpha;
}

void runEarth(Enemy& e) {
    e.x = earthX();
    e.blendParam = approachShort(kFadeStep, e.blendParam, 255);
    if (e.x < kEarthGoneX) {
        e.state = kStateFree;
        return;
    }
    const double limb = earthLimb();
    if (e.age % kCloudEvery != 0 || limb < -300.0) return;
    const double y = nextRandom() % 640 - 320.0;
    const auto image = static_cast<int16_t>(kFirstCloud + nextRandom() % kCloudImages);
    spawnChildEnemy(kEarthCode, limb - 60.0, y, 0, image);
}

// Clouds ride the earth's turning surface and fade out toward its limb.
void runCloud(Enemy& e) {
    e.x += game.map.scrollSpeed * kEarthSinkPerPixel - kCloudDrift;
    const double depth = earthLimb() - e.x;
    e.blendParam = static_cast<int16_t>(depth < 120.0 ? kCloudAlpha * depth / 120.0 : kCloudAlpha);
    if (e.blendParam <= 0 || e.x < -520.0) e.state = kStateFree;
}

}  // namespace

void stage7Opening(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpInvisible(e);
        enterOrbit();
        game.ship.controlMode = 1;
        game.ship.playerX = kShipStartX;
        requestStageSound(kJetStartSound);
        e.state = kStateActive;
    }
    if (e.state == kStateActive) runOpening(e);
}

// The earth (image 0) and the clouds it sends along (images 1 to 5).
void stage7EarthAndClouds(Enemy& e) {
    const bool earth = e.state == kStateSpawned ? e.imageIndex == kEarthImage : e.workInt1 == 0;
    if (e.state == kStateSpawned) {
        const int16_t image = e.imageIndex;
        if (earth) {
            setUpEarth(e);
        } else {
            setUpCloud(e);
            e.imageIndex = static_cast<int16_t>(kFirstCloud + (image - kFirstCloud) % kCloudImages);
            e.workInt1 = 1;
        }
        e.state = kStateActive;
    }
    if (e.state != kStateActive) return;
    if (earth) {
        runEarth(e);
    } else {
        runCloud(e);
    }
}

// The keeper, placed with the restart flag at the checkpoints (its one variant, whatever the
// map gives): a stage entered there gets its sky, its flame and, while it is still in sight,
// the earth back.
void stage7ReserveGenerator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state != kStateActive) return;
    // At the stage's start the opening is under way and brings the earth itself.
    if (!present(kOpeningLayer, kOpeningKind)) {
        enterOrbit();
        if (!present(kEarthLayer, kEarthKind) && earthX() >= kEarthGoneX)
            spawnChildEnemy(kEarthCode, 0.0, 0.0, 0, kEarthImage);
    }
    e.state = kStateFree;
}
