// The cavern's falling rocks in seven sizes (large, medium, three small, two in between). They tumble down the shaft along their heading,
// turning as they go, and are as hard as they are big; a large rock breaks into a medium and a
// middling one, a medium one into two small ones, thrown apart to either side of its path, so shooting
// the big ones early fills the shaft with splinters. They fire nothing: a rock hurts only by
// being in the way. An unknown size falls as a large rock.
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "enemies/kinds/kind_build.h"
#include "stages/stage08/stage08.h"
#include "stages/stage08/stage08_kinds.h"
#include "stages/stage_rules.h"
#include "world/effects/effects_explosions.h"
#include "world/math/angles.h"

namespace {

struct RockSize {
    int16_t radius;
    int32_t hitPointBase;
    double speed;
    double spin;       // angle units a frame
    int16_t splitsInto;  // -1: crumbles
};
constexpr RockSize kSizes[] = {
    {80, 900, 0.8, 1.0, kRockMedium},      {52, 300, 1.1, 2.0, kRockSmallFirst},
    {26, 60, 1.7, 4.0, -1},                {24, 50, 1.8, -4.5, -1},
    {22, 40, 1.9, 5.0, -1},                {36, 120, 1.4, -3.0, -1},
    {34, 110, 1.5, 3.0, -1},
};
constexpr int16_t kSizeCount = static_cast<int16_t>(std::size(kSizes));
constexpr int32_t kSplitSpread = 96;  // the halves fly off this far to either side
constexpr int16_t kEffectLayer = 2;

const RockSize& sizeOf(const Enemy& e) {
    return kSizes[e.workShort2];
}

void setUp(Enemy& e) {
    const int16_t size = e.imageIndex >= 0 && e.imageIndex < kSizeCount ? e.imageIndex : kRockLarge;
    e.workShort2 = size;
    const RockSize& rock = kSizes[size];
    if (e.placedFromMap != 0) placeAtMapEdge(rock.radius + 8, e);
    const HitCircle circle[] = {{rock.radius, 0, 0}};
    setUpBody(e, rock.hitPointBase, circle, static_cast<int16_t>(rock.radius + 16), 96);
    e.hitClass = 3;
    e.imageIndex = size;
    e.speed = rock.speed;
    e.shadowOffset = -1;
    e.workReal3 = e.direction;
    e.state = kStateActive;
}

void tumble(Enemy& e) {
    velocityFromHeading(e.direction, e.speed, e.velocityX, e.velocityY);
    e.x += e.velocityX;
    e.y += e.velocityY;
    e.workReal3 = wrapAngleF(e.workReal3 + sizeOf(e).spin);  // its turn, finer than drawAngle
    e.drawAngle = static_cast<int16_t>(e.workReal3);
}

void breakUp(Enemy& e) {
    const RockSize& rock = sizeOf(e);
    if (rock.splitsInto < 0) {
        explodeSmall(kEffectLayer, true, false, e.x, e.y);
    } else {
        explodeMedium(kEffectLayer, true, false, e.x, e.y);
        // The smaller halves differ, so a broken rock does not fall as twins.
        const int16_t second = rock.splitsInto == kRockMedium ? kRockTinyFirst : kRockSmallLast;
        const int32_t heading = angleIndex(e.direction);
        spawnChildEnemy(kCaveRockCode, e.x, e.y, (heading - kSplitSpread) & 1023, rock.splitsInto);
        spawnChildEnemy(kCaveRockCode, e.x, e.y, (heading + kSplitSpread) & 1023, second);
    }
    e.state = kStateFree;
}

}  // namespace

void stage8Rock(Enemy& e) {
    if (e.state == kStateSpawned) {
        setUp(e);
    } else if (e.state == kStateActive) {
        tumble(e);
        removeWhenAllOutside(e);
    } else if (e.state == kStateDestroyed) {
        breakUp(e);
    }
}
