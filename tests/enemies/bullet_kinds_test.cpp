#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_world.h"
#include "world/effects/effects_state.h"
#include "world/math/angles.h"
#include "world/math/visibility.h"
#include "world/scoring/balance_formulas.h"

namespace {

using BulletKindTest = EnemyWorldTest;

constexpr int32_t kRailShot = 7;
constexpr int32_t kSegment = 8;
constexpr int32_t kBeam = 9;
constexpr int32_t kStoppingShot = 11;
constexpr int kGunSlot = 5;

EnemyBullet& fired(int32_t kind, double x, double y, double speed, double angle,
                   int16_t margin = 64) {
    EnemyBullet* b = fireBullet(kind, x, y, speed, angle, margin);
    EXPECT_NE(b, nullptr) << "kind " << kind;
    return *b;
}

void loadShotSounds() {
    game.options.seVolume = 50;
    for (int slot = 18; slot <= 23; ++slot)
        game.sound.soundHandles[slot] = 1;
}

// A part that holds its beams and charges: active, at (x, y), facing `angle`, with the beam
// strength its workShort gives.
EnemyPart& gun(double x, double y, int16_t angle, int16_t strength) {
    EnemyPart& p = enemyParts[kGunSlot];
    p.state = 2;
    p.kind = 30;
    p.x = x;
    p.y = y;
    p.direction = p.drawAngle = angle;
    p.workShort = strength;
    return p;
}

// A beam tied to the gun, set up; value 0 is a plain beam, a width a segmented one.
EnemyBullet& beamOf(EnemyPart& part, int32_t value) {
    EnemyBullet& b = fired(kBeam, part.x, part.y, 0.0, part.direction, -1);
    attachBulletToPart(&b, part, 0.0, 0.0, value);
    updateEnemyBullets();
    EXPECT_EQ(b.state, 2);
    return b;
}

void runBullets(int frames) {
    for (int i = 0; i < frames; ++i)
        updateEnemyBullets();
}

// Effects are not updated here: every one spawned is still waiting in its slot.
int effectsInLayer(int32_t kind, int layer) {
    const EffectLayerRange range = kEffectLayerRanges[layer];
    int count = 0;
    for (int slot = range.firstSlot; slot <= range.lastSlot; ++slot) {
        const Effect& e = game.fx.effects[slot];
        count += e.state != 0 && e.kind == kind;
    }
    return count;
}

int liveBullets(int32_t kind) {
    int count = 0;
    for (const EnemyBullet& b : enemyBullets)
        count += b.state != 0 && b.kind == kind;
    return count;
}

}  // namespace

