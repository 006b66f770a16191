#include "world/scoring/items.h"

#include <algorithm>

#include "shell/frame_steps.h"
#include "shell/game_globals.h"
#include "platform/platform.h"
#include "world/scoring/item_images.h"
#include "world/scoring/item_pickup.h"
#include "world/math/local_offset.h"
#include "world/math/stepping.h"
#include "world/math/visibility.h"

namespace {

constexpr int32_t kAgeWrap = 65535;
constexpr int16_t kFullBrightness = 255;
constexpr int16_t kBrightnessStep = 10;
constexpr int16_t kPickupRadius = 32;
constexpr int16_t kItemCullMargin = 32;
constexpr int kFieldMargin = 32;

// Power-ups change colour every 240 frames from the first change on, and blink during the
// last 25 frames before each change.
constexpr int32_t kColourPeriod = 240;
constexpr int32_t kFirstColourChangeAfter = 200;
constexpr int32_t kBlinkFrom = kColourPeriod - 25;

constexpr double kRadiusGrowth = 2.0;
constexpr double kLeaveAccelStep = 0.05;
constexpr double kLeaveAccelMax = 3.8;
constexpr double kOrbitSpeed = 4.0;  // angle units per frame before halving, slowed by leaving

struct OrbitRule {
    double maxRadius;
    int32_t leaveAfterAge;
};
constexpr OrbitRule kPowerUpOrbit = {220.0, 1600};
constexpr OrbitRule kSupplyOrbit = {200.0, 1280};  // bomb and recovery

bool isPowerUp(int32_t kind) {
    return kind >= kItemLeftRed && kind < kItemBomb;
}
bool isMedal(int32_t kind) {
    return kind == kItemSmallBonus || kind == kItemLargeBonus;
}

void startItem(Item& item) {
    item.centreX = item.x;
    item.centreY = item.y;
    item.orbitRadius = 0.0;
    item.orbitAngle = 0.0;
    item.orbitAngleInt = 0;
    item.leaving = 0;
    item.brightness = kFullBrightness;
    item.pickupRadius = kPickupRadius;
    item.cullMargin = kItemCullMargin;
    if (isPowerUp(item.itemKind)) {
        item.spinDir = item.itemKind < kItemRightRed ? 0 : 3;
    } else if (!isMedal(item.itemKind)) {
        // Bomb and recovery items circle one way or the other by where they appear.
        item.spinDir = item.y > game.ship.playerY ? -1 : 1;
    }
    item.state = kSlotActive;
}

// Left power-ups circle one way, right ones the other; bomb and recovery by their spin.
double orbitStep(const Item& item) {
    const double step = (kOrbitSpeed - item.leaveAccel) * 0.5;
    if (isPowerUp(item.itemKind)) return item.spinDir == 0 ? -step : step;
    return item.spinDir * step;
}

// A power-up steps to the next of its three colours, and dims before each change.
void cycleColour(Item& item) {
    if (item.age > kFirstColourChangeAfter && item.age % kColourPeriod == 0) {
        const int32_t first = item.itemKind < kItemRightRed ? kItemLeftRed : kItemRightRed;
        item.itemKind = first + (item.itemKind - first + 1) % 3;
    }
    const bool dimming = item.age % kColourPeriod >= kBlinkFrom;
    item.brightness = dimming ? std::max<int16_t>(item.brightness - kBrightnessStep, 0)
                              : std::min<int16_t>(item.brightness + kBrightnessStep, 255);
}

// The orbit around a centre that drifts to the field's middle, widening, and late in the
// item's life spiralling out ever faster.
void orbit(Item& item, const OrbitRule& rule) {
    item.x = offsetX(item.centreX, item.orbitRadius, 0.0, item.orbitAngleInt);
    item.y = offsetY(item.centreY, item.orbitRadius, 0.0, item.orbitAngleInt);
    item.centreX = approach(item.centreX, 1.0, 0.0);
    item.centreY = approach(item.centreY, 1.0, 0.0);
    item.orbitAngle += orbitStep(item);
    item.orbitAngleInt = static_cast<int16_t>(item.orbitAngle);
    if (isPowerUp(item.itemKind)) cycleColour(item);
    if (item.orbitRadius < rule.maxRadius)
        item.orbitRadius = std::min(item.orbitRadius + kRadiusGrowth, rule.maxRadius);
    if (item.age > rule.leaveAfterAge) {
        item.leaving = 1;
        item.leaveAccel = std::min(item.leaveAccel + kLeaveAccelStep, kLeaveAccelMax);
        item.orbitRadius += item.leaveAccel;
    }
}

bool touchesShip(const Item& item) {
    const double dx = item.x - game.ship.playerX;
    const double dy = item.y - game.ship.playerY;
    const double reach = game.ship.playerHitRadius + item.pickupRadius;
    return dx * dx + dy * dy < reach * reach;
}

// Updates and draws the used slots of one range, up to its high-water mark.
void updateItemRange(int first, int end) {
    for (int slot = first; slot < end; ++slot) {
        if (game.itemTables.items[slot].state == kSlotFree) continue;
        updateItem(slot);
        drawItem(slot);
    }
}

}  // namespace

