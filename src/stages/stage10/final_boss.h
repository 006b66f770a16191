// The final boss of stage 10 in three forms that follow one another in the same place: the
// armoured base (enemy 24) flies in over the core chamber; when it is broken its core (enemy
// 26) tears free and fights on; when the core is broken it fuses with what is left into the
// last form (enemy 30), the stage's only target, whose attack form is chosen by the difficulty.
// A form whose time runs out casts off the next one and withdraws, so the fight always reaches
// its last form and the stage always ends.
#pragma once

#include <cstdint>

struct Enemy;
struct EnemyPart;

namespace stage10 {

// Kind codes of the forms that follow and of the music cue. The forms fly in layer 4, over the
// core chamber's floor: in a low layer the chamber's tiles would hide them.
constexpr int32_t kCoreCode = 186;      // enemy 26
constexpr int32_t kLastFormCode = 190;  // enemy 30
constexpr int32_t kMusicCueCode = 87;
constexpr int16_t kLastBossTune = 2;  // the third track of the stage's music set

// The stage's sounds.
constexpr int kMoveLoopSound = 0;  // the heavy hover, kept while a form moves
constexpr int kBurstSound = 1;     // a form breaking
constexpr int kJoinSound = 2;      // the next form locking together

// A form's life, kept in workInt1; workInt2 counts the frames since it changed.
enum FormPhase : int32_t {
    kArriving = 0,
    kOpening = 1,  // full strength
    kPressing = 2,  // below two thirds
    kDesperate = 3,  // below one third
    kWithdrawing = 100,
};

// Frames after a phase change in which the guns hold their fire (the shudder warns the player).
constexpr int32_t kPhaseChangeFrames = 60;

// The phase of the form a part belongs to (kWithdrawing once the form is gone), and whether
// its guns may fire this frame.
int32_t formPhase(const EnemyPart& part);
bool formGunsFree(const EnemyPart& part);

// A ring of `count` bullets around (x, y), the first along `angle`.
void fireRing(int32_t kind, double x, double y, double speed, int count, double angle);
// A fan of `count` bullets `spread` apart, centred on `angle`.
void fireFanOf(int32_t kind, double x, double y, double speed, int count, double angle,
               double spread);

}  // namespace stage10
