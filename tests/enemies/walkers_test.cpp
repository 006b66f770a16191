// The four- and six-legged walkers: planted feet that stay on the ground while the body walks,
// the step cycle of their legs, footsteps, walking along path cells, their guns and their end.
#include <cmath>
#include <vector>

#include "audio/sound.h"
#include "enemies/enemy_world.h"
#include "enemies/kinds/walker_legs.h"
#include "world/effects/effects_state.h"
#include "world/math/angles.h"

namespace {

constexpr int32_t kFourLeggedCode = 170;  // layer 4, kind 10
constexpr int32_t kSixLeggedCode = 171;   // layer 4, kind 11
constexpr int kFoldedFrames = 6;

struct Walker {
    int32_t code;
    int16_t legCount;
    double stepPeriod;
    const char* name;
};
constexpr Walker kWalkers[] = {{kFourLeggedCode, 4, 5.6, "four legs"},
                               {kSixLeggedCode, 6, 4.5, "six legs"}};

class WalkersTest : public EnemyWorldTest {
protected:
    void SetUp() override {
        EnemyWorldTest::SetUp();
        game.map.scrollSpeed = -1.0;
        game.ship.playerX = -280.0;
        game.ship.playerY = 0.0;
        blinkShip();
    }

    // One frame of the enemy layers; the map then scrolls as the scroll step would move it.
    static void frame() {
        enemyFrame();
        game.map.scrollX += game.map.scrollSpeed;
    }

    static EnemyPart& legRecord(const Enemy& e, int leg, int role) {
        return enemyParts[e.parts[leg * kLegRecords + role]];
    }

    static double mapX(double worldX) { return worldX + 320.0 - game.map.scrollX; }

