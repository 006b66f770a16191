/*
 * Builds the runner's StateReport from the game globals and prints it as one line of JSON.
 * captureState copies progress, ship and weapon values and counts the live records of the enemy,
 * part and bullet tables. It leaves livesLost and gameFrames at 0, so writeStateJson prints
 * whatever the caller stores there. stageCompletesThisFrame reads only the stage number and the
 * stage-clear counter.
 */
#include "runner_state.h"

#include <algorithm>
#include <cinttypes>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "shell/game_globals.h"
#include "shell/state_digest.h"
#include "world/missiles/missiles.h"

namespace {

constexpr int32_t kStageComplete = 100000;
constexpr int16_t kLastStage = 10;

// A record is live when its state is nonzero. N comes from the array type, so this takes whole
// tables, not pointers.
template <typename Record, size_t N>
int countLive(const Record (&table)[N]) {
    return static_cast<int>(
        std::count_if(table, table + N, [](const Record& r) { return r.state != 0; }));
}

}  // namespace

// Stages outside 1..kLastStage never count, whatever the counter holds.
bool stageCompletesThisFrame() {
    const int16_t stage = game.play.stage;
    return stage >= 1 && stage <= kLastStage && game.play.stageClearCounter >= kStageComplete;
}

StateReport captureState(int framesPresented, int stagesCleared, bool withDigest) {
    const GameProgress& play = game.play;
    const ShipState& ship = game.ship;
    StateReport r;
    r.frames = framesPresented;
    r.scene = sceneName();
    r.stage = play.stage;
    r.difficulty = play.difficulty;
    r.score = play.values.score;
    // The difficulty is clamped to 0..3 before it indexes the records, so any other value reads
    // the nearest one.
    r.hiScore = game.records.hiScore[std::clamp<int>(play.difficulty, 0, 3)];
    r.lives = play.values.livesStock;
    r.bombs = play.values.bombs;
    r.shipX = ship.playerX;
    r.shipY = ship.playerY;
    // The frame is drawn a quarter turn from upright: its x axis runs up the picture and its
    // y axis across it, left to right.
    const double frameX = ship.playerX + 320.0;
    // frameX moves x from -320..320 to 0..640, and frameY adds 560 and the camera offset. Example:
    // a ship at (0, 0) with cameraY 0 gives frameX 320 and frameY 560, so screen x is 560 and
    // screen y is 640 - 320 = 320. The casts truncate.
    const double frameY = ship.playerY + 560.0 + ship.cameraY;
    r.screenX = static_cast<int>(frameY);
    r.screenY = static_cast<int>(640.0 - frameX);
    for (int pod = 0; pod < 2; ++pod) {
        r.weaponKind[pod] = play.values.weaponKind[pod];
        r.weaponLevel[pod] = play.values.weaponLevel[pod];
    }
    r.rank = play.values.rank;
    r.checkpoint = game.map.checkpointIndex;
    r.enemies = countLive(enemies);
    r.parts = countLive(enemyParts);
    r.bullets = countLive(enemyBullets);
    r.missiles = countLiveMissiles();
    r.stagesCleared = stagesCleared;
    // Without it the digest stays 0 and prints as sixteen zeros.
    if (withDigest) r.digest = stateDigest();
    return r;
}

// The arguments must follow the format's order one for one. %.17g gives each double enough digits
// to read back the same value. stagesCleared goes out under the key "stageCleared".
void writeStateJson(std::FILE* out, const StateReport& r) {
    std::fprintf(out,
                 "{\"frames\": %d, \"scene\": \"%s\", \"stage\": %d, \"difficulty\": %d, "
                 "\"score\": %" PRId64 ", \"hiscore\": %" PRId64
                 ", \"lives\": %d, \"bombs\": %d, "
                 "\"ship\": {\"x\": %.17g, \"y\": %.17g, \"screen\": {\"x\": %d, \"y\": %d}}, "
                 "\"weapons\": [{\"kind\": %d, \"level\": %d}, {\"kind\": %d, \"level\": %d}], "
                 "\"rank\": %d, \"checkpoint\": %d, \"enemies\": %d, \"parts\": %d, "
                 "\"bullets\": %d, \"missiles\": %d, \"stageCleared\": %d, \"livesLost\": %d, "
                 "\"gameFrames\": %d, "
                 "\"digest\": \"%016" PRIx64 "\"}\n",
                 r.frames, r.scene, r.stage, r.difficulty, r.score, r.hiScore, r.lives, r.bombs,
                 r.shipX, r.shipY, r.screenX, r.screenY, r.weaponKind[0], r.weaponLevel[0],
                 r.weaponKind[1], r.weaponLevel[1], r.rank, r.checkpoint, r.enemies, r.parts,
                 r.bullets, r.missiles, r.stagesCleared, r.livesLost, r.gameFrames, r.digest);
}
