// korvanth-stagebot: plays a new game on NORMAL headless with a player that looks at the
// field: it fires all the time, lines up with the nearest target ahead, dodges the bullets,
// missiles and bodies coming at it (a bomb when no way out is left) and continues after a game
// over, until the first stage is cleared and the next one has begun. It writes the keys it
// pressed as a runner script, which then plays the same game back on this build.
//
// usage: korvanth-stagebot GAME_FOLDER OUTPUT_SCRIPT
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "platform/headless.h"
#include "platform/keycodes.h"
#include "shell/game_globals.h"
#include "shell/program.h"
#include "scratch_folder.h"
#include "world/missiles/missiles.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTitleFrameLimit = 2000;
constexpr int kFrameLimit = 60 * 60 * 15;
constexpr int kFramesIntoNextStage = 300;
constexpr double kShipSpeed = 5.2;
constexpr int kLookAhead = 14;     // frames of flight weighed for each move
constexpr double kSafeGap = 22.0;  // beyond this a threat does not count
constexpr double kBombGap = 4.0;
constexpr double kHomeX = -200.0;  // the ship keeps to the lower part of the screen
constexpr double kFieldX = 300.0;
constexpr double kFieldY = 380.0;

struct Key {
    int code;
    const char* name;
};
constexpr Key kKeys[] = {{kKeyZ, "Z"},          {kKeyX, "X"},       {kKeyUp, "Up"},
                         {kKeyDown, "Down"},    {kKeyLeft, "Left"}, {kKeyRight, "Right"},
                         {kKeyReturn, "Return"}};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

// The title: GAME START, then NORMAL, as the runner's own tests choose them.
constexpr int kTitlePresses[] = {2, 170, 200};

struct Bot {
    std::FILE* script = nullptr;
    bool held[kKeyCount] = {};
    bool wanted[kKeyCount] = {};
    int clearedAt = -1;
    bool done = false;
    int gameOverFrames = 0;
};
Bot bot;

void want(int code) {
    for (int i = 0; i < kKeyCount; ++i)
        if (kKeys[i].code == code) bot.wanted[i] = true;
}

// Sets the keys wanted for the next frame and writes each change as a script line; the runner
// applies a line of frame N once N frames were presented.
void pressWanted(int presented) {
    for (int i = 0; i < kKeyCount; ++i) {
        if (bot.wanted[i] != bot.held[i]) {
            headlessSetKey(kKeys[i].code, bot.wanted[i]);
            std::fprintf(bot.script, "%d %s %s\n", presented, bot.wanted[i] ? "down" : "up",
                         kKeys[i].name);
            bot.held[i] = bot.wanted[i];
        }
        bot.wanted[i] = false;
    }
}

// The closest any threat comes to the ship flying from (x, y) along (dx, dy) for a while.
double closestThreat(double x, double y, double dx, double dy) {
    double closest = 1e9;
    auto weigh = [&](double tx, double ty, double vx, double vy, double radius) {
        for (int t = 1; t <= kLookAhead; ++t) {
            const double sx = std::clamp(x + dx * t, -kFieldX, kFieldX);
            const double sy = std::clamp(y + dy * t, -kFieldY, kFieldY);
            const double gap =
                std::hypot(tx + vx * t - sx, ty + vy * t - sy) - radius - game.ship.playerHitRadius;
            closest = std::min(closest, gap + t * 0.5);  // nearer in time weighs more
        }
    };
    for (const EnemyBullet& b : enemyBullets) {
        if (b.state != 2 || b.hitsPlayer != 1) continue;
        weigh(b.x, b.y, b.x - b.prevX, b.y - b.prevY, std::max<int16_t>(b.hitRadius[0], 4));
    }
    for (const Missile& m : missiles) {
        if (m.state == 2) weigh(m.x, m.y, m.vx, m.vy, std::max<int16_t>(m.hitRadius[0], 8));
    }
    for (const Enemy& e : enemies) {
        if (e.state != 2 || (e.hitClass != 1 && e.hitClass != 2) || e.hitRadius[0] < 0) continue;
        weigh(e.x, e.y, e.x - e.prevX, e.y - e.prevY, e.hitRadius[0]);
    }
    return closest;
}

