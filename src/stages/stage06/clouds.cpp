// Clouds: banks that drift past below the city (or wisps above it) at their own depth, and the
// ambush, a cloud that drifts toward the ship with mines inside; when the ship comes near or
// the cloud is far enough in, it thins away and the mines spread, blink and burst.
#include <algorithm>
#include <cmath>
#include <span>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_part.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage06/hovercraft.h"
#include "stages/stage06/stage06.h"
#include "stages/stage_rules.h"
#include "world/math/stepping.h"

namespace {

constexpr int32_t kCloudPartKind = 34;
constexpr int32_t kPodKind = 33;
constexpr int32_t kSmokePuff = 1;
constexpr int32_t kCloud = 2;
constexpr int32_t kCloud2 = 3;

// --- banks: the variant picks the depth (how fast it passes against the ground), how opaque
// it is and which puffs gather round the body.

struct BankKind {
    double parallax;  // share of the scroll it moves with: below 1 lies deeper than the deck
    int16_t alpha;
    double scale;
    int32_t puffs[3];
};
constexpr BankKind kBanks[] = {
    {0.55, 220, 100.0, {kCloud2, kCloud, kCloud2}},       // the cloud sea far below
    {1.6, 120, 80.0, {kSmokePuff, kCloud2, kSmokePuff}},  // wisps torn past above the deck
};
constexpr double kPuffAt[3][2] = {{60.0, -150.0}, {-70.0, 120.0}, {110.0, 90.0}};

void setUpBank(Enemy& e) {
    const int16_t variant = e.imageIndex == 1 ? 1 : 0;
    const BankKind& bank = kBanks[variant];
    e.workShort2 = variant;
    e.hitClass = 0;
    e.imageIndex = variant == 0 ? 0 : -1;
    e.blendMode = 2;
    e.blendParam = bank.alpha;
    e.visibleMargin = 256;
    e.removeMargin = 320;
    e.scalePercent = 99.0;  // never hit
    e.x = e.entryEdge == -1 ? 448.0 : e.x;
    // The row the map gave turns the puffs round so that no two banks look alike.
    const int32_t turn = ((e.mapRow % 3) + 3) % 3;
    PartPlacement puffs[3];
    for (int i = 0; i < 3; ++i) {
        const double(&at)[2] = kPuffAt[(i + turn) % 3];
        puffs[i] = {PartList::Under,
                    static_cast<int16_t>(i),
                    kCloudPartKind,
                    bank.puffs[i],
                    at[0],
                    at[1],
                    0,
                    kOnOwner};
    }
    if (!addPartsFromTable(e, puffs)) return;
    for (int i = 0; i < 3; ++i) {
        if (EnemyPart* puff = listedPart(e, PartList::Under, i)) {
            puff->blendParam = bank.alpha;
            puff->scalePercent = bank.scale;
        }
    }
    e.state = kStateActive;
}

// --- the ambush: phase 0 hidden, 1 revealed; the cloud thins by its alpha

constexpr double kDriftSpeed = 1.1;
constexpr double kRevealX = 150.0;
constexpr double kRevealNear = 170.0;
constexpr int16_t kThinStep = 6;
constexpr int32_t kFirstFuse = 90;
constexpr int32_t kFuseStagger = 14;
constexpr int kMostMines = 8;
// Where the mines spread to, in order: a ring round the cloud's heart.
constexpr double kMineSpread[kMostMines][2] = {{50, 0},  {-50, 0},   {0, 56},   {0, -56},
                                               {36, 40}, {-36, -40}, {36, -40}, {-36, 40}};

int mineCount(int16_t variant) {
    return std::clamp(4 + 2 * variant, 4, kMostMines);
}

void setUpAmbush(Enemy& e) {
    const int16_t variant = e.imageIndex < 0 ? 0 : e.imageIndex;
    const int mines = mineCount(variant);
    e.imageIndex = -1;
    e.hitClass = 0;
    e.visibleMargin = 160;
    e.removeMargin = 200;
    e.direction = 512.0;
    e.speed = kDriftSpeed;
    e.workInt2 = mines;
    PartPlacement parts[kMostMines + 1];
    parts[0] = {PartList::Over, 0, kCloudPartKind, variant % 2 == 0 ? kCloud : kCloud2, 0, 0, 0,
                kOnOwner};
    for (int i = 0; i < mines; ++i)
        parts[i + 1] = {PartList::Under, static_cast<int16_t>(i), kPodKind, 0, 0, 0, 512, kOnOwner};
    if (!addPartsFromTable(e, std::span<const PartPlacement>(parts, mines + 1))) return;
    for (int i = 0; i < mines; ++i) {
        if (EnemyPart* mine = listedPart(e, PartList::Under, i))
            makeMine(*mine, kMineSpread[i][0], kMineSpread[i][1], kFirstFuse + kFuseStagger * i);
    }
    e.state = kStateActive;
}

bool shipNear(const Enemy& e) {
    return std::hypot(game.ship.playerX - e.x, game.ship.playerY - e.y) < kRevealNear;
}

bool anyMineLeft(const Enemy& e) {
    for (int i = 0; i < e.workInt2; ++i) {
        if (listedPartState(e, PartList::Under, i) != kStateFree) return true;
    }
    return false;
}

void driftAmbush(Enemy& e) {
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    if (e.phase == 0 && (e.x < kRevealX || shipNear(e))) e.phase = 1;
    if (e.phase == 0) return;
    e.speed = approach(e.speed, 0.02, 0.3);
    if (EnemyPart* cloud = listedPart(e, PartList::Over, 0)) {
        cloud->blendParam = static_cast<int16_t>(std::max(cloud->blendParam - kThinStep, 0));
        cloud->scalePercent = approach(cloud->scalePercent, 0.5, 135.0);
    }
    if (!anyMineLeft(e)) e.state = kStateFree;
}

}  // namespace

void stage6CloudBank(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpBank(e);
        return;
    }
    if (e.state != kStateActive) return;
    // The sea below shows only through open sky: once the ground comes back it has gone.
    if (e.workShort2 == 0 && game.map.groundMode) {
        e.state = kStateFree;
        return;
    }
    e.x += game.map.scrollSpeed * kBanks[e.workShort2 == 1 ? 1 : 0].parallax;
}

void stage6CloudAmbush(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUpAmbush(e);
    } else if (e.state == kStateActive) {
        driftAmbush(e);
    } else if (e.state >= kStateDestroyed) {
        e.state = kStateFree;
    }
}

// A cloud piece follows its owner, drawn see-through at the strength the owner sets; once the
// owner has thinned it away it is gone.
void stage6CloudPart(EnemyPart& p) {
    if (p.state == kStateSpawned) {
        p.hitClass = 0;
        p.visibleMargin = 200.0;
        p.blendMode = 2;
        p.state = kStateActive;
    }
    if (p.state != kStateActive) {
        p.state = kStateFree;
        return;
    }
    attachToOwner(p);
    if (p.blendParam <= 0) p.state = kStateFree;
}
