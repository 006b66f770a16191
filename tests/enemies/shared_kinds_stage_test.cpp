// A whole game flown through the test stage that places every shared enemy kind once: the ship
// holds its fire and lines up with whatever is ahead of it, and each kind must come, be hit,
// fall, and leave no live enemy, part or bullet record behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "menus/menu_scene_fixture.h"
#include "platform/keycodes.h"
#include "player/weapon_state.h"
#include "shell/game_globals.h"
#include "shell/program.h"

namespace {

constexpr int32_t kSharedKinds = 24;
constexpr int kFrameLimit = 16000;
// Frames the field must stay empty after the last kind fell: every bullet has left it by then.
constexpr int kQuietFrames = 300;
// The ship keeps this far behind its target in x, so that its shots have room to reach it.
constexpr double kFiringDistance = 120.0;
constexpr double kShipHomeX = -200.0;
constexpr int16_t kFullWeaponLevel = 5;

struct KindCase {
    int32_t kind;
    bool shootable;  // otherwise it ends by itself and is never hit
};
constexpr KindCase kKinds[] = {
    {0, true},  {1, true},  {2, true},  {3, true},   {4, true},   {5, true},
    {6, true},  {7, true},  {8, true},  {9, true},   {10, true},  {11, true},
    {12, true}, {13, true}, {14, true}, {15, true},
    {22, false},  // a wreck sinks into the ground and bursts
    {23, false},  // the music cue switches the tune and goes
};

struct KindLog {
    bool spawned = false;
    bool hit = false;
    bool fell = false;  // reached its destroyed state (3)
};

// Records the map placed: the map's spawner gives them their cell, and the stage has no enemy
// in column 0. The stage's own kinds (its controller) are not part of the cast.
bool isPlacedSharedKind(const Enemy& e) {
    return e.state != 0 && e.kind >= 0 && e.kind < kSharedKinds && e.mapColumn > 0;
}

bool shootable(const Enemy& e) {
    return e.state == 2 && e.onScreen == 1 && (e.hitClass == 2 || e.hitClass == 3);
}

class SharedKindsStageTest : public MenuSceneTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path stage = fs::path(KORVANTH_TEST_DATA_DIR) / "shared_kinds.fmf";
        const fs::path data = fs::path(KORVANTH_GAME_DIR) / "data";
        if (!fs::exists(stage) || !fs::exists(data)) GTEST_SKIP() << "no test stage or data tree";
        MenuSceneTest::SetUp();
        fs::create_directory_symlink(data, folder.root() / "data");
        fs::create_directories("data_noenc/map/stage01");
        fs::copy_file(stage, "data_noenc/map/stage01/map.fmf");
    }

    // Both pods at GREEN 5, as a player who got this far flies them: the walkers and tanks stay
    // in view long enough for that, not for the bare main gun.
    static void armShip() {
        GameValues& values = game.play.values;
        for (int pod = 0; pod < 2; ++pod) {
            values.weaponKind[pod] = kWeaponGreen;
            values.weaponLevel[pod] = kFullWeaponLevel;
        }
    }

    // Lines the ship up with the nearest target ahead, keeping behind it; home when none is
    // left. The ship blinks throughout, so that nothing ends the run.
    static void steer() {
        ShipState& ship = game.ship;
        ship.blinkTimer = 2;
        const Enemy* target = nullptr;
        for (const Enemy& e : enemies) {
            if (!isPlacedSharedKind(e) || !shootable(e)) continue;
            if (target == nullptr || e.x < target->x) target = &e;
        }
        const double wantX =
            target == nullptr ? kShipHomeX : std::min(kShipHomeX, target->x - kFiringDistance);
        const double wantY = target == nullptr ? 0.0 : target->y;
        headlessSetKey(kKeyUp, ship.playerX < wantX - 4.0);
        headlessSetKey(kKeyDown, ship.playerX > wantX + 4.0);
        headlessSetKey(kKeyRight, ship.playerY < wantY - 4.0);
        headlessSetKey(kKeyLeft, ship.playerY > wantY + 4.0);
    }

    void observe() {
        for (const Enemy& e : enemies) {
            if (!isPlacedSharedKind(e)) continue;
            KindLog& log = logs[e.kind];
            log.spawned = true;
            log.hit = log.hit || e.hitPoints < e.maxHitPoints;
            log.fell = log.fell || e.state == 3;
        }
    }

    bool everyKindDone() const {
        return std::all_of(std::begin(kKinds), std::end(kKinds),
                           [&](const KindCase& c) { return logs[c.kind].fell; });
    }

    static std::vector<std::string> liveRecords() {
        std::vector<std::string> live;
        for (const Enemy& e : enemies)
            if (e.state != 0 && e.kind < kSharedKinds)
                live.push_back("enemy kind " + std::to_string(e.kind));
        for (const EnemyPart& p : enemyParts)
            if (p.state != 0) live.push_back("part kind " + std::to_string(p.kind));
        for (const EnemyBullet& b : enemyBullets)
            if (b.state != 0) live.push_back("bullet kind " + std::to_string(b.kind));
        return live;
    }

    KindLog logs[kSharedKinds];
};

TEST_F(SharedKindsStageTest, EveryKindComesIsHitFallsAndLeavesNothingBehind) {
    int stageFrames = 0;
    int quietFrames = 0;
    bool shipLost = false;  // a restart would clear the tables and hide what was left behind
    std::vector<std::string> leftBehind;
    everyFrame = [&](int) {
        if (game.play.stage != 1 || game.scene.stageLoopEnd != 0) return;
        ++stageFrames;
        if (game.scene.sceneFrame == 1) armShip();
        shipLost = shipLost || game.ship.deathTimer != 0;
        steer();
        observe();
        leftBehind = liveRecords();
        quietFrames = everyKindDone() && leftBehind.empty() ? quietFrames + 1 : 0;
        if (quietFrames == kQuietFrames || stageFrames == kFrameLimit) headlessCloseWindow();
    };
    const std::vector<Tap> startAndFire = {
        {kKeyReturn, 160}, confirm(kKeyReturn), confirm(kKeyReturn),  // NEW GAME, NORMAL
        {kKeyZ, kFrameLimit + 600, true}};
    runWithTaps(startAndFire, [] { return runProgram(); });

    EXPECT_FALSE(shipLost);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        const KindLog& log = logs[c.kind];
        EXPECT_TRUE(log.spawned);
        EXPECT_EQ(log.hit, c.shootable);
        EXPECT_TRUE(log.fell);
    }
    EXPECT_GE(quietFrames, kQuietFrames) << "after " << stageFrames << " frames";
    for (const std::string& record : leftBehind)
        ADD_FAILURE() << "still live: " << record;
}

}  // namespace
