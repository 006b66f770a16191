// Every explosion is a recipe: rings of braking bursts flung from the centre, one burst at the
// centre, an optional smoke cloud and optional debris carriers that leave smoke trails.
#include "world/effects/effects_explosions.h"

#include <cstdint>

#include "audio/sound.h"
#include "enemies/enemy_bullet.h"
#include "shell/game_globals.h"
#include "world/effects/effects.h"
#include "world/math/trig_tables.h"
#include "world/math/random.h"

namespace {

// A layer of -1 in a recipe means "the layer the maker was called with", which resolveLayer puts
// in its place.
constexpr int8_t kMakerLayer = -1;  // the layer the maker was called with
constexpr int kNoSound = -1;
constexpr int32_t kDebrisBulletKind = 15;

int32_t rnd() {
    return nextRandom();
}

int resolveLayer(int8_t layer, int makerLayer) {
    return layer == kMakerLayer ? makerLayer : layer;
}

// count bursts of a kind, each at distance base + sign (r mod spread) (halved when asked)
// along a random heading, flying out at (r mod speedSpread + speedBase) / speedDivisor.
struct BurstRing {
    int8_t count;
    int8_t kind;
    int8_t distanceBase;
    int8_t distanceSpread;
    int8_t distanceSign;
    bool halveDistance;
    int8_t speedSpread;
    int8_t speedBase;
    double speedDivisor;
    int8_t layer;
};

// count smoke puffs of one of `kinds` kinds from firstKind, scattered ±spreadX, ±spreadY.
struct SmokeCloud {
    int8_t count;
    int8_t firstKind;
    int8_t kinds;
    int8_t spreadX;
    int8_t spreadY;
    int8_t speedSpread;
    int8_t speedBase;
    double speedDivisor;
    int8_t layer;
};

// Debris carriers flung at base + sign (r mod spread) each.
struct DebrisHeading {
    int16_t base;
    int8_t sign;
};
struct DebrisFan {
    int8_t count;
    double speed;
    int16_t spread;
    DebrisHeading headings[5];
    int8_t layer;
};

struct CentreBurst {
    int8_t kind;
    int8_t layer;
};

struct ExplosionRecipe {
    BurstRing rings[2];
    CentreBurst centre;
    SmokeCloud smoke;
    DebrisFan debris;
    int sound;
};

void spawnRing(const BurstRing& ring, double x, double y, int makerLayer) {
    for (int i = 0; i < ring.count; ++i) {
        // With the large explosion's ring (base 0, spread 16, sign 1) a burst starts 0..15 out,
        // and in the halved ring 0..7. The tiny one's sign of -1 gives 10 minus 0..2, that is
        // 8..10. Rings left empty have a count of 0, so this loop never runs for them.
        int32_t distance = ring.distanceBase + ring.distanceSign * (rnd() % ring.distanceSpread);
        if (ring.halveDistance) distance /= 2;
        const int32_t heading = rnd() % 1024;
        // For the large explosion's first ring, (r % 40 + 80) / 10 gives 8.0 to 11.9. Its second
        // ring's divisor of 20 halves that.
        const double speed = (rnd() % ring.speedSpread + ring.speedBase) / ring.speedDivisor;
        // Adding kMovingEffect makes every ring burst brake as it flies out.
        spawnEffect(kMovingEffect + ring.kind, x + distance * cosTable[heading],
                    y + distance * sinTable[heading], heading, speed, 1.0,
                    resolveLayer(ring.layer, makerLayer), rnd() % 1024);
    }
}

int32_t spreadValue(int8_t spread) {
    // A spread of 20 gives r % 41 - 20, a spread of -20..20 around the centre.
    return rnd() % (2 * spread + 1) - spread;
}

void spawnSmoke(const SmokeCloud& cloud, double x, double y, int makerLayer) {
    for (int i = 0; i < cloud.count; ++i) {
        // The large explosion's cloud (first kind 5, 3 kinds) picks kinds 5, 6 or 7. The player's
        // (6, 2) picks 6 or 7.
        const int32_t kind = cloud.firstKind + rnd() % cloud.kinds;
        const int32_t dx = spreadValue(cloud.spreadX);
        const int32_t dy = spreadValue(cloud.spreadY);
        const int32_t heading = rnd() % 1024;
        const double speed = (rnd() % cloud.speedSpread + cloud.speedBase) / cloud.speedDivisor;
        spawnEffect(kMovingEffect + kind, x + dx, y + dy, heading, speed, 1.0,
                    resolveLayer(cloud.layer, makerLayer), rnd() % 1024);
    }
}

// The carriers know the effect layer of their trail from their negative margin.
void fireDebris(const DebrisFan& fan, double x, double y, int makerLayer, double speed) {
    const int layer = resolveLayer(fan.layer, makerLayer);
    for (int i = 0; i < fan.count; ++i) {
        const DebrisHeading h = fan.headings[i];
        // The bases lie about one fan sector apart, and spread is about a fifth of that gap. In
        // the player recipe, the first carrier flies at -51 - (0..102), so -153..-51, and the next
        // at 153 + ... The sign chooses whether the wobble falls before or after the base.
        const int32_t heading = h.base + h.sign * (rnd() % fan.spread);
        // The layer is packed into the margin as -1 - layer: layer 0 becomes -1 and layer 2
        // becomes -3.
        fireBullet(kDebrisBulletKind, x, y, speed, heading, static_cast<int16_t>(-1 - layer));
    }
}

// Every part draws from the same nextRandom sequence, so changing the order of these steps changes
// which numbers each part receives.
void explode(const ExplosionRecipe& recipe, bool smoke, bool debris, double x, double y, int layer,
             double debrisSpeed) {
    for (const BurstRing& ring : recipe.rings)
        spawnRing(ring, x, y, layer);
    if (recipe.centre.kind >= 0) {
        spawnEffect(recipe.centre.kind, x, y, 0, 0.0, 1.0, resolveLayer(recipe.centre.layer, layer),
                    rnd() % 1024);
    }
    if (smoke) spawnSmoke(recipe.smoke, x, y, layer);
    if (debris) fireDebris(recipe.debris, x, y, layer, debrisSpeed);
    // Both a recipe sound and the stage-wide switch are needed for a sound to be requested.
    if (recipe.sound != kNoSound && game.fx.explosionSoundsOn) requestEffect(recipe.sound);
}

constexpr int kDeathSoundLarge = 14;
constexpr int kDeathSoundMedium = 15;
constexpr int kDeathSoundSmall = 16;
constexpr int kWallSoundLarge = 33;
constexpr int kWallSoundMedium = 34;
constexpr int kWallSoundSmall = 35;

// Each part names layer 2 or 1 outright, so the player's explosion ignores the maker layer. It has
// no sound.
constexpr ExplosionRecipe kPlayerExplosion = {
    {{6, 3, 0, 14, 1, false, 24, 48, 10.0, 2}, {3, 2, 0, 14, 1, true, 24, 48, 20.0, 2}},
    {1, 1},
    {8, 6, 2, 20, 20, 18, 36, 24.0, 2},
    {5, 6.4, 103, {{-51, -1}, {153, -1}, {357, 1}, {561, 1}, {765, 1}}, 2},
    kNoSound};

// Its centre is kind 0 in the maker's layer; the other recipes put kind 1, 2 or 3 there.
constexpr ExplosionRecipe kLargeExplosion = {
    {{6, 1, 0, 16, 1, false, 40, 80, 10.0, kMakerLayer},
     {4, 1, 0, 16, 1, true, 40, 80, 20.0, kMakerLayer}},
    {0, kMakerLayer},
    {10, 5, 3, 60, 20, 32, 64, 12.0, kMakerLayer},
    {5, 9.8, 103, {{-51, -1}, {153, -1}, {357, -1}, {561, -1}, {765, -1}}, kMakerLayer},
    kDeathSoundLarge};

constexpr ExplosionRecipe kMediumExplosion = {
    {{6, 2, 0, 12, 1, false, 30, 60, 10.0, kMakerLayer},
     {3, 1, 0, 12, 1, true, 30, 60, 20.0, kMakerLayer}},
    {1, 1},
    {8, 5, 3, 40, 20, 24, 48, 12.0, kMakerLayer},
    {4, 9.2, 129, {{-64, -1}, {192, -1}, {448, 1}, {704, 1}}, kMakerLayer},
    kDeathSoundMedium};

constexpr ExplosionRecipe kMediumSmallExplosion = {
    {{6, 2, 0, 12, 1, false, 24, 48, 10.0, kMakerLayer},
     {3, 2, 0, 12, 1, true, 24, 48, 20.0, kMakerLayer}},
    {2, 1},
    {8, 6, 2, 20, 20, 18, 36, 24.0, kMakerLayer},
    {3, 8.6, 171, {{256, -1}, {597, 1}, {-85, 1}}, kMakerLayer},
    kDeathSoundSmall};

constexpr ExplosionRecipe kSmallExplosion = {{{3, 3, 0, 8, 1, false, 18, 36, 10.0, kMakerLayer},
                                              {2, 2, 0, 8, 1, true, 18, 36, 20.0, kMakerLayer}},
                                             {2, 1},
                                             {6, 6, 2, 20, 20, 18, 36, 12.0, kMakerLayer},
                                             {2, 8.0, 257, {{-128, -1}, {384, 1}}, kMakerLayer},
                                             kDeathSoundSmall};

// Smoke and debris are empty, with a count of 0. explodeTiny also passes false for both.
constexpr ExplosionRecipe kTinyExplosion = {{{3, 3, 10, 3, -1, false, 16, 32, 10.0, kMakerLayer},
                                             {2, 3, 10, 3, -1, true, 16, 32, 20.0, kMakerLayer}},
                                            {3, kMakerLayer},
                                            {},
                                            {},
                                            kDeathSoundSmall};

// Divisors of 40 and 80 make the bursts slow. (r % 40 + 80) / 40 gives 2.0 to 2.975, and the
// halved ring gives half that.
constexpr ExplosionRecipe kWallCrumbleLarge = {
    {{4, 11, 0, 12, 1, false, 40, 80, 40.0, 0}, {3, 11, 0, 12, 1, true, 40, 80, 80.0, 0}},
    {10, 1},
    {},
    {},
    kWallSoundLarge};

constexpr ExplosionRecipe kWallCrumbleMedium = {
    {{3, 12, 0, 8, 1, false, 30, 60, 40.0, 0}, {2, 11, 0, 8, 1, true, 30, 60, 80.0, 0}},
    {11, 0},
    {},
    {},
    kWallSoundMedium};

// The rings are empty, so only the centre burst of kind 12 on layer 1 and the sound remain.
constexpr ExplosionRecipe kWallCrumbleSmall = {{}, {12, 1}, {}, {}, kWallSoundSmall};

}  // namespace