void spawnItem(double x, double y, int group, int itemKind) {
    if (itemKind < 0 || itemKind >= kItemKinds) return;
    ItemTables& tables = game.itemTables;
    const bool low = group == 1;
    const int first = low ? 0 : kLowItemSlots;
    const int end = low ? kLowItemSlots : kItemSlots;
    for (int slot = first; slot < end; ++slot) {
        Item& item = tables.items[slot];
        if (item.state != kSlotFree) continue;
        item = Item{};
        item.state = kSlotSpawned;
        item.itemKind = itemKind;
        item.x = x;
        item.y = y;
        int16_t& mark = low ? tables.lowItemCount : tables.highItemCount;
        mark = std::max<int16_t>(mark, static_cast<int16_t>(slot + 1));
        return;
    }
}

void updateItem(int slot) {
    if (slot < 0 || slot >= kItemSlots) return;
    Item& item = game.itemTables.items[slot];
    if (item.state == kSlotFree) return;
    if (item.state == kSlotSpawned) startItem(item);
    item.age = (item.age + 1) % kAgeWrap;

    if (isPowerUp(item.itemKind)) {
        orbit(item, kPowerUpOrbit);
    } else if (isMedal(item.itemKind)) {
        item.x += game.map.scrollSpeed;  // medals ride along with the map
    } else {
        orbit(item, kSupplyOrbit);
    }

    // Circling items stay however far they swing until they start to leave.
    const bool held = !isMedal(item.itemKind) && item.leaving == 0;
    if (!held && isOutsideFieldX(item.x, item.y, kFieldMargin, -1)) {
        item.state = kSlotFree;
        return;
    }
    if (game.ship.playerAlive && touchesShip(item)) {
        collectItem(item);
        item.state = kSlotFree;
    }
}

void drawItem(int slot) {
    if (slot < 0 || slot >= kItemSlots) return;
    const Item& item = game.itemTables.items[slot];
    if (item.state != kSlotActive || isOffscreen(item.x, item.y, item.cullMargin, -1)) return;
    const bool dimmed = item.brightness < kFullBrightness;
    if (dimmed) setDrawBrightness(item.brightness, item.brightness, item.brightness);
    const int frame = game.scene.sceneFrame / 4 % 4;
    drawImageRotated(toScreenX(item.x), toScreenY(item.y), 1.0, 0.0,
                     itemImage(item.itemKind, frame), 1, 0);
    if (dimmed) setDrawBrightness(255, 255, 255);
}

void resetItems() {
    game.itemTables = ItemTables{};
}

void updateLowItems() {
    updateItemRange(0, game.itemTables.lowItemCount);
}

void updateHighItems() {
    updateItemRange(kLowItemSlots, game.itemTables.highItemCount);
}