TEST_F(BulletKindTest, EachShotKindTakesItsNumbersOnItsFirstUpdate) {
    struct Case {
        int32_t kind;
        int32_t mix;
        int sound;
        int16_t radius;
        int16_t span;  // the missile's two circles, this far behind and ahead
        bool turned;
        int16_t trailWidth, trailRow, trailBlend, removeMargin, visibleMargin;
    };
    const Case cases[] = {
        {0, 100, 20, 3, 0, false, 0, 0, 2, 64, 16},
        {1, 0, 20, 3, 0, true, 8, 1, 2, 64, 16},
        {2, 0, 19, 5, 0, true, 12, 2, 2, 64, 16},
        {3, 0, 18, 8, 0, true, 16, 3, 2, 64, 16},
        {4, 100, 20, 3, 0, false, 0, 4, 2, 64, 16},
        {5, 100, 19, 5, 0, false, 0, 5, 2, 64, 16},
        {6, 100, 18, 8, 0, false, 0, 6, 2, 64, 16},
        {7, 0, 23, 5, 0, true, 24, 6, 1, 64, 48},
        {10, 100, 22, 3, 8, true, 16, 10, 2, 64, 16},
        {11, 100, 20, 3, 0, false, 0, 11, 2, 320, 16},
        {12, 100, 20, 3, 0, false, 0, 12, 2, 64, 16},
        {13, 100, 20, 3, 0, true, 0, 13, 2, 64, 16},
    };
    loadShotSounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        loadShotSounds();
        // Down the screen and away from the ship; the rail gun fires with margin -1.
        EnemyBullet& b = fired(c.kind, 0.0, -200.0, 2.0, 256.0, c.kind == kRailShot ? -1 : 64);
        updateEnemyBullets();
        ASSERT_EQ(b.state, 2);
        const double speed = 2.0 * bulletSpeed(2.0, c.mix, game.play.values.rank);
        EXPECT_DOUBLE_EQ(b.speed, c.kind == 0 ? 0.0 : speed);
        EXPECT_EQ(game.sound.sePlayRequest[c.sound], 1);
        EXPECT_EQ(b.hitRadius[0], c.radius);
        EXPECT_EQ(b.hitOffsetX[0], -c.span);
        EXPECT_EQ(b.hitRadius[1], c.span != 0 ? c.radius : -1);
        EXPECT_EQ(b.hitOffsetX[1], c.span);
        EXPECT_EQ(b.drawAngle, c.turned ? 256 : 0);
        EXPECT_EQ(b.trailRow, c.trailRow);
        EXPECT_EQ(b.trailBlend, c.trailBlend);
        EXPECT_EQ(b.removeMargin, c.removeMargin);
        EXPECT_EQ(b.visibleMargin, c.visibleMargin);
        runBullets(3);
        EXPECT_EQ(b.trailWidth, c.trailWidth);
        EXPECT_EQ(b.trailLength > 0, c.trailWidth > 0);
    }
}

// A streak grows by its shot's speed up to its longest while the shot flies; where the shot
// leaves the screen, or dies on the ship or the bomb after its end images, the streak stays and
// fades by its step, and the slot is freed with the last of it: none stays to fill the table.
TEST_F(BulletKindTest, StreaksGrowBehindTheirShotThenFadeWhereItEndedAndTheSlotIsFreed) {
    enum Ending { kLeavesScreen, kHitsShip, kHitsBomb };
    struct Case {
        int32_t kind;
        Ending ending;
        int16_t width, maxLength, fadeStep;
    };
    const Case cases[] = {
        {1, kLeavesScreen, 8, 220, 16}, {1, kHitsShip, 8, 220, 16},
        {2, kHitsBomb, 12, 270, 16},    {3, kLeavesScreen, 16, 320, 16},
        {3, kHitsShip, 16, 320, 16},    {7, kLeavesScreen, 24, 960, 8},
        {7, kHitsBomb, 24, 960, 8},     {10, kHitsShip, 16, 80, 16},
        {10, kLeavesScreen, 16, 80, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " ending " << c.ending);
        SetUp();
        blinkShip();
        ship().playerX = -240.0;
        ship().playerY = c.ending == kHitsShip ? 0.0 : 200.0;
        if (c.ending == kHitsBomb) liveBombBlastAt(-100.0, 0.0, 12);
        // From the right edge along y = 0 toward the ship's side of the screen.
        EnemyBullet& b = fired(c.kind, 300.0, 0.0, 3.0, 512.0, c.kind == kRailShot ? -1 : 64);
        updateEnemyBullets();
        const double step = b.speed;
        int frame = 0;
        while (b.state == 2 && b.tailPending == 1 && frame < 200) {
            updateEnemyBullets();
            ++frame;
            if (b.tailPending == 0) break;
            EXPECT_EQ(b.trailWidth, c.width);
            EXPECT_NEAR(b.trailLength, std::min(step * frame, static_cast<double>(c.maxLength)), 1.0) << frame;
            EXPECT_EQ(b.tailX, b.x);
            EXPECT_EQ(b.trailAlpha, 255);
        }
        EXPECT_EQ(b.state == 3, c.ending != kLeavesScreen);
        EXPECT_EQ(shipWasHit(), false);
        const double endedAt = b.x;
        const int16_t length = b.trailLength;
        std::vector<int> alphas;
        std::vector<int> images;
        if (b.tailPending == 0) alphas.push_back(b.trailAlpha);  // it froze on leaving
        while (b.state != 0 && alphas.size() < 60) {
            updateEnemyBullets();
            alphas.push_back(b.trailAlpha);
            images.push_back(b.animFrame);
            EXPECT_EQ(b.tailX, endedAt);
            EXPECT_EQ(b.trailLength, length);
        }
        EXPECT_EQ(b.state, 0);
        const size_t fadeFrames = (255 + c.fadeStep - 1) / c.fadeStep;
        ASSERT_EQ(alphas.size(), fadeFrames);
        for (size_t i = 0; i < alphas.size(); ++i)
            EXPECT_EQ(alphas[i], std::max(0, 255 - c.fadeStep * static_cast<int>(i + 1))) << i;
        if (c.ending == kLeavesScreen) continue;
        // The end images count up to 11 (8 may pass within the first frame), then none while
        // the streak fades.
        EXPECT_TRUE(images.front() == 8 || images.front() == 9) << images.front();
        EXPECT_TRUE(std::is_sorted(images.begin(), std::find(images.begin(), images.end(), -1)));
        EXPECT_NE(std::find(images.begin(), images.end(), 11), images.end());
        EXPECT_EQ(images.back(), -1);
    }
}

