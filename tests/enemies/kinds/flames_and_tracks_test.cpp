// Exhaust flames grow and turn with their owner's motion, glows fade at their stage routine's
// bidding, and caterpillar tracks run their tread with the ground their vehicle covers.
#include <set>

#include "enemies/kinds/part_kinds_world.h"

namespace {

constexpr int32_t kTrackKind = 23;
constexpr int32_t kFlameKind = 22;
constexpr int32_t kScrollingFlameKind = 20;
constexpr int32_t kGlowKind = 21;

class FlamesAndTracksTest : public PartKindsTest {
protected:
    // The images a flame shows over a dozen frames once it has settled, its owner pushed along
    // x every frame.
    static std::set<int32_t> flickerImages(const EnemyPart& flame, Enemy& owner,
                                           double pushX = 0.0) {
        std::set<int32_t> images;
        for (int frame = 0; frame < 40; ++frame) {
            owner.x += pushX;
            enemyFrame();
            if (frame >= 28) images.insert(flame.imageIndex);
        }
        return images;
    }
};

// The tread phase moves by the tread factor (2400 / scale) per pixel the track covers over the
// ground, backwards when the vehicle backs, and wraps round 256; a vehicle that only rides the
// scroll shows a still tread.
TEST_F(FlamesAndTracksTest, TrackTreadFollowsTheGroundCovered) {
    struct Case {
        const char* name;
        int32_t packed;  // scale in percent x 100 + base image column
        double ownerStep;
        double scroll;
        double scale;
        int32_t phaseStep;
        int32_t base;
    };
    const Case cases[] = {
        {"still", 10000, 0.0, 0.0, 100, 0, 0},
        {"riding the scroll", 10000, -2.0, -2.0, 100, 0, 0},
        {"forward", 10000, -1.0, 0.0, 100, 24, 0},
        {"forward over scrolling ground", 10000, -3.0, -2.0, 100, 24, 0},
        {"backing", 10000, 1.0, 0.0, 100, -24, 0},
        {"half size, base column 4", 5004, -2.0, 0.0, 50, 96, 4},
        {"small and fast: more than a turn", 2000, -3.0, 0.0, 20, 360 % 256, 0},
        {"no scale given: full size", 2, -1.0, 0.0, 100, 24, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        game.map.scrollSpeed = c.scroll;
        Enemy& owner = carrier(100.0, 0.0);
        owner.drawAngle = 512;  // heading along -x
        owner.shadowScale = 0.5;
        EnemyPart& track = fit(owner, kTrackKind, c.packed, 512, 0.0, 15.0);
        for (int frame = 0; frame < 3; ++frame) {  // set-up, first placement, first step
            owner.x += c.ownerStep;
            enemyFrame();
        }
        EXPECT_EQ(track.scalePercent, c.scale) << c.name;
        EXPECT_EQ(track.shadowScale, 0.5 * c.scale / 100.0) << c.name;
        EXPECT_EQ(track.hitPoints, -1) << c.name;
        for (int frame = 0; frame < 12; ++frame) {
            const int32_t before = track.workInt1;
            owner.x += c.ownerStep;
            enemyFrame();
            EXPECT_EQ(((track.workInt1 - before) % 256 + 256) % 256,
                      (c.phaseStep % 256 + 256) % 256)
                << c.name << " frame " << frame;
            EXPECT_GE(track.workInt1, 0) << c.name;
            EXPECT_LT(track.workInt1, 256) << c.name;
            EXPECT_EQ(track.imageIndex, track.workInt1 / 64 + c.base) << c.name;
        }
    }
}

// A destroyed vehicle's tread stops and lies on the ground, scrolling away with it, until the
// vehicle is gone.
TEST_F(FlamesAndTracksTest, DeadTrackLiesStillOnTheScrollingGround) {
    game.map.scrollSpeed = -1.5;
    Enemy& owner = carrier(100.0, 0.0);
    owner.drawAngle = 512;
    EnemyPart& track = fit(owner, kTrackKind, 10000, 512);
    for (int frame = 0; frame < 8; ++frame) {
        owner.x -= 2.5;
        enemyFrame();
    }
    owner.state = 3;
    enemyFrame();
    enemyFrame();
    EXPECT_EQ(track.state, 4);
    const double lyingAt = track.x;
    const int32_t image = track.imageIndex;
    for (int frame = 0; frame < 5; ++frame) {
        owner.x -= 2.5;
        enemyFrame();
    }
    EXPECT_DOUBLE_EQ(track.x, lyingAt - 5 * 1.5);
    EXPECT_EQ(track.imageIndex, image);
    owner.state = 0;
    enemyFrame();
    EXPECT_EQ(track.state, 0);
}

// The flame points away from the owner's heading and grows with its speed (a size per 0.4 of
// speed, at most 13), flickering over three images; a backing owner's flame turns forward.
TEST_F(FlamesAndTracksTest, ExhaustFlameTurnsAndGrowsWithItsOwner) {
    struct Case {
        double speed;
        double pointsAt;
        int32_t size;
    };
    const Case cases[] = {{0.0, 768, 0}, {2.0, 768, 5}, {6.4, 768, 13}, {-2.0, 256, 5}};
    for (const Case& c : cases) {
        SetUp();
        Enemy& owner = carrier(100.0, 0.0);
        owner.direction = 256;
        owner.speed = c.speed;
        EnemyPart& flame = fit(owner, kFlameKind, 50, 768, -3.0, 8.0);
        EXPECT_EQ(flickerImages(flame, owner), (std::set<int32_t>{c.size, c.size + 1, c.size + 2}))
            << c.speed;
        EXPECT_EQ(flame.drawAngle, c.pointsAt) << c.speed;
        EXPECT_EQ(flame.scalePercent, 50.0);
        EXPECT_EQ(flame.blendMode, 1);
    }
}

// The flame of a body that travels with the scroll always points back; its size comes from
// its own push forward (a size per 0.4 pixels a frame) plus one that grows with the scroll
// speed or that a stage script forces (0..7), at most 13 in all.
TEST_F(FlamesAndTracksTest, ScrollingExhaustGrowsWithScrollAndPush) {
    struct Case {
        double scroll;
        int16_t forced;
        double push;
        int32_t size;
    };
    const Case cases[] = {{-1.0, -1, 0.0, 0}, {-3.5, -1, 0.0, 2}, {-3.5, 5, 0.0, 5},
                          {-1.0, 12, 0.0, 7}, {-1.0, -1, 1.0, 2}, {-9.0, -1, 3.0, 13},
                          {-1.0, -1, -2.0, 0}};
    for (const Case& c : cases) {
        SetUp();
        game.map.scrollSpeed = c.scroll;
        game.ship.forcedFlameSize = c.forced;
        Enemy& owner = carrier(100.0, 0.0);
        owner.drawAngle = 300;
        EnemyPart& flame = fit(owner, kScrollingFlameKind, 100, 0, -20.0, 0.0);
        EXPECT_EQ(flickerImages(flame, owner, c.push),
                  (std::set<int32_t>{c.size, c.size + 1, c.size + 2}))
            << c.scroll << " " << c.forced << " " << c.push;
        EXPECT_EQ(flame.drawAngle, 512.0);
    }
}

// A glow takes its parent's angle and brightens by 12 a frame while its stage routine asks for
// it, dims by 48 a frame otherwise; image 12 starts lit.
TEST_F(FlamesAndTracksTest, GlowFadesInAndOutOnItsParent) {
    for (const int32_t image : {0, 12}) {
        SetUp();
        Enemy& owner = carrier(100.0, 0.0);
        EnemyPart& parent = fit(owner, kInertPartKind, 0, 0);
        parent.state = 2;
        parent.drawAngle = 200.0;
        const int16_t slot = addPart(0, 1, owner, kGlowKind, &parent, image, 30.0, 0.0);
        EnemyPart& glow = enemyParts[slot];
        enemyFrame();
        EXPECT_EQ(glow.blendParam, image == 12 ? 255 - 48 : 0);
        EXPECT_EQ(glow.drawAngle, 200.0);
        EXPECT_EQ(glow.shadowOffset, -1);
        glow.workShort = 1;
        for (int frame = 0; frame < 3; ++frame)
            enemyFrame();
        EXPECT_EQ(glow.blendParam, image == 12 ? 243 : 36);
        glow.workShort = 0;
        enemyFrame();
        EXPECT_EQ(glow.blendParam, image == 12 ? 195 : 0);
    }
}

}  // namespace
