#include "pilot/pilot.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "input/replay.h"
#include "pilot/pilot_view.h"
#include "platform/headless.h"
#include "shell/game_globals.h"
#include "shell/rehearsal.h"
#include "shell/state_tables.h"

namespace {

// Each choice is tried for a horizon of frames and then kept for a few frames before the next:
// the game repeats itself exactly, so those first frames play out as they were rehearsed.
constexpr int kHorizon = 24;
constexpr int kDecideEvery = 4;

constexpr uint8_t bit(GameButton button) {
    return static_cast<uint8_t>(1u << button);
}
constexpr uint8_t kShot = bit(kGameShot);
constexpr uint8_t kBomb = bit(kGameBomb);
constexpr uint8_t kUp = bit(kGameUp), kDown = bit(kGameDown);
constexpr uint8_t kLeft = bit(kGameLeft), kRight = bit(kGameRight);
// Still, the four directions and the four diagonals; the gun fires all the time.
constexpr uint8_t kMoves[] = {0,           kUp,          kDown,         kLeft,         kRight,
                              kUp | kLeft, kUp | kRight, kDown | kLeft, kDown | kRight};

// How the pilot weighs what a rehearsal showed, once the ship lives through it: points scored,
// room kept from the nearest threat (up to a comfortable gap), closeness to its goal, a home
// low on the screen where there is time to see what comes, and keeping its course.
constexpr double kScoreWeight = 0.01;
constexpr double kComfortGap = 48.0;
constexpr double kGapWeight = 1.0;
constexpr double kGoalWeight = 0.3;
constexpr double kHomeX = -200.0;
constexpr double kHomeWeight = 0.1;
constexpr double kHomeReach = 6.0;  // near enough home not to steer
constexpr double kSteadiness = 2.0;

struct Plan {
    uint8_t first = 0;  // the byte of the plan's first frame (a bomb is pressed only there)
    uint8_t rest = 0;
};

struct Outcome {
    int framesLived = 0;  // kHorizon when the ship lived through the rehearsal
    int32_t scoreGain = 0;
    double nearestGap = 0.0;
    double endX = 0.0, endY = 0.0;
};

struct Pilot {
    std::vector<uint8_t> start;  // the state every rehearsal starts from
    Plan plan;
    int planFramesLeft = 0;
    uint8_t move = 0;  // the move of the plan in force
    PilotCounters counters;
};
Pilot pilot;

bool shipLost() {
    return game.ship.playerAlive != 1 || game.ship.deathTimer != 0;
}

bool shipSteerable() {
    return game.scene.activeScene == kSceneStage && game.play.stage >= 1 &&
           game.scene.paused == 0 && game.ship.controlMode == 0 && !shipLost();
}

void press(uint8_t byte) {
    headlessSetJoypadBits(padBitsForFrameByte(byte));
}

Outcome rehearse(const Plan& plan) {
    Outcome outcome;
    const int32_t scoreBefore = game.play.values.score;
    outcome.nearestGap = nearestThreatGap();
    for (int frame = 0; frame < kHorizon; ++frame) {
        press(frame == 0 ? plan.first : plan.rest);
        ++pilot.counters.rehearsedFrames;
        // A stage that ends here was lived through.
        if (!rehearseGameFrame()) {
            outcome.framesLived = kHorizon;
            break;
        }
        if (shipLost()) break;
        ++outcome.framesLived;
        outcome.nearestGap = std::min(outcome.nearestGap, nearestThreatGap());
    }
    outcome.scoreGain = game.play.values.score - scoreBefore;
    outcome.endX = game.ship.playerX;
    outcome.endY = game.ship.playerY;
    return outcome;
}

double preference(const Outcome& o, uint8_t move, bool hasGoal, const PilotGoal& goal) {
    double value = o.scoreGain * kScoreWeight + std::min(o.nearestGap, kComfortGap) * kGapWeight;
    if (hasGoal) {
        value -= std::fabs(o.endY - goal.y) * kGoalWeight;
        if (goal.isItem) value -= std::fabs(o.endX - goal.x) * kGoalWeight;
    }
    if (!hasGoal || !goal.isItem) value -= std::fabs(o.endX - kHomeX) * kHomeWeight;
    if (move == pilot.move) value += kSteadiness;
    return value;
}

struct Choice {
    Plan plan;
    uint8_t move = 0;
    int framesLived = -1;
    double value = 0.0;

    bool betterThan(const Choice& other) const {
        if (framesLived != other.framesLived) return framesLived > other.framesLived;
        return value > other.value;
    }
};

// Every move rehearsed from the copied state, with a bomb as well when `bomb`; the state is
// the copy again afterwards.
Choice bestMove(bool bomb, bool hasGoal, const PilotGoal& goal) {
    Choice best;
    for (const uint8_t move : kMoves) {
        restoreGameState(pilot.start.data());
        const Plan plan = {static_cast<uint8_t>(move | kShot | (bomb ? kBomb : 0)),
                           static_cast<uint8_t>(move | kShot)};
        const Outcome outcome = rehearse(plan);
        const Choice choice = {plan, move, outcome.framesLived,
                               preference(outcome, move, hasGoal, goal)};
        if (choice.betterThan(best)) best = choice;
    }
    restoreGameState(pilot.start.data());
    return best;
}

// On a quiet field the ship only goes home, low on the screen, and keeps firing.
Plan homeward() {
    const double x = game.ship.playerX;
    const uint8_t move = x < kHomeX - kHomeReach ? kUp : x > kHomeX + kHomeReach ? kDown : 0;
    return {static_cast<uint8_t>(move | kShot), static_cast<uint8_t>(move | kShot)};
}

void decide() {
    ++pilot.counters.decisions;
    pilot.planFramesLeft = kDecideEvery;
    if (fieldIsQuiet()) {
        pilot.plan = homeward();
        pilot.move = pilot.plan.rest & ~kShot;
        return;
    }
    PilotGoal goal;
    const bool hasGoal = findGoal(goal);
    copyGameState(pilot.start.data());
    Choice best = bestMove(false, hasGoal, goal);
    // A bomb only when no way out is left without one.
    if (best.framesLived < kHorizon && game.play.values.bombs > 0) {
        const Choice bombed = bestMove(true, hasGoal, goal);
        if (bombed.framesLived > best.framesLived) best = bombed;
    }
    pilot.plan = best.plan;
    pilot.move = best.move;
}

}  // namespace

void startPilot() {
    pilot = Pilot{};
    pilot.start.resize(gameStateBytes());
}

void stopPilot() {
    pilot = Pilot{};
}

uint8_t pilotFrameByte() {
    uint8_t byte = 0;
    if (shipSteerable()) {
        if (pilot.planFramesLeft == 0) decide();
        byte = pilot.planFramesLeft == kDecideEvery ? pilot.plan.first : pilot.plan.rest;
        --pilot.planFramesLeft;
    } else {
        pilot.planFramesLeft = 0;
    }
    press(byte);
    return byte;
}

PilotCounters pilotCounters() {
    return pilot.counters;
}