    // A walker in an empty field, far enough from the edge it walks toward to stay in the field
    // for kWalkFrames: toward -x it outpaces the scroll, toward +x it barely keeps ahead of it.
    static Enemy& walkerAlone(int32_t code, int32_t heading) {
        resetAllEnemies();
        resetEnemyLayerCounts();
        resetAllParts();
        return spawn(code, heading == 512 ? 300.0 : 0.0, 0.0, heading);
    }
    static constexpr int kWalkFrames = 250;
};

// Standing feet keep their place on the map (they move with the scroll only) while the body
// walks on, whichever way it walks; every foot swings and comes down again.
TEST_F(WalkersTest, PlantedFeetStayOnTheGroundWhileTheBodyWalks) {
    for (const Walker& w : kWalkers) {
        for (const int32_t heading : {512, 0}) {
            SCOPED_TRACE(std::string(w.name) + ", heading " + std::to_string(heading));
            Enemy& e = walkerAlone(w.code, heading);
            int standingWhileBodyMoved = 0;
            std::vector<int> swings(w.legCount, 0);
            std::vector<int> landings(w.legCount, 0);
            for (int f = 0; f < kWalkFrames; ++f) {
                std::vector<double> footX, footY, footHeight;
                for (int n = 0; n < w.legCount && e.state == 2; ++n) {
                    footX.push_back(legRecord(e, n, kLegFoot).x);
                    footY.push_back(legRecord(e, n, kLegFoot).y);
                    footHeight.push_back(legRecord(e, n, kLegFoot).shadowOffset);
                }
                const double bodyOnMap = mapX(e.x);
                const double scroll = game.map.scrollSpeed;
                frame();
                ASSERT_EQ(e.state, 2);
                if (f <= kFoldedFrames) continue;
                for (int n = 0; n < w.legCount; ++n) {
                    const EnemyPart& foot = legRecord(e, n, kLegFoot);
                    const bool standing = e.velocityX == 0.0 || foot.direction < 512.0;
                    if (!standing) {
                        swings[n] += foot.x != footX[n] + scroll || foot.y != footY[n];
                        continue;
                    }
                    ASSERT_EQ(foot.x, footX[n] + scroll) << "leg " << n << ", frame " << f;
                    ASSERT_EQ(foot.y, footY[n]) << "leg " << n << ", frame " << f;
                    landings[n] += footHeight[n] > 4 && foot.shadowOffset == 4;
                    standingWhileBodyMoved += mapX(e.x) != bodyOnMap;
                }
            }
            EXPECT_GT(standingWhileBodyMoved, 200);
            for (int n = 0; n < w.legCount; ++n) {
                EXPECT_GT(swings[n], 0) << "leg " << n;
                EXPECT_GT(landings[n], 0) << "leg " << n;
            }
        }
    }
}

// Legs keep their places in the cycle (four legs in diagonal pairs half a cycle apart, six in
// pairs a quarter apart); the phase moves by |vx| x 60 / period + 1 a frame, forward toward +x,
// backward toward -x. A standing leg reaches down to its planted foot.
TEST_F(WalkersTest, LegsStepInTheirPairsAtTheWalkersPace) {
    const int16_t offsets[2][6] = {{0, 512, 512, 0}, {0, 256, 512, 512, 768, 0}};
    for (const Walker& w : kWalkers) {
        for (const int32_t heading : {512, 0}) {
            SCOPED_TRACE(std::string(w.name) + ", heading " + std::to_string(heading));
            Enemy& e = walkerAlone(w.code, heading);
            int reaching = 0;
            for (int f = 0; f < kWalkFrames; ++f) {
                const double before = e.state == 2 ? legRecord(e, 0, kLegRoot).direction : 0.0;
                frame();
                if (f <= kFoldedFrames) continue;
                const double hip0 = legRecord(e, 0, kLegRoot).direction;
                const double expected =
                    e.velocityX == 0.0
                        ? 0.0
                        : std::copysign(std::fabs(e.velocityX) * 60.0 / w.stepPeriod + 1.0,
                                        e.velocityX);
                ASSERT_NEAR(angleDeltaF(hip0, before), expected, 1e-9) << "frame " << f;
                for (int n = 0; n < w.legCount; ++n) {
                    const int16_t offset = offsets[w.legCount == 4 ? 0 : 1][n];
                    ASSERT_NEAR(angleDeltaF(legRecord(e, n, kLegRoot).direction, hip0 + offset),
                                0.0, 1e-9)
                        << "leg " << n;
                    const EnemyPart& foot = legRecord(e, n, kLegFoot);
                    const EnemyPart& end = legRecord(e, n, kLegEnd);
                    if (foot.direction < 512.0 && end.direction < 512.0) {
                        ASSERT_NEAR(end.x, foot.x, 1e-9) << "leg " << n;
                        ASSERT_NEAR(end.y, foot.y, 1e-9) << "leg " << n;
                        ++reaching;
                    }
                }
            }
            EXPECT_GT(reaching, 100);
        }
    }
}

// Only the feet spawned as heard (legs 0 and 2 of four, 0 and 3 of six) sound, on the frame
// they leave the ground and the frame they come down, with the pair of their stride: the
// four-legged walker's long stride the heavy pair, the six-legged one's the light pair.
TEST_F(WalkersTest, HeardFeetSoundTheirLiftOffsAndLandings) {
    struct Case {
        Walker walker;
        int heard[2];
        int liftOff;
        int landing;
    };
    const Case cases[] = {{kWalkers[0], {0, 2}, 30, 32}, {kWalkers[1], {0, 3}, 29, 31}};
    constexpr int kFootstepSlots[] = {29, 30, 31, 32, 36, 37};
    game.options.seVolume = 50;
    for (const int slot : kFootstepSlots)
        game.sound.soundHandles[slot] = 1;  // counts as loaded
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walker.name);
        Enemy& e = walkerAlone(c.walker.code, 512);
        int lifts = 0, landings = 0;
        for (int f = 0; f < kWalkFrames; ++f) {
            std::vector<int16_t> heights;
            for (int n = 0; n < c.walker.legCount && e.state == 2; ++n)
                heights.push_back(legRecord(e, n, kLegFoot).shadowOffset);
            for (const int slot : kFootstepSlots)
                game.sound.sePlayRequest[slot] = game.sound.seCooldown[slot] = 0;
            frame();
            if (heights.empty()) continue;
            bool lifted = false, landed = false;
            for (const int n : c.heard) {
                const int16_t now = legRecord(e, n, kLegFoot).shadowOffset;
                lifted |= heights[n] == 4 && now > 4;
                landed |= heights[n] > 4 && now == 4;
            }
            lifts += lifted;
            landings += landed;
            for (const int slot : kFootstepSlots) {
                const bool expected = (slot == c.liftOff && lifted) || (slot == c.landing && landed);
                ASSERT_EQ(game.sound.sePlayRequest[slot] == 1, expected)
                    << "slot " << slot << ", frame " << f;
            }
        }
        EXPECT_GE(lifts, 2);
        EXPECT_GE(landings, 2);
    }
}

