// The pieces a shared kind's set-up is written from: its toughness, its hit circles and the parts
// fitted to it, as rows of constant tables.
#pragma once

#include <cstdint>
#include <span>

struct Enemy;
struct EnemyPart;

struct HitCircle {
    int16_t radius;  // a negative radius ends a list early
    int16_t x, y;    // centre in the enemy's turned frame
};

enum class PartList : int8_t { Under, Over };  // parts (drawn under the body) or extraParts

struct Fitting {
    PartList list;
    int16_t entry;
    int32_t partKind;  // a negative kind ends a list early
    int32_t image;
    double x, y;
};

// A hit-point base that gives exactly one hit point whatever the rank, and the smallest score.
constexpr int32_t kOneHitPoint = -1;

// The start every set-up shares: active, its hit points and score from the base, its hit circles
// and its margins.
void setUpBody(Enemy& enemy, int32_t hitPointBase, std::span<const HitCircle> circles,
               int16_t visibleMargin, int16_t removeMargin);

// An aircraft's shadow falls 64 pixels away at 0.6 of its size.
void castFlyingShadow(Enemy& enemy);

// Exhaust flames: the part kind, and the flame's scale in percent for small and large craft.
constexpr int32_t kExhaustFlameKind = 22;
constexpr int32_t kSmallFlame = 50;
constexpr int32_t kLargeFlame = 200;

// The two small flames behind a fighter's nozzles, under its body.
inline constexpr Fitting kTwinSmallExhausts[] = {
    {PartList::Under, 0, kExhaustFlameKind, kSmallFlame, -3.0, -8.0},
    {PartList::Under, 1, kExhaustFlameKind, kSmallFlame, -3.0, 8.0},
};

// Adds the fittings in order, all turned to `angle`; false as soon as one cannot be added, in
// which case the enemy has given up (the part table is full).
bool addFittings(Enemy& enemy, std::span<const Fitting> fittings, int32_t angle);

// The part in one of the enemy's list entries while it still belongs to the enemy; null for an
// empty entry or a slot another enemy has taken since.
EnemyPart* fittedPart(const Enemy& enemy, PartList list, int16_t entry);