// Fired at 4.25 it flies at 8 a frame: it loses 0.5 a frame for 16 frames, turns onto the ship
// where it stopped and gains 0.5 a frame back to 8; far out it may roam 320 off screen, and
// once back on screen it leaves by its drawing margin.
TEST_F(BulletKindTest, TheStoppingShotBrakesTurnsOntoTheShipAndSpeedsUpAgain) {
    EnemyBullet& b = fired(kStoppingShot, 200.0, -200.0, 4.25, 768.0);
    updateEnemyBullets();
    ASSERT_EQ(b.speed, 8.0);
    EXPECT_EQ(b.removeMargin, 320);
    std::vector<double> speeds;
    for (int frame = 0; frame < 33; ++frame) {
        updateEnemyBullets();
        speeds.push_back(b.speed);
        if (frame == 15) {
            EXPECT_EQ(b.direction, aimAngle(b.x, b.y, ship().playerX, ship().playerY));
            EXPECT_LT(b.y, -240.0) << "it stopped off screen";
        }
    }
    for (int frame = 0; frame < 33; ++frame) {
        const double expected = frame < 16 ? 8.0 - 0.5 * (frame + 1) : 0.5 * (frame - 15);
        EXPECT_EQ(speeds[frame], std::min(expected, 8.0)) << frame;
    }
    EXPECT_EQ(b.state, 2);
    for (int frame = 0; frame < 60 && b.removeMargin != 16; ++frame)
        updateEnemyBullets();
    EXPECT_EQ(b.removeMargin, 16) << "back on screen";

    // A shot whose muzzle is off screen past its margin by its first update never moves.
    EnemyBullet& lost = fired(kStoppingShot, 0.0, 0.0, 4.25, 0.0, 0);
    lost.x = 400.0;
    updateEnemyBullets();
    EXPECT_EQ(lost.state, 0);
    EXPECT_EQ(lost.x, 400.0);
}