void explodePlayer(double x, double y) {
    // The player's explosion always has smoke and debris, and its carriers fly at the recipe's own
    // 6.4.
    explode(kPlayerExplosion, true, true, x, y, 2, kPlayerExplosion.debris.speed);
}

// Debris of the lowest layer flies with a negated speed; the carriers fly at its magnitude.
void explodeLarge(bool smoke, bool debris, double x, double y, int layer) {
    const double speed = layer == 0 ? -kLargeExplosion.debris.speed : kLargeExplosion.debris.speed;
    explode(kLargeExplosion, smoke, debris, x, y, layer, speed);
}

void explodeMedium(int layer, bool smoke, bool debris, double x, double y) {
    explode(kMediumExplosion, smoke, debris, x, y, layer, kMediumExplosion.debris.speed);
}

void explodeMediumSmall(int layer, bool debris, double x, double y) {
    explode(kMediumSmallExplosion, true, debris, x, y, layer, kMediumSmallExplosion.debris.speed);
}

void explodeSmall(int layer, bool smoke, bool debris, double x, double y) {
    explode(kSmallExplosion, smoke, debris, x, y, layer, kSmallExplosion.debris.speed);
}

void explodeTiny(double x, double y, int layer) {
    explode(kTinyExplosion, false, false, x, y, layer, 0.0);
}

void crumbleWallLarge(double x, double y) {
    // Every part of the wall recipes names its own layer, and smoke and debris are off, so the 0
    // passed here is never read.
    explode(kWallCrumbleLarge, false, false, x, y, 0, 0.0);
}

void crumbleWallMedium(double x, double y) {
    explode(kWallCrumbleMedium, false, false, x, y, 0, 0.0);
}

void crumbleWallSmall(double x, double y) {
    explode(kWallCrumbleSmall, false, false, x, y, 0, 0.0);
}
