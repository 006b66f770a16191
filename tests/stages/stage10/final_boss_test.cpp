// Stage 10's final boss: the three forms following one another (by their fall and by their
// time running out), their hit-point bases, the last-boss tune, the phases, and the attack form
// that each difficulty gives the last form.
#include <array>
#include <cmath>

#include "enemies/enemy_world.h"
#include "enemies/part_lists.h"
#include "shell/game_globals.h"
#include "stages/stage10/attack_forms.h"
#include "stages/stage_rules.h"

namespace {

constexpr int32_t kBaseCode = 184;      // layer 4, kind 24
constexpr int32_t kLastFormCode = 190;  // layer 4, kind 30
constexpr int32_t kThreeMinutes = 10800;
constexpr int kBossLayer = 1;

class Stage10BossTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.play.stage = 10;
    }

    // One frame; the bullets fired are tallied by kind and taken off the table.
    void frame() {
        enemyFrame();
        for (EnemyBullet& b : enemyBullets) {
            if (b.state != 0 && b.kind >= 0 && b.kind < kBulletKinds) fired[b.kind] += 1;
        }
        resetAllBullets();
        ++frames;
    }

    static Enemy* find(int32_t kind) {
        for (Enemy& e : enemies) {
            if (e.state != 0 && e.kind == kind) return &e;
        }
        return nullptr;
    }

    // Runs until the form is in place and past the shudder of its first phase.
    void settle(const Enemy& form) {
        while ((form.workInt1 == 0 || form.workInt2 <= 60) && frames < 2000)
            frame();
        ASSERT_EQ(form.workInt1, 1);
    }

    std::array<int, kBulletKinds> fired{};
    int frames = 0;
};

// Broken, the base leaves its wreck and its core takes its place; the core's fall cues the
// last-boss tune and brings the last form, the only stage target. Each carries three minutes
// and the score of its own hit-point base.
TEST_F(Stage10BossTest, EachFormFallsIntoTheNext) {
    struct Form {
        int32_t kind;
        int32_t score;  // floor(sqrt(base)) x 200
        int16_t target;
    };
    const Form forms[] = {{24, 103 * 200, 0}, {26, 204 * 200, 0}, {30, 207 * 200, 1}};
    spawn(kBaseCode, 300.0, -20.0);
    for (const Form& f : forms) {
        frame();
        Enemy* form = find(f.kind);
        ASSERT_NE(form, nullptr) << "kind " << f.kind;
        if (f.kind == 30) {
            // The core's fall cued the last-boss tune; the cue, a layer below the forms, took
            // up its track in this frame.
            const Enemy* cue = find(23);
            ASSERT_NE(cue, nullptr);
            EXPECT_EQ(cue->workShort, 2);
        }
        // A later form may have run its first frame in the frame it was spawned.
        EXPECT_GE(form->timeLimit, kThreeMinutes - 2) << "kind " << f.kind;
        EXPECT_EQ(form->scoreValue, f.score) << "kind " << f.kind;
        EXPECT_EQ(form->isStageTarget, f.target) << "kind " << f.kind;
        settle(*form);
        const double x = form->x;
        form->state = kStateDestroyed;
        frame();
        if (f.kind == 24) {
            EXPECT_EQ(form->state, kStateDying);
            EXPECT_EQ(form->imageIndex, 1);  // the wreck
        }
        if (f.kind == 30) {
            EXPECT_EQ(form->state, kStateFallenTarget);
            continue;
        }
        const Enemy* next = find(f.kind == 24 ? 26 : 30);
        ASSERT_NE(next, nullptr);
        EXPECT_NEAR(next->x, x, 4.0);  // it rises where the last one fell
    }
}

// A form whose time runs out casts off the next one and climbs away out of the field, so the
// fight always reaches the last form.
TEST_F(Stage10BossTest, TimeUpAFormCastsOffTheNextAndLeaves) {
    Enemy& base = spawn(kBaseCode, 300.0, -20.0);
    frame();
    settle(base);
    base.timeLimit = 1;
    frame();
    frame();
    EXPECT_EQ(base.workInt1, 100);
    EXPECT_EQ(base.hitClass, 0);
    ASSERT_NE(find(26), nullptr);
    while (base.state != 0 && frames < 2000)
        frame();
    EXPECT_EQ(base.state, 0);
    EXPECT_EQ(game.play.values.score, 0);
}

// Below two thirds and one third of its hit points a form changes phase; its guns hold their
// fire while it shudders, then fire again.
TEST_F(Stage10BossTest, PhasesFollowTheHitPointsWithAPauseToWarn) {
    Enemy& base = spawn(kBaseCode, 300.0, -20.0);
    frame();
    settle(base);
    for (const int32_t phase : {2, 3}) {
        base.hitPoints = base.maxHitPoints * (4 - phase) / 3;
        frame();
        EXPECT_EQ(base.workInt1, phase);
        const int before = fired[16] + fired[17] + fired[18];
        for (int i = 0; i < 55; ++i)
            frame();
        EXPECT_EQ(fired[16] + fired[17] + fired[18], before) << "phase " << phase;
        for (int i = 0; i < 300; ++i)
            frame();
        EXPECT_GT(fired[16] + fired[17] + fired[18], before) << "phase " << phase;
    }
    EXPECT_GT(fired[17], 0);  // the vents breathe orbs only from the second phase on
}

// The last form carries the attack form of the difficulty, with its emitters, and fires that
// form's bullets; the harder the difficulty, the more it fires.
TEST_F(Stage10BossTest, TheDifficultyChoosesTheAttackForm) {
    struct Case {
        int16_t difficulty;
        int32_t partKind;
        int emitters;
    };
    const Case cases[] = {{0, 28, 2}, {1, 29, 2}, {2, 30, 4}, {3, 31, 4}};
    int lastVolume = 0;
    for (const Case& c : cases) {
        SetUp();
        fired.fill(0);
        frames = 0;
        game.play.difficulty = c.difficulty;
        Enemy& form = spawn(kLastFormCode, 250.0, 0.0);
        frame();
        const EnemyPart* attack = listedPart(form, PartList::Over, 0);
        ASSERT_NE(attack, nullptr) << "difficulty " << c.difficulty;
        EXPECT_EQ(attack->kind, c.partKind);
        int emitters = 0;
        for (int entry = 1; entry <= 4; ++entry) {
            const EnemyPart* p = listedPart(form, PartList::Over, entry);
            if (p != nullptr && p->kind == 32) ++emitters;
        }
        EXPECT_EQ(emitters, c.emitters) << "difficulty " << c.difficulty;
        settle(form);
        form.hitPoints = form.maxHitPoints / 2;  // rings join in the second phase
        for (int i = 0; i < 600; ++i)
            frame();
        const stage10::AttackForm& expected = stage10::attackFormOf(c.difficulty);
        EXPECT_GT(fired[expected.streamKind], 0) << "difficulty " << c.difficulty;
        EXPECT_GT(fired[expected.aimedKind], 0) << "difficulty " << c.difficulty;
        EXPECT_GT(fired[expected.ringKind], 0) << "difficulty " << c.difficulty;
        int volume = 0;
        for (int kind = 21; kind <= 24; ++kind)
            volume += fired[kind];
        EXPECT_GT(volume, lastVolume) << "difficulty " << c.difficulty;
        lastVolume = volume;
    }
}

}  // namespace