TEST_F(BulletKindTest, ABeamReachesOut32AFrameAndStopsPastTheScreenEdgeItPointsAt) {
    struct Case {
        const char* name;
        double x, y;
        int16_t angle;
        double length;  // the screen is 640 x 480; the beam may reach 64 past it
    };
    const Case cases[] = {
        {"right", 0.0, 0.0, 0, 384.0},
        {"left", 0.0, 0.0, 512, 384.0},
        {"down", 0.0, 0.0, 256, 288.0},
        {"up and right, the top edge first", 0.0, 0.0, 896, 416.0},
        {"in from a muzzle off the left edge", -400.0, 0.0, 0, 768.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ship().playerY = 200.0;  // off the beams' paths
        EnemyBullet& b = beamOf(gun(c.x, c.y, c.angle, 10), 0);
        updateEnemyBullets();
        EXPECT_EQ(b.beamLength, 32.0);
        runBullets(40);
        EXPECT_EQ(b.beamLength, c.length);
        EXPECT_NEAR(b.markX, c.x + c.length * std::cos(c.angle * M_PI / 512.0), 1e-9);
        EXPECT_NEAR(b.markY, c.y + c.length * std::sin(c.angle * M_PI / 512.0), 1e-9);
        EXPECT_EQ(b.blendParam, 80);
    }
}

TEST_F(BulletKindTest, ABeamGivesWayToTheBombBlastAndStopsAtTheShip) {
    struct Case {
        const char* name;
        double blastX;  // the beam runs right along y = 0 from x = 0
        int16_t blastRadius;
        double shipX;
        bool blinking;
        double length;
        bool shipHit;
    };
    const Case cases[] = {
        // Eaten back 16 at a time until it clears the blast by more than its radius.
        {"blast ahead", 200.0, 40, -160.0, false, 144.0, false},
        {"blast on the muzzle", 0.0, 100, -160.0, false, 0.0, false},
        {"through the ship", 9999.0, 0, 150.0, false, 150.0, true},
        {"through a blinking ship", 9999.0, 0, 150.0, true, 150.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.blinking) blinkShip();
        EnemyBullet& b = beamOf(gun(0.0, 0.0, 0, 10), 16);
        runBullets(20);
        ASSERT_EQ(b.beamLength, 384.0);
        ship().playerX = c.shipX;
        if (c.blastRadius > 0) liveBombBlastAt(c.blastX, 0.0, c.blastRadius);
        runBullets(1);
        EXPECT_NEAR(b.beamLength, c.length, 1e-9);
        EXPECT_NEAR(b.markX, c.length, 1e-9);
        EXPECT_EQ(shipWasHit(), c.shipHit);
        EXPECT_EQ(b.state, 2);
    }
}

// The gun's workShort sets the strength 8 x abs(workShort); at 8 or less, and at 16, the beam
// waits where it stands, and then the gun's workInt4 ends it.
TEST_F(BulletKindTest, ABeamWaitsBetweenPulsesAndEndsWhenItsGunSaysSo) {
    struct Case {
        int16_t workShort;
        int32_t workInt4;
        bool grows;
        int16_t state;
    };
    const Case cases[] = {{3, 1, true, 2},  {-3, 1, true, 2}, {2, 0, false, 2},
                          {2, 1, false, 0}, {1, 0, false, 2}, {0, 1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workShort);
        SetUp();
        EnemyPart& part = gun(0.0, 0.0, 0, 10);
        EnemyBullet& b = beamOf(part, 0);
        updateEnemyBullets();
        part.workShort = c.workShort;
        part.workInt4 = c.workInt4;
        updateEnemyBullets();
        EXPECT_EQ(b.state, c.state);
        EXPECT_EQ(b.beamLength, c.grows ? 64.0 : 32.0);
        EXPECT_EQ(b.blendParam, 8 * std::abs(c.workShort));
    }
}

// A segmented beam of width 16 sends a segment a frame along itself, a third of full size; each
// segment is done one step before the beam's end, and all go with the beam. One that lands in a
// slot below the beam's waits a frame for its set-up and already glows like the beam meanwhile.
TEST_F(BulletKindTest, SegmentsRunAlongTheirBeamAndGoWithIt) {
    EnemyBullet& below = fired(4, 0.0, 200.0, 0.0, 0.0);
    EnemyPart& part = gun(0.0, 0.0, 0, 10);
    EnemyBullet& b = beamOf(part, 16);
    EXPECT_EQ(b.markWidth, 16);
    EXPECT_EQ(b.hitRadius[0], 3);
    runBullets(30);
    ASSERT_EQ(b.beamLength, 384.0);
    EXPECT_EQ(liveBullets(kSegment), 11);
    for (const EnemyBullet& s : enemyBullets) {
        if (s.state == 0 || s.kind != kSegment) continue;
        EXPECT_EQ(s.scalePercent, 33.0);
        EXPECT_EQ(s.y, 0.0);
        EXPECT_GE(s.x, 32.0);
        EXPECT_LT(s.x, 384.0 - 32.0);
        EXPECT_GE(s.animFrame, 0);
        EXPECT_LE(s.animFrame, 3);
        EXPECT_EQ(s.hitsPlayer, 0);
    }
    below.state = 0;
    updateEnemyBullets();
    ASSERT_EQ(below.kind, kSegment);
    EXPECT_EQ(below.state, 1);
    EXPECT_EQ(below.blendMode, 1);
    EXPECT_EQ(below.blendParam, b.blendParam);
    EXPECT_EQ(below.scalePercent, 33.0);
    EXPECT_EQ(below.muzzleFrame, 99);
    part.state = 3;
    runBullets(2);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(liveBullets(kSegment), 0);
}

// The rail gun's aiming line glues a kind-7 bullet to itself, which shows image 13 + the line's
// workInt2 where the line is, hurts nothing and goes with the line.
TEST_F(BulletKindTest, AGluedRailChargeSitsOnItsPartAndShowsItsImage) {
    EnemyPart& line = gun(40.0, -30.0, 100, 0);
    EnemyBullet& b = fired(kRailShot, 0.0, 0.0, 0.0, 100.0, -1);
    attachBulletToPart(&b, line, 0.0, 0.0, 1);
    updateEnemyBullets();
    EXPECT_EQ(b.hitsPlayer, 0);
    EXPECT_EQ(b.muzzleFrame, 99);
    for (int32_t phase : {2, 0, 1}) {
        line.workInt2 = phase;
        line.x += 5.0;
        updateEnemyBullets();
        EXPECT_EQ(b.animFrame, 13 + phase);
        EXPECT_EQ(b.x, line.x);
        EXPECT_EQ(b.y, -30.0);
        EXPECT_EQ(b.drawAngle, 100);
    }
    line.state = 4;
    updateEnemyBullets();
    EXPECT_EQ(b.state, 0);
}

// Debris carriers are never drawn and never hurt; their speed picks the trail of bursts they
// leave in the layer their firer named, until they stop.
TEST_F(BulletKindTest, DebrisCarriersLeaveTheTrailTheirSpeedPicksUntilTheyStop) {
    struct Case {
        int32_t kind;
        double speed;
        int16_t margin;
        int layer;
        int32_t effect;
        int period, fewestFrames, mostFrames;
    };
    const Case cases[] = {
        {15, 6.4, -1, 0, 3, 4, 15, 20},   {15, 8.6, -3, 2, 3, 4, 15, 20},
        {15, 9.2, -2, 1, 2, 6, 25, 32},   {15, -9.8, -1, 0, 1, 8, 35, 44},
        {14, 8.0, 1, 1, 12, 6, 8, 13},    {14, 9.2, 0, 0, 11, 7, 12, 19},
        {14, 9.8, 2, 2, 10, 8, 16, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.speed);
        SetUp();
        // Fired from the ship, which it cannot hurt.
        EnemyBullet& b = fired(c.kind, ship().playerX, ship().playerY, c.speed, 300.0, c.margin);
        int frames = 0;
        while (b.state != 0 && frames < 100) {
            updateEnemyBullets();
            EXPECT_EQ(b.animFrame, -1);
            ++frames;
        }
        EXPECT_FALSE(shipWasHit());
        const int flown = frames - 1;  // the first update only sets it up
        EXPECT_GE(flown, c.fewestFrames);
        EXPECT_LE(flown, c.mostFrames + 1) << "a braking step may leave a last crumb of speed";
        EXPECT_EQ(effectsInLayer(c.effect, c.layer), flown / c.period);
        EXPECT_EQ(liveEffectsOfKind(c.effect), flown / c.period) << "all in the named layer";
    }
}
