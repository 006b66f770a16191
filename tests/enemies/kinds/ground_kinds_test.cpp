// The shared ground kinds: vehicles crawling along the map's path cells, the gun emplacement on
// its cells turning with its gun, the tanks that wait until they are within reach, and the
// wrecks they leave on the ground.
#include <algorithm>
#include <cmath>

#include "enemies/kinds/kinds_world.h"
#include "world/map/map_cells.h"

namespace {

using GroundKindsTest = KindsWorldTest;

constexpr int kPathEnd = 47;
constexpr int kPathUp = 48 + 768 / 64;
constexpr int kSolidBlock = 18;

// The centre of a map cell in the world, while the map has not scrolled.
double columnX(int column) {
    return column * 32 + 16 - 320.0;
}
double rowY(int row) {
    return row * 32 + 16 - 560.0;
}

int liveEffects() {
    int count = 0;
    for (const Effect& e : game.fx.effects)
        count += e.state != 0;
    return count;
}

void clearMap() {
    for (auto& row : game.map.cellCodes)
        std::fill(std::begin(row), std::end(row), 0);
}

// Every vehicle sets up with its variant's toughness and fittings and starts at its speed (after
// any start delay); on the straight it eases to its cruise, at the path cell it takes the new
// heading at once while its body turns by 4 a frame, slowing toward 0.4 meanwhile, and at the
// path end it stops. An unknown variant is variant 0; variant 2 of the tracked vehicle stands.
TEST_F(GroundKindsTest, VehiclesCrawlAlongThePathCells) {
    struct Case {
        int32_t kind;
        int16_t variant;
        int16_t delay;  // frames the spawner holds it
        int16_t shownVariant;
        int32_t score;
        int16_t parts;  // tracks, or the stage's fitting in entry 8
        double startSpeed, cruise;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1600, 2, 1.12, 1.12}, {1, 1, 0, 1, 2800, 2, 1.6, 1.6},
        {1, 2, 0, 2, 1600, 2, 0.0, 0.0},   {1, 3, 0, 3, 3200, 2, 1.6, 1.6},
        {1, 4, 0, 4, 1200, 2, 1.6, 1.6},   {1, 5, 20, 5, 2800, 2, 0.0, 1.6},
        {1, 9, 0, 0, 1600, 2, 1.12, 1.12}, {13, 0, 0, 0, 1600, 9, 0.9, 1.12},
        {13, 1, 0, 1, 2000, 9, 0.9, 1.12}, {13, 2, 0, 2, 3000, 9, 0.6, 1.12},
        {13, 5, 0, 0, 1600, 9, 0.9, 1.12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " variant " << c.variant);
        clearTables();
        clearMap();
        setMapCell(17, 9, kPathUp);
        setMapCell(13, 9, kPathEnd);
        Enemy& v = spawnKind(c.kind, columnX(13), rowY(17), 512, c.variant);
        v.workShort = static_cast<int16_t>(-c.delay);
        enemyFrame();
        ASSERT_EQ(v.state, 2);
        EXPECT_EQ(v.imageIndex, c.shownVariant);
        EXPECT_EQ(v.scoreValue, c.score);
        EXPECT_EQ(v.hitClass, 3);
        EXPECT_EQ(v.partCount, c.parts);
        EXPECT_EQ(v.extraPartCount, 1);  // its turret
        EXPECT_EQ(v.speed, c.startSpeed);
        for (int frame = 0; frame < c.delay; ++frame)
            enemyFrame();
        EXPECT_EQ(v.x, columnX(13));
        double straightSpeed = 0.0, slowestTurning = 9.0;
        int turnedAt = -1, bodyAlignedAt = -1;
        for (int frame = 0; frame < 600 && v.state == 2; ++frame) {
            enemyFrame();
            if (turnedAt < 0 && v.direction == 768.0) turnedAt = frame;
            if (turnedAt < 0) straightSpeed = v.speed;
            if (turnedAt >= 0 && bodyAlignedAt < 0) {
                slowestTurning = std::min(slowestTurning, v.speed);
                if (v.drawAngle == 768) bodyAlignedAt = frame;
            }
        }
        ASSERT_EQ(v.state, 2);
        EXPECT_EQ(straightSpeed, c.cruise);
        if (c.cruise == 0.0) {
            EXPECT_EQ(v.x, columnX(13));
            EXPECT_EQ(v.y, rowY(17));
            EXPECT_EQ(turnedAt, -1);
            continue;
        }
        EXPECT_EQ(bodyAlignedAt - turnedAt, 256 / 4 - 1);
        EXPECT_LT(slowestTurning, c.cruise);
        EXPECT_GE(slowestTurning, 0.4);
        EXPECT_EQ(v.workReal1, -1.0);  // at the path end
        EXPECT_EQ(v.speed, 0.0);
        EXPECT_LT(v.y, rowY(13));  // it brakes from the path end's centre line
        EXPECT_GT(v.y, rowY(13) - 32.0);
        EXPECT_NEAR(v.x, columnX(9), 16.0);
    }
}

