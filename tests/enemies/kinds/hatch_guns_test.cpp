// Guns behind hatches: each hatch opens one image at a time, fires only while open, and closes
// again; the mortar's grid, the star gun's rings and the heavy tank's volleys.
#include <cmath>
#include <set>
#include <vector>

#include "enemies/kinds/part_kinds_world.h"
#include "world/math/angles.h"
#include "world/math/trig_tables.h"
#include "world/scoring/balance_formulas.h"

namespace {

constexpr double kGunX = 100.0;

struct Frame {
    int32_t image;
    int fired;
};

class HatchGunsTest : public PartKindsTest {
protected:
    // Image and shots of every frame; the tank's owner reports its star gun's rings done once
    // the hatch is open, as the tank does.
    static std::vector<Frame> hatchTimeline(EnemyPart& hatch, Enemy& owner, bool ringsReported,
                                            int frames) {
        std::vector<Frame> timeline;
        for (int frame = 0; frame < frames; ++frame) {
            owner.phase = ringsReported && hatch.workShort >= 100 ? 3 : 0;
            enemyFrame();
            const int fired = static_cast<int>(takeFired().size());
            timeline.push_back({hatch.imageIndex, fired});
        }
        return timeline;
    }
};

TEST_F(HatchGunsTest, HatchesOpenToFireAndCloseAgain) {
    struct Case {
        const char* name;
        int32_t kind;
        int32_t image;
        bool lateSet;
        int32_t closed;
        int32_t open;
        int openEvery;
        int closeEvery;
        int shots;
        bool ringsReported;
    };
    const Case cases[] = {
        {"mortar", 0, 2, false, 2, 5, 4, 4, 9, false},
        {"mortar on kind 18", 18, 2, false, 2, 5, 4, 4, 9, false},
        {"tank hatch", 4, 0, false, 0, 3, 4, 4, 0, true},
        {"heavy tank hatch", 5, 2, false, 0, 3, 4, 4, 6, false},
        {"gunship hull gun", 3, 2, true, 2, 5, 3, 3, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        game.images.loadedSharedSet = c.lateSet ? 1 : 0;
        Enemy& owner = carrier(kGunX, 0.0);
        EnemyPart& hatch = fit(owner, c.kind, c.image, 512, 0.0, 0.0, 4, true);
        const std::vector<Frame> timeline = hatchTimeline(hatch, owner, c.ringsReported, 400);
        std::vector<int> opening, closing;
        int shots = 0;
        int32_t image = c.closed;
        bool closed = true;
        for (int frame = 0; frame < static_cast<int>(timeline.size()); ++frame) {
            const Frame& f = timeline[frame];
            if (frame == 0) {
                EXPECT_EQ(f.image, c.closed) << c.name;
            }
            if (f.fired > 0) {
                EXPECT_EQ(f.image, c.open) << c.name << " fires only while open";
            }
            shots += f.fired;
            if (f.image > image) opening.push_back(frame);
            if (f.image < image) closing.push_back(frame);
            EXPECT_LE(std::abs(f.image - image), 1) << c.name << " one image at a time";
            image = f.image;
            if (f.image == c.closed && !closing.empty()) break;
            closed = f.image == c.closed;
        }
        EXPECT_FALSE(closed) << c.name;
        EXPECT_EQ(image, c.closed) << c.name << " closes again";
        EXPECT_EQ(shots, c.shots) << c.name;
        ASSERT_EQ(opening.size(), static_cast<size_t>(c.open - c.closed)) << c.name;
        ASSERT_EQ(closing.size(), static_cast<size_t>(c.open - c.closed)) << c.name;
        for (size_t i = 1; i < opening.size(); ++i) {
            EXPECT_EQ(opening[i] - opening[i - 1], c.openEvery) << c.name;
            EXPECT_EQ(closing[i] - closing[i - 1], c.closeEvery) << c.name;
        }
    }
}

// Nine shots column by column over a 3 x 3 grid of 11 pixels, every third frame, all along the
// aim taken when the hatch came fully open, though the player moves on.
TEST_F(HatchGunsTest, MortarFiresItsGridAlongOneAim) {
    Enemy& owner = carrier(kGunX, 0.0);
    EnemyPart& mortar = fit(owner, 0, 2, 512);
    std::vector<EnemyBullet> shots;
    std::vector<int> frames;
    // One burst: until the hatch is shut again after firing.
    for (int frame = 0; frame < 300 && (shots.empty() || mortar.imageIndex > 2); ++frame) {
        enemyFrame();
        if (mortar.imageIndex == 5) game.ship.playerY = 150.0;
        for (const EnemyBullet& b : takeFired()) {
            shots.push_back(b);
            frames.push_back(frame);
        }
        EXPECT_EQ(mortar.drawAngle, 0.0);
    }
    ASSERT_EQ(shots.size(), 9u);
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(shots[n].kind, 4);
        EXPECT_EQ(shots[n].startSpeed, 3.6);
        EXPECT_EQ(shots[n].direction, 512) << n;  // the player was straight ahead then
        EXPECT_EQ(shots[n].x, kGunX + 11.0 * (n / 3 - 1)) << n;
        EXPECT_EQ(shots[n].y, 11.0 * (n % 3 - 1)) << n;
        if (n > 0) {
            EXPECT_EQ(frames[n] - frames[n - 1], 3) << n;
        }
    }
}

// The tank hands the hatch's signal to its star gun and the gun's ring count back to the hatch.
// Once the hatch is open the gun turns to 64, then fires a ring of eight rays (two small and
// one medium pellet each) from an upright ellipse, turning 64 further before each next ring,
// three rings in all; when the hatch is shut again the gun turns back to 0.
TEST_F(HatchGunsTest, StarGunFiresThreeTurningRingsWhileTheHatchIsOpen) {
    Enemy& tank = carrier(kGunX, 0.0);
    EnemyPart& star = fit(tank, 4, 4, 0, 0.0, 0.0, 0, true);
    EnemyPart& hatch = fit(tank, 4, 0, 0, 0.0, 0.0, 1, true);
    std::vector<std::vector<EnemyBullet>> rings;
    std::vector<int> ringFrames;
    bool hatchClosedAgain = false;
    for (int frame = 0; frame < 600 && !hatchClosedAgain; ++frame) {
        tank.workShort = hatch.workShort;
        tank.phase = star.workShort;
        enemyFrame();
        std::vector<EnemyBullet> fired = takeFired();
        if (!fired.empty()) {
            rings.push_back(fired);
            ringFrames.push_back(frame);
        }
        hatchClosedAgain = !rings.empty() && hatch.imageIndex == 0;
    }
    ASSERT_EQ(rings.size(), 3u);
    // The frames it turns by less than the whole 64, then the count from the frame it arrives.
    const int turning = static_cast<int>(std::ceil(64.0 / fireRate(16, 0, 0))) - 1;
    EXPECT_EQ(ringFrames[2] - ringFrames[1], turning + fireInterval(8, 60, 0));
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(rings[r].size(), 24u);
        std::set<int16_t> rays;
        for (int i = 0; i < 24; ++i) {
            const EnemyBullet& b = rings[r][i];
            const double speeds[] = {2.6, 2.8, 3.0};
            EXPECT_EQ(b.kind, i % 3 == 2 ? 5 : 4);
            EXPECT_EQ(b.startSpeed, speeds[i % 3]);
            EXPECT_NEAR(b.x, kGunX + 8.0 * cosTable[b.direction], 1e-9);
            EXPECT_NEAR(b.y, 38.0 * sinTable[b.direction], 1e-9);
            rays.insert(b.direction);
        }
        std::set<int16_t> expected;
        for (int ray = 0; ray < 8; ++ray)
            expected.insert(static_cast<int16_t>((64 * (r + 1) + 128 * ray) % 1024));
        EXPECT_EQ(rays, expected) << "ring " << r;
    }
    tank.workShort = hatch.workShort;
    enemyFrame();
    EXPECT_EQ(star.drawAngle, 0.0);
    EXPECT_EQ(star.workShort, 0);
}

