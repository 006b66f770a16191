// The four- and six-legged walkers: ground enemies that crawl along the map's path cells on
// legs of six parts each, with guns on their backs. Both are one routine over a row of data.
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/kinds/kind_routines.h"
#include "enemies/kinds/walker_legs.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "world/effects/effects_explosions.h"
#include "world/effects/wrecks.h"
#include "world/map/map_cells.h"
#include "world/math/angles.h"
#include "world/math/stepping.h"
#include "world/math/trig_tables.h"

namespace {

constexpr int16_t kFacing = 512;  // the body always faces the player's end of the field
constexpr int16_t kBodyHeight = 12;
constexpr int16_t kTurnPause = 20;
constexpr double kSpeedStep = 0.05;

enum LegImage : int32_t { kHipImage = 0, kShinImage = 1, kLegEndImage = 2, kFootImage = 3 };

struct Circle {
    int16_t radius;
    int16_t x;
    int16_t y;
};

struct WalkerLegPlan {
    int16_t angleFromFacing;
    int16_t hipX;
    int16_t hipY;
    bool heard;  // its foot's steps are heard
};

// A gun or body plate in extraParts; `parentEntry` is the extraParts entry it hangs on (-1:
// on the walker). Listed in spawn order, parents first. A part hanging on another comes after
// it in the list as well, so that it is drawn over it and follows it in the same frame.
struct WalkerGunPlan {
    int16_t entry;
    int32_t image;
    int16_t x;
    int16_t y;
    int16_t parentEntry;
};

struct WalkerPlan {
    int32_t partKind;
    int32_t hitPointBase;
    Circle circles[4];
    int16_t circleCount;
    int16_t visibleMargin;
    int16_t removeMargin;
    double edgeMargin;
    double startSpeed;
    double legLength;
    int16_t legCount;
    WalkerLegPlan legs[6];
    int16_t gunCount;
    WalkerGunPlan guns[5];
    double quickZoneY;  // nearer the top than this it keeps ahead of the scroll a little
    int32_t wreckKind;
};

constexpr WalkerPlan kFourLegged = {
    6, 3200, {{32, -25, -24}, {32, -25, 24}, {32, 20, -22}, {32, 20, 22}}, 4, 64, 256, 192.0,
    1.4, 64.0, 4,
    {{688, -34, -30, true}, {848, 30, -26, false}, {336, -34, 30, true}, {176, 30, 26, false}},
    2, {{0, 4, 0, 0, -1}, {1, 8, 34, 0, 0}}, 200.0, 1};

constexpr WalkerPlan kSixLegged = {
    7, 5600, {{82, 0, 0}}, 1, 96, 320, 256.0, 1.2, 80.0, 6,
    {{640, -52, -33, true}, {768, 6, -51, false}, {896, 59, -17, false},
     {384, -52, 33, true}, {256, 6, 51, false}, {128, 59, 17, false}},
    5, {{0, 5, 47, 0, -1}, {1, 5, 25, 0, -1}, {2, 5, 3, 0, -1}, {3, 4, -48, -35, -1},
        {4, 4, -48, 35, -1}},
    160.0, 2};

EnemyPart* partAt(int16_t slot) {
    return slot >= 0 && slot < kPartSlots ? &enemyParts[slot] : nullptr;
}

// Hip, leg end, shins and foot, each hanging on the one before it; false when the part table
// ran out and the walker gave up.
bool addLeg(Enemy& e, const WalkerPlan& plan, int16_t n) {
    const WalkerLegPlan& leg = plan.legs[n];
    const int32_t angle = wrapAngle(static_cast<int16_t>(e.drawAngle + leg.angleFromFacing));
    const int16_t first = static_cast<int16_t>(n * kLegRecords);
    const int32_t kind = plan.partKind;
    const int16_t hip =
        addPart(angle, first + kLegRoot, e, kind, nullptr, kHipImage, leg.hipX, leg.hipY);
    if (hip < 0) return false;
    const int16_t end =
        addPart(angle, first + kLegEnd, e, kind, partAt(hip), kLegEndImage, plan.legLength, 0.0);
    if (end < 0) return false;
    for (int16_t shin = kLegEnd - 1; shin > kLegFoot; --shin) {
        if (addPart(angle, first + shin, e, kind, partAt(hip), kShinImage, plan.legLength, 0.0) < 0)
            return false;
    }
    const int32_t foot = leg.heard ? kFootImage + kHeardFootMark : kFootImage;
    return addPart(angle, first + kLegFoot, e, kind, partAt(end), foot, 0.0, 0.0) >= 0;
}

void setUpWalker(Enemy& e, const WalkerPlan& plan) {
    e.state = 2;
    e.hitClass = 3;
    setEnemyHitPoints(e.rankAtSpawn, e, plan.hitPointBase);
    for (int16_t i = 0; i < plan.circleCount; ++i) {
        e.hitRadius[i] = plan.circles[i].radius;
        e.hitOffsetX[i] = plan.circles[i].x;
        e.hitOffsetY[i] = plan.circles[i].y;
    }
    e.imageIndex = 0;
    e.visibleMargin = plan.visibleMargin;
    e.removeMargin = plan.removeMargin;
    placeAtMapEdge(plan.edgeMargin, e);
    e.speed = plan.startSpeed;
    e.drawAngle = kFacing;
    e.shadowOffset = kBodyHeight;
    for (int16_t n = 0; n < plan.legCount; ++n) {
        if (!addLeg(e, plan, n)) return;
    }
    for (int16_t i = 0; i < plan.gunCount; ++i) {
        const WalkerGunPlan& gun = plan.guns[i];
        const EnemyPart* parent =
            gun.parentEntry < 0 ? nullptr : partAt(e.extraParts[gun.parentEntry]);
        if (addExtraPart(kFacing, gun.entry, e, plan.partKind, parent, gun.image, gun.x, gun.y) < 0)
            return;
    }
}

// World positions to map pixels: the map has scrolled by scrollX under the field.
double mapPixelX(double worldX) {
    return worldX + 320.0 - game.map.scrollX;
}
double mapPixelY(double worldY) {
    return worldY + 560.0;
}

// Walking against the scroll it hurries; near the top of the field it keeps a little ahead of
// the scroll, further down it keeps pace. It stops at a path end for good and for a while at
// every turn.
double walkingSpeed(Enemy& e, const WalkerPlan& plan) {
    if (e.workReal1 < 0.0) return 0.0;
    if (e.workReal1 != e.workReal2) e.walkPause = kTurnPause;
    if (e.walkPause > 0) {
        e.walkPause -= 1;
        return 0.0;
    }
    const double scroll = std::fabs(game.map.scrollSpeed);
    if (e.direction >= 256.0 && e.direction <= 768.0) return scroll * 2.0;
    if (e.y <= plan.quickZoneY) return scroll * 1.2;
    return scroll;
}

// The legs read the velocity: it is the step the walker takes next frame.
void crawl(Enemy& e, const WalkerPlan& plan) {
    const int drift = wrapAngle(e.workShort2);
    e.x += e.velocityX + cosTable[drift] * e.workReal5;
    e.y += e.velocityY + sinTable[drift] * e.workReal5;
    const int heading = static_cast<int>(e.direction) & (kAngleUnits - 1);
    e.velocityX = cosTable[heading] * e.speed;
    e.velocityY = sinTable[heading] * e.speed;
    if (e.workReal1 >= 0.0) {
        e.workReal1 = pathDirectionAt(mapPixelX(e.x), mapPixelY(e.y), mapPixelX(e.prevX),
                                      mapPixelY(e.prevY), static_cast<int>(e.direction));
        if (e.workReal1 >= 0.0) e.direction = e.workReal1;
    }
    e.speed = approach(e.speed, kSpeedStep, walkingSpeed(e, plan));
    e.x += game.map.scrollSpeed;  // it walks on the map, which moves under the field
    e.workReal2 = e.workReal1;
}

void updateWalker(Enemy& e, const WalkerPlan& plan) {
    if (e.state == 1) {
        setUpWalker(e, plan);
    } else if (e.state == 2) {
        crawl(e, plan);
    } else if (e.state == 3) {
        explodeMedium(0, true, true, e.x, e.y);
        e.state = 4;
        spawnWreck(plan.wreckKind, e.x, e.y);
    } else if (e.state == 4) {
        e.state = 0;
    }
}

}  // namespace

void updateFourLeggedWalker(Enemy& e) {
    updateWalker(e, kFourLegged);
}

void updateSixLeggedWalker(Enemy& e) {
    updateWalker(e, kSixLegged);
}
