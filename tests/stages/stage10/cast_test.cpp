// Stage 10's defenders and bullets: what the generators and the ambush send and from where,
// the pods holding in front of the ship, and the bullets that gather or shed speed.
#include <algorithm>

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_world.h"
#include "shell/game_globals.h"
#include "stages/stage_dispatch.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kGeneratorCode = 3;  // kind 27
constexpr int32_t kAmbushCode = 7;     // kind 31
constexpr int32_t kPodCode = 36;       // kind 28

class Stage10CastTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 10;
    }

    static int live(int32_t kind) {
        int n = 0;
        for (const Enemy& e : enemies)
            n += e.state != 0 && e.kind == kind;
        return n;
    }
};

// Each sender frees itself after its last; darts come from ahead, the ambush's from behind,
// an unknown variant sends the plain string.
TEST_F(Stage10CastTest, SendersSendTheirStringsFromTheirSide) {
    struct Case {
        int32_t code;
        int16_t variant;
        int32_t kind;
        int count;
        bool fromBehind;
    };
    const Case cases[] = {
        {kGeneratorCode, 0, 25, 6, false}, {kGeneratorCode, 1, 25, 8, false},
        {kGeneratorCode, 2, 28, 2, false}, {kGeneratorCode, 9, 25, 6, false},
        {kAmbushCode, 0, 25, 4, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& sender = spawn(c.code, 200.0, 0.0, 0, c.variant);
        double minX = 1e9, maxX = -1e9;  // where the children were on their first frame
        for (int i = 0; i < 200 && sender.state != 0; ++i) {
            enemyFrame();
            resetAllBullets();
            for (const Enemy& e : enemies) {
                if (e.state == 0 || e.kind != c.kind || e.age != 1) continue;
                minX = std::min(minX, e.x);
                maxX = std::max(maxX, e.x);
            }
        }
        EXPECT_EQ(sender.state, 0) << "variant " << c.variant;
        EXPECT_EQ(live(c.kind), c.count) << "code " << c.code << " variant " << c.variant;
        if (c.fromBehind) {
            EXPECT_LT(maxX, -200.0);
        } else {
            EXPECT_GT(minX, 0.0);
        }
    }
}

// A pod brakes to a halt in front of the ship and fires aimed shots, then backs off.
TEST_F(Stage10CastTest, PodsHoldThenBackOff) {
    Enemy& pod = spawn(kPodCode, 300.0, 0.0);
    pod.direction = 512.0;
    int shots = 0;
    double heldX = 0.0;
    for (int i = 0; i < 180; ++i) {
        enemyFrame();
        for (const EnemyBullet& b : enemyBullets)
            shots += b.state != 0 && b.kind == 16;
        resetAllBullets();
        heldX = pod.x;
    }
    EXPECT_GT(shots, 0);
    EXPECT_NEAR(pod.speed, 0.0, 0.2);
    for (int i = 0; i < 40; ++i)
        enemyFrame();
    EXPECT_EQ(pod.state, kStateActive);
    EXPECT_GT(pod.x, heldX);
}

// Orbs gather speed up to a bound, heavy shells shed it down to one; plain shots keep theirs.
TEST_F(Stage10CastTest, BulletsGatherOrShedSpeedToTheirBound) {
    struct Case {
        int32_t kind;
        double boundFactor;
    };
    const Case cases[] = {{16, 1.0}, {17, 2.2}, {18, 0.6}};
    for (const Case& c : cases) {
        resetAllBullets();
        EnemyBullet* b = fireBullet(c.kind, 0.0, 0.0, 1.0, 512.0, 64);
        ASSERT_NE(b, nullptr);
        updateStageBullet(*b);
        const double launch = b->speed;
        for (int i = 0; i < 400; ++i)
            updateStageBullet(*b);
        EXPECT_NEAR(b->speed, launch * c.boundFactor, 1e-9) << "kind " << c.kind;
    }
}

}  // namespace
