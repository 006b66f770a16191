// The pieces a shared kind's set-up is written from: its hit circles and the parts fitted to it,
// as rows of constant tables.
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

void setHitCircles(Enemy& enemy, std::span<const HitCircle> circles);

// Adds the fittings in order, all turned to `angle`; false as soon as one cannot be added, in
// which case the enemy has given up (the part table is full).
bool addFittings(Enemy& enemy, std::span<const Fitting> fittings, int32_t angle);

// The part in one of the enemy's list entries while it still belongs to the enemy; null for an
// empty entry or a slot another enemy has taken since.
EnemyPart* fittedPart(const Enemy& enemy, PartList list, int16_t entry);
