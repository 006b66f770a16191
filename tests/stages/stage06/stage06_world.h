// Test fixture: the enemy world in stage 6, with the stage's sounds loaded so that the requests
// and kept loops of its handlers register.
#pragma once

#include "enemies/enemy_world.h"

class Stage6WorldTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 6;
        game.options.seVolume = 50;
        for (int slot = 36; slot <= 40; ++slot)
            game.sound.soundHandles[slot] = 1;
    }
};
