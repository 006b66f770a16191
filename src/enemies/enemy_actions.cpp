/*
 * Carries out what enemy behaviour routines ask for: hit points and score from a base value, fire
 * timing with a cool-down, the end of a destroyed enemy as a wreck or an explosion, removal once
 * it and its visible parts have left the field, and one step of flight or homing. An enemy's slot
 * is freed by setting its state to 0. The shared inputs are the game globals (ground mode, ship
 * position and life) and the random generator.
 */
#include "enemies/enemy_actions.h"

#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_spawn.h"
#include "enemies/part_lists.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"
#include "world/math/random.h"
#include "world/math/trig_tables.h"
#include "world/math/visibility.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr int32_t kWreckKindCode = 1022;
constexpr int32_t kFirstStageKind = 16;  // stage kinds have no wreck images
constexpr int kWreckSound = 16;

// The wreck takes over the dying enemy's motion and shadow and shows its kind's wreck image.
bool leaveWreck(const Enemy& e) {
    // The block is zeroed first; it sets only the wreck's kind code and position, and the dying
    // enemy's kind as the image index, so the wreck shows the wreck image of that kind.
    EnemySpawnBlock block{};
    block.kindCode = kWreckKindCode;
    block.x = e.x;
    block.y = e.y;
    block.imageIndex = static_cast<int16_t>(e.kind);
    Enemy* wreck = spawnEnemyAt(block, 1);
    // With no wreck spawned the caller falls through to an ordinary explosion.
    if (wreck == nullptr) return false;
    wreck->speed = e.speed;
    wreck->direction = e.direction;
    wreck->drawAngle = e.drawAngle;
    wreck->visibleMargin = e.visibleMargin;
    wreck->removeMargin = e.removeMargin;
    wreck->shadowOffset = e.shadowOffset;
    wreck->shadowScale = e.shadowScale;
    return true;
}

void explode(int16_t selector, int16_t layer, double x, double y) {
    // The debris choice is a coin flip. explodeLarge takes its arguments in a different order from
    // the medium and small variants.
    const bool debris = nextRandom() % 2 == 0;
    if (selector == 0) {
        explodeLarge(true, debris, x, y, layer);
    } else if (selector == 1) {
        explodeMedium(layer, true, debris, x, y);
    } else {
        explodeSmall(layer, true, debris, x, y);
    }
}

// A visible part still inside the field keeps its owner alive.
bool partStillInside(const Enemy& owner, const EnemyPart& p) {
    // This rules out a listed slot that now belongs to another enemy, a free part, a part hidden
    // by a negative image, and a fully transparent part.
    if (p.owner != owner.slotIndex || p.state == 0 || p.imageIndex < 0 || p.blendParam <= 0)
        return false;
    const int margin = std::max(0, static_cast<int>(p.visibleMargin));
    return !isOutsideFieldX(p.x, p.y, margin, -1);
}

}  // namespace

void setHitPointsFromBase(int32_t rank, int32_t base, int32_t& hitPoints, int32_t& maxHitPoints,
                          int32_t& scoreValue) {
    // Both fields get the same scaled value, and a negative base returns before the score is
    // touched. For example, base 50 gives trunc(sqrt 50) = 7, so the score is 1400; base 0 gives
    // sqrt 0, raised to 1, so the score is 200.
    hitPoints = maxHitPoints = scaleHitPoints(base, rank);
    if (base < 0) return;
    const int32_t root = std::max(1, static_cast<int32_t>(std::sqrt(static_cast<double>(base))));
    scoreValue = root * 200;
}

void setEnemyHitPoints(int32_t rank, Enemy& e, int32_t base) {
    setHitPointsFromBase(rank, base, e.hitPoints, e.maxHitPoints, e.scoreValue);
}

bool enemyFireReady(int32_t intervalBase, int32_t mix, Enemy& e, int32_t phaseBase,
                    int32_t rank) {
    const int32_t interval = fireInterval(intervalBase, mix, rank);
    int32_t phase = fireInterval(phaseBase, mix, rank);
    // Since timer % 2 is only ever 0 or 1, a phase of 2 could never match an interval of 2, so it
    // is moved to 1.
    if (interval == 2 && phase == 2) phase = 1;
    // The interval test comes first, so the modulo never divides by zero. For example, with
    // interval 3 and phase 1 the enemy can fire at timer 1, 4, 7 and so on, and only while the
    // cool-down is 0.
    if (interval <= 0 || e.fireCooldown > 0 || e.fireTimer % interval != phase) return false;
    e.fireCooldown = static_cast<int16_t>(interval - 1);
    return true;
}

void destroyEnemyWithDebris(int16_t layer, Enemy& e, int16_t selector) {
    // One random number is used on every call, even when no wreck is possible. leaveWreck is
    // tested last, so a wreck is spawned only once every other condition holds.
    const bool wreckRoll = nextRandom() % 3 == 1;
    if (wreckRoll && game.map.groundMode && e.kind < kFirstStageKind && leaveWreck(e)) {
        spawnEffect(selector, e.x, e.y, 0, 0.0, 1.0, layer, nextRandom() % 1024);
        e.state = 0;
        requestEffect(kWreckSound);
        return;
    }
    explode(selector, layer, e.x, e.y);
    e.state = 0;
}

bool removeWhenAllOutside(Enemy& e) {
    const int margin = std::max<int>(e.visibleMargin, 0);
    if (!isOutsideFieldX(e.x, e.y, margin, -1)) return false;
    // findListedPart stops at the first part still inside the field, and any such part keeps the
    // enemy alive.
    if (findListedPart(e, [&](const EnemyPart& p) { return partStillInside(e, p); }) != nullptr)
        return false;
    e.state = 0;
    return true;
}

void moveByHeading(Enemy& e) {
    // Truncating and then masking wraps negative or oversized headings into 0..kAngleUnits-1.
    const int heading = static_cast<int32_t>(e.direction) & (kAngleUnits - 1);
    e.velocityX = cosTable[heading] * e.speed;
    e.velocityY = sinTable[heading] * e.speed;
    e.x += e.velocityX;
    e.y += e.velocityY;
}

int16_t homeOnPlayer(double turnStep, Enemy& e) {
    const ShipState& ship = game.ship;
    // The bearing is computed and returned even while the ship is down. In that case the heading
    // is left as it is and the enemy flies straight on.
    const int16_t bearing = aimAngle(e.x, e.y, ship.playerX, ship.playerY);
    if (ship.playerAlive == 1) e.direction = turnToward(bearing, e.direction, turnStep);
    moveByHeading(e);
    return bearing;
}
