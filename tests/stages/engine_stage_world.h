// Test fixture for a stage's cast whose bosses and heavies start and keep an engine sound: the
// enemy world in that stage with the ship in the lower half, frames that tally and clear the
// bullets fired, and the engine's sound slots loaded.
#pragma once

#include <array>

#include "enemies/enemy_world.h"
#include "stages/stage_rules.h"

template <int16_t Stage>
class EngineStageWorld : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = Stage;
        game.options.seVolume = 50;
        game.sound.soundHandles[kEngineStartSlot] = game.sound.soundHandles[kEngineLoopSlot] = 1;
        ship().playerX = -200.0;
        ship().playerY = 0.0;
    }

    // One frame of the enemy layers; the bullets fired are tallied by kind and taken off the
    // table, the engine's catches are counted and whether its loop was kept is noted.
    void frame() {
        enemyFrame();
        for (EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.kind >= 0 && b.kind < kBulletKinds) fired[b.kind] += 1;
        }
        resetAllBullets();
        engineStarts += game.sound.sePlayRequest[kEngineStartSlot];
        game.sound.sePlayRequest[kEngineStartSlot] = game.sound.seCooldown[kEngineStartSlot] = 0;
        engineKept = game.sound.seLoopKept[kEngineLoopSlot] == 1;
        game.sound.seLoopKept[kEngineLoopSlot] = 0;
        ++frames;
    }
    void run(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    int firedTotal() const {
        int total = 0;
        for (int n : fired)
            total += n;
        return total;
    }

    // The stage's boss (placed with kind code 184: layer 4, stage kind 24) spawned at the top
    // of the screen and run until it has flown in (its movement phase, in workShort, past 0).
    Enemy& driveIn() {
        Enemy& boss = spawn(kBossCode, 0.0, -32.0, 512);
        while (boss.workShort == 0 && frames < 600)
            frame();
        EXPECT_EQ(boss.workShort, 1);
        return boss;
    }

    // Live enemies (states 2 to 4) of a kind in the layer that starts at firstSlot.
    static int live(int16_t firstSlot, int16_t kind) {
        return countEnemies(firstSlot, 4, kind, 0, 0, 0.0);
    }

    static EnemyPart& over(const Enemy& owner, int entry) {
        EnemyPart* p = listedPart(owner, PartList::Over, entry);
        EXPECT_NE(p, nullptr) << "extraParts " << entry;
        return *p;
    }

    static constexpr int32_t kBossCode = 184;
    static constexpr int kEngineStartSlot = 36;
    static constexpr int kEngineLoopSlot = 37;
    // The first slots of the enemy layers.
    static constexpr int16_t kLayer0 = 0;
    static constexpr int16_t kLayer1 = 90;
    static constexpr int16_t kLayer2 = 180;
    static constexpr int16_t kLayer4 = 380;

    std::array<int, kBulletKinds> fired{};
    int engineStarts = 0;
    bool engineKept = false;
    int frames = 0;
};