// The nearest thing ahead worth shooting: its sideways position.
bool targetY(double& y) {
    const ShipState& ship = game.ship;
    double best = 1e9;
    auto consider = [&](double tx, double ty) {
        if (tx < ship.playerX + 40.0 || tx > 320.0 || std::fabs(ty) > kFieldY) return;
        const double d = std::hypot(tx - ship.playerX, ty - ship.playerY);
        if (d < best) {
            best = d;
            y = ty;
        }
    };
    for (const Enemy& e : enemies) {
        if (e.state == 2 && e.hitPoints > 0 && e.hitClass >= 2 && e.hitClass <= 3)
            consider(e.x, e.y);
    }
    for (const EnemyPart& p : enemyParts) {
        if (p.state == 2 && p.hitPoints > 0 && p.ownHitPoints >= 1 && p.hitClass >= 2 &&
            p.hitClass <= 3)
            consider(p.x, p.y);
    }
    return best < 1e9;
}

void play() {
    const ShipState& ship = game.ship;
    want(kKeyZ);
    if (ship.playerAlive != 1 || ship.controlMode != 0) return;
    double aimY = ship.playerY;
    const bool aiming = targetY(aimY);
    double bestScore = -1e9;
    int bestX = 0;
    int bestY = 0;
    double bestGap = 0.0;
    for (int mx = -1; mx <= 1; ++mx) {
        for (int my = -1; my <= 1; ++my) {
            const double diagonal = mx != 0 && my != 0 ? std::sqrt(2.0) : 1.0;
            const double dx = mx * kShipSpeed / diagonal;
            const double dy = my * kShipSpeed / diagonal;
            const double gap = closestThreat(ship.playerX, ship.playerY, dx, dy);
            double score = std::min(gap, kSafeGap) * 10.0;
            const double nx = ship.playerX + dx;
            const double ny = ship.playerY + dy;
            score -= std::fabs(nx - kHomeX) * 0.05;
            if (aiming) score -= std::fabs(ny - aimY) * 0.2;
            if (score > bestScore) {
                bestScore = score;
                bestX = mx;
                bestY = my;
                bestGap = gap;
            }
        }
    }
    if (bestX > 0) want(kKeyUp);
    if (bestX < 0) want(kKeyDown);
    if (bestY < 0) want(kKeyLeft);
    if (bestY > 0) want(kKeyRight);
    if (bestGap < kBombGap && game.play.values.bombs > 0) want(kKeyX);
}

// On the game-over screen: down to CONTINUE and confirm, once the items are shown.
void continueGame() {
    bot.gameOverFrames += 1;
    const int f = bot.gameOverFrames;
    if (f == 40) want(kKeyDown);
    if (f >= 60 && f % 20 == 0) want(kKeyReturn);
}

void onFrame(int frameIndex, void*) {
    const int presented = frameIndex + 1;
    if (bot.done) return;
    for (const int press : kTitlePresses)
        if (presented == press) want(kKeyReturn);
    if (game.play.stage >= 2 && bot.clearedAt < 0) bot.clearedAt = presented;
    if (bot.clearedAt >= 0 && presented >= bot.clearedAt + kFramesIntoNextStage) {
        std::fprintf(bot.script, "%d close\n", presented);
        bot.done = true;
        headlessCloseWindow();
        return;
    }
    // Given up: too long, or back at the title without a game.
    const uint8_t scene = game.scene.activeScene;
    if (presented > kFrameLimit || (presented > kTitleFrameLimit && scene == kSceneTitle)) {
        headlessCloseWindow();
        return;
    }
    if (scene == kSceneGameOver) {
        continueGame();
    } else if (scene == kSceneStage) {
        bot.gameOverFrames = 0;
        play();
    }
    pressWanted(presented);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvanth-stagebot GAME_FOLDER OUTPUT_SCRIPT\n");
        return 2;
    }
    const fs::path output = fs::absolute(argv[2]);
    bot.script = std::fopen(output.c_str(), "w");
    fs::path scratch;
    if (bot.script == nullptr || !enterScratchFolder("korvanth_stagebot", argv[1], scratch)) {
        std::fprintf(stderr, "korvanth-stagebot: cannot write the script or prepare a folder\n");
        return 1;
    }
    std::fprintf(bot.script,
                 "# Made by korvanth-stagebot: a new game on NORMAL played until the first\n"
                 "# stage is cleared and the second has run for %d frames.\n",
                 kFramesIntoNextStage);
    enableHeadless(HeadlessConfig{.noPixels = true});
    headlessSetFrameHook(onFrame, nullptr);
    runProgram();
    headlessSetFrameHook(nullptr, nullptr);
    disableHeadless();
    std::fclose(bot.script);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    if (!bot.done) {
        std::fprintf(stderr, "korvanth-stagebot: the stage was not cleared\n");
        return 1;
    }
    std::printf("korvanth-stagebot: stage cleared at frame %d, script written to %s\n",
                bot.clearedAt, output.c_str());
    return 0;
}