// Heading toward -x along row 17, the walker turns toward +y at the path cell of column 8,
// waits 20 frames there, walks down to the path end in row 20, brakes (from 2 pixels a frame
// by 0.05: 41 pixels) and stays there on the map.
// It waits once at its start as well, since its path heading starts out new.
TEST_F(WalkersTest, WalksAlongPathCellsPausesAtTurnsAndStopsAtThePathEnd) {
    game.map.cellCodes[17][8] = 48 + 4;  // turn to 256: +y
    game.map.cellCodes[20][8] = 47;      // path end
    Enemy& e = spawn(kFourLeggedCode, 100.0, 17 * 32 + 16 - 560.0, 512);
    std::vector<double> speeds;
    int turnedAt = -1, endedAt = -1;
    for (int f = 0; f < 400; ++f) {
        frame();
        ASSERT_EQ(e.state, 2);
        speeds.push_back(e.speed);
        if (turnedAt < 0 && e.direction == 256.0) turnedAt = f;
        if (endedAt < 0 && e.workReal1 < 0.0) endedAt = f;
    }
    ASSERT_GT(turnedAt, 0);
    ASSERT_GT(endedAt, turnedAt);
    // Both pauses: 20 frames of braking from the frame the heading changed, then speeding up.
    for (const int start : {0, turnedAt}) {
        for (int f = start + 1; f < start + 20; ++f)
            EXPECT_LT(speeds[f], speeds[f - 1]) << "frame " << f;
        EXPECT_GT(speeds[start + 21], speeds[start + 20]) << "after the pause at " << start;
    }
    EXPECT_EQ(static_cast<int>(mapX(e.x)) / 32, 8);
    EXPECT_GE(e.y + 560.0, 20 * 32 + 16);
    EXPECT_LE(e.y + 560.0, 20 * 32 + 16 + 42);
    EXPECT_EQ(e.speed, 0.0);
    const double restingX = mapX(e.x);
    const double restingY = e.y;
    frame();
    EXPECT_EQ(mapX(e.x), restingX);
    EXPECT_EQ(e.y, restingY);
}

// The four-legged walker's body opens and fires pairs of streams that start a quarter turn to
// either side of its heading and close in to straight ahead; it does not turn meanwhile.
TEST_F(WalkersTest, FourLeggedBodyFiresClosingStreamsWithoutTurning) {
    game.map.scrollSpeed = 0.0;
    Enemy& e = spawn(kFourLeggedCode, 100.0, 0.0, 512);
    std::vector<double> spreads;
    double heading = -1.0;
    for (int f = 0; f < 900 && (spreads.empty() || spreads.back() > 0.0); ++f) {
        resetAllBullets();
        frame();
        const EnemyPart& body = enemyParts[e.extraParts[0]];
        std::vector<double> angles;
        for (const EnemyBullet& b : enemyBullets)
            if (b.state == 1 && b.kind == 12) angles.push_back(b.direction);
        if (angles.empty()) continue;
        ASSERT_EQ(angles.size(), 2u);
        if (heading < 0.0) heading = body.drawAngle;
        EXPECT_EQ(body.drawAngle, heading);
        EXPECT_NEAR(angleDeltaF(angles[0], heading), -angleDeltaF(angles[1], heading), 1.0);
        spreads.push_back(std::fabs(angleDeltaF(angles[1], heading)));
    }
    ASSERT_GE(spreads.size(), 3u);
    EXPECT_NEAR(spreads.front(), 256.0, 1.0);
    EXPECT_EQ(spreads.back(), 0.0);
    for (size_t i = 1; i < spreads.size(); ++i)
        EXPECT_LT(spreads[i], spreads[i - 1]);
}

// Destroyed, a walker bursts, leaves a wreck for its body and one for each shin, leg end and
// foot (whose bursts come first), and two frames later nothing of it is left.
TEST_F(WalkersTest, ADestroyedWalkerLeavesWreckageAndNoLiveRecord) {
    struct Case {
        Walker walker;
        int wrecks;
    };
    const Case cases[] = {{kWalkers[0], 1 + 4 * 5}, {kWalkers[1], 1 + 6 * 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walker.name);
        resetAllEnemies();
        resetEnemyLayerCounts();
        resetAllParts();
        clearEffects();
        for (Wreck& wreck : game.fx.wrecks)
            wreck = Wreck{};
        Enemy& e = spawn(c.walker.code, 0.0, 0.0, 512);
        for (int f = 0; f < 60; ++f)
            frame();
        e.state = 3;
        for (int f = 0; f < 3; ++f)
            frame();
        int wrecks = 0;
        for (const Wreck& wreck : game.fx.wrecks)
            wrecks += wreck.state != 0;
        EXPECT_EQ(wrecks, c.wrecks);
        EXPECT_EQ(e.state, 0);
        for (const EnemyPart& p : enemyParts)
            ASSERT_EQ(p.state, 0) << "part slot " << p.slotIndex;
    }
}

}  // namespace
