// What lies far below and around the ship: the earth, the fleet flying past at five depths, and
// the bombing flashes on the earth. They keep a far position and are drawn by a depth rule, so
// nearer carriers pass faster and the earth barely moves; the scroll drags them all back.
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/ending/ending.h"
#include "stages/stage_rules.h"
#include "world/math/random.h"
#include "world/math/visibility.h"

namespace {

constexpr double kScrollDrag = 4.0;      // pixels of far drift per pixel of scroll
constexpr double kCameraSwingBase = 8.96;  // how far the camera's swing lifts the depth d
constexpr double kCameraCentre = -320.0;
constexpr double kFieldRight = 320.0;
constexpr double kFleetSpeed = 2.4;
constexpr int32_t kJetKind = 24;

// The far rule: x is the far x over the depth, y swings with the camera less the deeper it is.
void placeAtDepth(Enemy& e, double depth) {
    e.x = e.workReal1 / depth;
    e.y = e.workReal2 - (game.ship.cameraY - kCameraCentre) / (kCameraSwingBase / depth);
}

double groundDrift() {
    return std::fabs(kScrollDrag * game.map.scrollSpeed);
}

// ---- The earth and the fleet ----------------------------------------------------------------

constexpr int16_t kEarthImage = 0;
struct Layer {
    double depth;
    int16_t visibleMargin;
    int16_t removeMargin;
    double scalePercent;
    double jetX, jetY;  // the two jets at (jetX, -jetY) and (jetX, jetY)
};
constexpr Layer kLayers[] = {
    {5.6, -1, -1, 70, 0, 0},  // the earth
    {5.5, 80, 120, 75, -80, 7},     {4.4, 112, 168, 80, -112, 9}, {3.3, 144, 216, 85, -144, 11},
    {2.2, 176, 264, 90, -176, 14},  {1.1, 224, 336, 95, -224, 17},
};
constexpr int16_t kLayerCount = sizeof kLayers / sizeof kLayers[0];
constexpr int16_t kEarthAngle = 384;
constexpr double kEarthLead = 240.0;

// Backdrop fields: the layer (its image index) fixed at the set-up in workShort2.
const Layer& layerOf(const Enemy& e) {
    return kLayers[e.workShort2];
}

bool setUpBackdrop(Enemy& e) {
    if (e.imageIndex < 0 || e.imageIndex >= kLayerCount) e.imageIndex = kEarthImage;
    e.workShort2 = e.imageIndex;
    const Layer& layer = layerOf(e);
    e.visibleMargin = layer.visibleMargin;
    // A carrier that starts far beyond the field stays until it has come inside.
    e.removeMargin = -1;
    e.scalePercent = layer.scalePercent;
    if (e.imageIndex == kEarthImage) {
        e.drawAngle = kEarthAngle;
        e.x += kEarthLead;
    } else {
        e.velocityX = kFleetSpeed;
        const PartPlacement jets[] = {
            {PartList::Under, 0, kJetKind, e.imageIndex, layer.jetX, -layer.jetY, e.drawAngle,
             kOnOwner},
            {PartList::Under, 1, kJetKind, e.imageIndex, layer.jetX, layer.jetY, e.drawAngle,
             kOnOwner},
        };
        if (!addPartsFromTable(e, jets)) return false;
    }
    e.hitClass = 0;
    e.workReal1 = e.x * layer.depth;
    e.workReal2 = e.y;
    e.state = kStateActive;
    return true;
}

// From the earth's 571st frame on (its age), three flashes every 32 frames somewhere on it.
constexpr int32_t kBombingFrom = 571;
constexpr int32_t kBombingPeriod = 32;
constexpr int32_t kFlashCode = 35;  // layer 1, kind 27

void bomb(const Enemy& earth) {
    if (earth.age < kBombingFrom) return;
    const int32_t beat = earth.age % kBombingPeriod;
    if (beat != 0 && beat != 8 && beat != 16) return;
    const int32_t a = nextRandom();
    const int32_t g = nextRandom() % 3 != 0 ? a % 481 - 240 : nextRandom() % 240 - 240;
    const int32_t size = nextRandom() % 60 + 20;
    const int32_t x = nextRandom() % 200 + g + 360;
    spawnChildEnemy(kFlashCode, x, g, 512, static_cast<int16_t>(size));
}

// ---- The bombing flashes ---------------------------------------------------------------------

constexpr double kFlashDepth = 5.6;
constexpr int16_t kFlashMargin = 64;
constexpr int16_t kFlashRemoveMargin = 80;
constexpr int32_t kFlashFrameLength = 8;
constexpr int16_t kFlashFrames = 8;

// The flash's size comes as its image index; it then counts its picture frames there.
void setUpFlash(Enemy& e) {
    e.scalePercent = e.imageIndex;
    e.imageIndex = 0;
    e.visibleMargin = kFlashMargin;
    e.removeMargin = kFlashRemoveMargin;
    e.hitClass = 0;
    e.workReal1 = e.x * kFlashDepth;
    e.workReal2 = (game.ship.cameraY - kCameraCentre) / (kCameraSwingBase / kFlashDepth) + e.y;
    e.state = isOffscreenX(e.x, kFlashMargin) || isOffscreenY(e.y, kFlashMargin) ? kStateFree
                                                                                 : kStateActive;
}

}  // namespace

void endingBackdrop(Enemy& e) {
    if (e.state == kStateSpawned && !setUpBackdrop(e)) return;
    if (e.state != kStateActive) return;
    const Layer& layer = layerOf(e);
    e.workReal1 = e.workReal1 - groundDrift() + e.velocityX;
    placeAtDepth(e, layer.depth);
    if (e.x < kFieldRight) e.removeMargin = layer.removeMargin;
    if (e.workShort2 == kEarthImage) bomb(e);
}

void endingFlash(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpFlash(e);
        return;
    }
    if (e.state != kStateActive) return;
    e.workReal1 -= groundDrift();
    placeAtDepth(e, kFlashDepth);
    if (e.age % kFlashFrameLength != 0) return;
    e.imageIndex += 1;
    if (e.imageIndex >= kFlashFrames) e.state = kStateFree;
}