// Once under the terrain the digging vehicle drives on by its margin (32) and is gone, without
// an explosion or a score; any other vehicle just drives on covered.
TEST_F(GroundKindsTest, DiggerVanishesUnderTerrain) {
    for (const int16_t variant : {4, 0}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        clearTables();
        clearMap();
        for (int column = 2; column <= 11; ++column)
            setMapCell(17, column, kSolidBlock);
        Enemy& v = spawnKind(1, columnX(13), rowY(17), 512, variant);
        enemyFrame();
        double coveredAt = 0.0, lastX = 0.0;
        for (int frame = 0; frame < 200 && v.state == 2; ++frame) {
            lastX = v.x;
            enemyFrame();
            if (coveredAt == 0.0 && v.hitClass == 4) coveredAt = v.x;
        }
        ASSERT_NE(coveredAt, 0.0);
        EXPECT_EQ(game.play.values.score, 0);
        EXPECT_EQ(liveWrecks(0), 0);
        EXPECT_EQ(liveEffects(), 0);
        if (variant == 4) {
            EXPECT_EQ(v.state, 0);
            EXPECT_NEAR(coveredAt - lastX, 32.0, 1.6);
        } else {
            EXPECT_EQ(v.state, 2);
            EXPECT_EQ(v.hitClass, 4);
        }
    }
}

// Ground objects sit on their cells as the map places them: the medal box 32 right of the
// cell's left edge, the emplacement 32 right and 16 down (it covers four cells), the vehicle at
// the cell's centre; entering at the right edge, just outside it by their margin.
TEST_F(GroundKindsTest, GroundObjectsSitOnTheirCells) {
    struct Case {
        int32_t kind;
        int16_t entryEdge;
        double x, y;
    };
    const Case cases[] = {
        {2, 0, 132.0, 0.0},   {2, -1, 352.0, 0.0},  {4, 0, 132.0, 16.0},
        {4, -1, 352.0, 16.0}, {1, 0, 116.0, 0.0},   {1, -1, 352.0, 0.0},
        {6, -1, 384.0, 0.0},  {7, -1, 416.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " edge " << c.entryEdge);
        clearTables();
        Enemy& e = spawnFromMap(c.kind, 100.0, 0.0, c.entryEdge);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
    }
}

// The emplacement's mount shows its gun's aim; the rail gun's aiming line takes the gun's aim
// and charge every frame, so it lies along the aim and flickers with the charge.
TEST_F(GroundKindsTest, EmplacementTurnsWithItsGun) {
    for (const int16_t variant : {0, 3}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        clearTables();
        game.map.scrollSpeed = -1.5;
        Enemy& e = spawnKind(4, 100.0, 0.0, 512, variant);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        EXPECT_EQ(e.scoreValue, variant == 0 ? 2400 : 3000);
        EXPECT_EQ(e.hitRadius[0], variant == 0 ? 26 : 32);
        ASSERT_EQ(e.extraPartCount, 1);
        EXPECT_EQ(e.partCount, variant == 0 ? 0 : 1);
        EnemyPart& gun = enemyParts[e.extraParts[0]];
        for (const int16_t aim : {700, 300, 512}) {
            gun.drawAngle = aim;
            gun.workShort = aim / 100;
            gun.workInt1 = aim % 3;
            const double x = e.x;
            enemyFrame();
            EXPECT_EQ(e.drawAngle, aim);
            EXPECT_EQ(e.x, x - 1.5);  // fixed to the map
            if (variant == 0) continue;
            const EnemyPart& line = enemyParts[e.parts[0]];
            EXPECT_EQ(line.workShort, aim / 100);
            EXPECT_EQ(line.workInt1, aim % 3);
        }
    }
}

