// The last form's attack forms as data: what each difficulty fires.
#pragma once

#include <cstdint>

namespace stage10 {

struct AttackForm {
    int32_t partKind;  // the attack part the last form carries
    int16_t emitters;  // part-32 emitters circling it
    int32_t streamKind;
    int32_t aimedKind;
    int32_t ringKind;
    int16_t arms;         // spiral arms per volley
    int32_t streamEvery;  // frames between spiral volleys
    double speed;
    int16_t ringCount;
    int32_t aimedEvery;  // an emitter's frames between aimed volleys
};

// The attack form of a difficulty (0 EASY .. 3 INSANE; anything else plays as NORMAL).
const AttackForm& attackFormOf(int difficulty);

}  // namespace stage10
