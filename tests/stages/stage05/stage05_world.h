// The enemy world on stage 5, with the two stage sounds loaded so that the horn and the rumble
// can be heard, and a frame step that tallies what was fired and sounded and then takes it off
// the tables (nothing else moves bullets and missiles here).
#pragma once

#include <array>

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"
#include "shell/game_globals.h"
#include "stages/stage_rules.h"
#include "world/missiles/missiles.h"

class Stage5WorldTest : public EnemyWorldTest {
protected:
    static constexpr int kHornSlot = 36;
    static constexpr int kRumbleSlot = 37;

    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 5;
        game.options.seVolume = 50;
        game.sound.soundHandles[kHornSlot] = game.sound.soundHandles[kRumbleSlot] = 1;
        game.ship.playerX = -200.0;
        game.ship.playerY = 0.0;
        resetMissiles();
    }

    void frame() {
        enemyFrame();
        firedThisFrame = {};
        for (const EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.kind >= 0 && b.kind < kBulletKinds) firedThisFrame[b.kind] += 1;
        }
        for (int kind = 0; kind < kBulletKinds; ++kind)
            fired[kind] += firedThisFrame[kind];
        missilesLaunched += countLiveMissiles();
        resetAllBullets();
        resetMissiles();
        horns += game.sound.sePlayRequest[kHornSlot];
        rumbling = game.sound.seLoopKept[kRumbleSlot] == 1;
        game.sound.sePlayRequest[kHornSlot] = game.sound.seCooldown[kHornSlot] = 0;
        game.sound.seLoopKept[kRumbleSlot] = 0;
        ++frames;
    }

    int firedTotal() const {
        int total = 0;
        for (const int n : fired)
            total += n;
        return total;
    }

    static EnemyPart& over(const Enemy& owner, int entry) {
        EnemyPart* p = listedPart(owner, PartList::Over, entry);
        EXPECT_NE(p, nullptr) << "extraParts " << entry;
        return p != nullptr ? *p : enemyParts[0];
    }

    std::array<int, kBulletKinds> fired{};
    std::array<int, kBulletKinds> firedThisFrame{};
    int missilesLaunched = 0;
    int horns = 0;
    bool rumbling = false;
    int frames = 0;
};