// The tanks ride the scroll standing until they come in within reach (x below 220, or 260 for
// the heavy tank), then crawl at 0.8.
TEST_F(GroundKindsTest, TanksWaitUntilWithinReach) {
    struct Case {
        int32_t kind;
        bool late;
        int32_t score;
        int16_t parts, extraParts;
        double startsBelowX;
    };
    const Case cases[] = {
        {6, false, 4200, 0, 2, 220.0},
        {7, false, 8800, 0, 3, 260.0},
        {7, true, 8800, 2, 1, 260.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.late ? " late" : ""));
        clearTables();
        clearMap();
        useLateSet(c.late);
        game.map.scrollSpeed = -2.0;
        Enemy& t = spawnKind(c.kind, 300.0, 0.0);
        enemyFrame();
        ASSERT_EQ(t.state, 2);
        EXPECT_EQ(t.scoreValue, c.score);
        EXPECT_EQ(t.partCount, c.parts);
        EXPECT_EQ(t.extraPartCount, c.extraParts);
        double startedAt = 0.0;
        for (int frame = 0; frame < 200; ++frame) {
            const double x = t.x;
            enemyFrame();
            if (startedAt == 0.0 && t.speed > 0.0) startedAt = x;
        }
        EXPECT_LT(startedAt, c.startsBelowX);
        EXPECT_GE(startedAt, c.startsBelowX - 2.0);
        EXPECT_EQ(t.speed, 0.8);
    }
}

// The star-gun tank passes its hatch's signal on to the star gun in its own workShort, and the
// star gun's ring count back to the hatch in its phase.
TEST_F(GroundKindsTest, StarGunTankRelaysBetweenHatchAndStarGun) {
    Enemy& t = spawnKind(6, 100.0, 0.0);
    enemyFrame();
    ASSERT_EQ(t.extraPartCount, 2);
    EnemyPart& starGun = enemyParts[t.extraParts[0]];
    EnemyPart& hatch = enemyParts[t.extraParts[1]];
    EXPECT_EQ(starGun.imageIndex, 4);
    for (const int16_t signal : {0, 100, 0}) {
        for (const int16_t rings : {0, 2, 3}) {
            hatch.workShort = signal;
            starGun.workShort = rings;
            enemyFrame();
            EXPECT_EQ(t.workShort, signal);
            EXPECT_EQ(t.phase, rings);
        }
    }
}

// Destroyed, a ground kind explodes where it stands and leaves a ground wreck of its size; the
// emplacement keeps its slot for one more frame.
TEST_F(GroundKindsTest, GroundKindsLeaveAWreckOfTheirSize) {
    struct Case {
        int32_t kind;
        int16_t variant;
        bool late;
        int32_t wreckKind;
        bool heldOneFrame;
    };
    const Case cases[] = {
        {1, 0, false, 0, false}, {1, 3, false, 0, false}, {2, 0, false, 0, false},
        {4, 0, false, 0, true},  {4, 1, false, 0, true},  {6, 0, false, 1, false},
        {7, 0, false, 1, false}, {7, 0, true, 1, false},  {13, 2, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " variant " << c.variant);
        clearTables();
        useLateSet(c.late);
        Enemy& e = spawnKind(c.kind, 60.0, -20.0, 512, c.variant);
        enemyFrame();
        ASSERT_EQ(e.state, 2);
        const double x = e.x, y = e.y;
        e.state = 3;
        enemyFrame();
        EXPECT_EQ(e.state, c.heldOneFrame ? 4 : 0);
        EXPECT_EQ(liveWrecks(c.wreckKind), 1);
        EXPECT_EQ(liveWrecks(1 - c.wreckKind), 0);
        const Wreck* wreck = nullptr;
        for (const Wreck& w : game.fx.wrecks)
            if (w.state != 0) wreck = &w;
        ASSERT_NE(wreck, nullptr);
        EXPECT_EQ(wreck->x, x);
        EXPECT_EQ(wreck->y, y);
        EXPECT_GT(liveEffects(), 0);
        enemyFrame();
        EXPECT_EQ(e.state, 0);
    }
}

}  // namespace