// Three volleys at the aim kept from before the hatch opened: one pellet, then two 64 units to
// either side, then three at the aim and 128 to either side, each slower than the last.
TEST_F(HatchGunsTest, HeavyTankHatchFiresWideningVolleysAtItsKeptAim) {
    Enemy& tank = carrier(kGunX, 0.0);
    EnemyPart& hatch = fit(tank, 5, 0, 0, 0.0, 0.0, 2, true);
    std::vector<std::vector<EnemyBullet>> volleys;
    std::vector<int> volleyFrames;
    for (int frame = 0; frame < 300; ++frame) {
        enemyFrame();
        if (hatch.imageIndex > 0) game.ship.playerY = -200.0;  // too late to change the aim
        std::vector<EnemyBullet> fired = takeFired();
        if (fired.empty()) continue;
        volleys.push_back(fired);
        volleyFrames.push_back(frame);
    }
    ASSERT_EQ(volleys.size(), 3u);
    struct Volley {
        double speed;
        std::vector<int16_t> angles;
    };
    const Volley expected[] = {{4.4, {512}}, {4.0, {448, 576}}, {3.6, {512, 384, 640}}};
    for (int v = 0; v < 3; ++v) {
        ASSERT_EQ(volleys[v].size(), expected[v].angles.size()) << v;
        for (size_t i = 0; i < volleys[v].size(); ++i) {
            EXPECT_EQ(volleys[v][i].kind, 4);
            EXPECT_EQ(volleys[v][i].startSpeed, expected[v].speed) << v;
            EXPECT_EQ(volleys[v][i].direction, expected[v].angles[i]) << v;
        }
        if (v > 0) {
            EXPECT_EQ(volleyFrames[v] - volleyFrames[v - 1], fireInterval(4, 75, 0));
        }
    }
}

}  // namespace
