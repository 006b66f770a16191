// Test fixture for the shared part kinds: a still carrier enemy without a routine of its own,
// so that a test sets its speed, heading and counters by hand, and the parts fitted to it.
#pragma once

#include <vector>

#include "enemies/enemy_world.h"
#include "enemies/part_operations.h"

class PartKindsTest : public EnemyWorldTest {
protected:
    // An active carrier with hit points, nothing else.
    static Enemy& carrier(double x, double y, int32_t hitPoints = 1000) {
        return target(x, y, hitPoints);
    }

    // A part of `kind` fitted to the carrier's parts (or extra parts) at `listIndex`, spawned
    // but not yet set up.
    static EnemyPart& fit(Enemy& owner, int32_t kind, int32_t image, int32_t angle,
                          double localX = 0.0, double localY = 0.0, int16_t listIndex = 0,
                          bool extra = false) {
        const int16_t slot =
            extra ? addExtraPart(angle, listIndex, owner, kind, nullptr, image, localX, localY)
                  : addPart(angle, listIndex, owner, kind, nullptr, image, localX, localY);
        EXPECT_GE(slot, 0);
        return enemyParts[slot];
    }

    // The bullets fired since the last call, in slot order; the table is emptied.
    static std::vector<EnemyBullet> takeFired() {
        std::vector<EnemyBullet> fired;
        for (const EnemyBullet& b : enemyBullets) {
            if (b.state != 0) fired.push_back(b);
        }
        resetAllBullets();
        return fired;
    }

    // Frames until the first bullet is fired (the frame it is fired in counts), or -1.
    static int framesUntilFire(int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            enemyFrame();
            for (const EnemyBullet& b : enemyBullets) {
                if (b.state != 0) return frame;
            }
        }
        return -1;
    }

    static int liveEffects() {
        int count = 0;
        for (const Effect& e : game.fx.effects)
            count += e.state != 0;
        return count;
    }

    // Solid terrain in the map cell under a world point (the scroll at 0).
    static void solidGroundAt(double x, double y);
};
