// The formation generator: an invisible map placement that launches a formation of small craft
// from the screen's leading edge once its column comes on the screen, then frees itself. Its
// variant (the map's image index) picks the formation.
#include <iterator>

#include "enemies/enemy.h"
#include "stages/stage07/orbit.h"
#include "stages/stage07/stage07.h"
#include "stages/stage_rules.h"

namespace {

constexpr double kScreenEdge = 320.0;
constexpr double kLaunchX = 380.0;  // just past the leading edge

struct Formation {
    int16_t craft;     // the small craft's variant
    int16_t count;     // craft in all
    int32_t interval;  // frames between launches; 0 launches them all at once
    double stepX;      // each launch this much further out along x
    double stepY;      // and across: alternate sides when `alternate`, else a slanting line
    bool alternate;
};

constexpr Formation kFormations[] = {
    {0, 5, 14, 0.0, 0.0, false},    // 0: a string of swoopers down one lane
    {1, 5, 0, 24.0, 88.0, true},    // 1: a wall of gunners braking in front of the ship
    {0, 6, 10, 0.0, 110.0, true},   // 2: swoopers from both sides in turn
    {2, 3, 50, 0.0, 140.0, false},  // 3: heavy craft in a slanting line
    {1, 4, 36, 0.0, 150.0, true},   // 4: gunners one after another, left and right
};

// An unknown variant flies the first formation.
const Formation& formationOf(const Enemy& e) {
    const int16_t variant = generatorVariant(e);
    const bool known = variant >= 0 && variant < static_cast<int16_t>(std::size(kFormations));
    return kFormations[known ? variant : 0];
}

double lateralOffset(const Formation& f, int index) {
    if (!f.alternate) return f.stepY * index;
    const int rank = (index + 1) / 2;
    return index % 2 == 1 ? -f.stepY * rank : f.stepY * rank;
}

// Fields: frames on the screen in workInt1, craft launched in workInt2.
void launch(Enemy& e, const Formation& f) {
    moveWithGround(e.x);
    if (e.x >= kScreenEdge) return;
    const int32_t frame = e.workInt1;
    e.workInt1 += 1;
    while (e.workInt2 < f.count && (f.interval == 0 || frame == e.workInt2 * f.interval)) {
        const int index = e.workInt2;
        const double x = kLaunchX + (f.alternate ? f.stepX * ((index + 1) / 2) : f.stepX * index);
        spawnChildEnemy(kCraftCode, x, e.y + lateralOffset(f, index), 512, f.craft);
        e.workInt2 += 1;
        if (f.interval != 0) break;
    }
    if (e.workInt2 >= f.count) e.state = kStateFree;
}

}  // namespace

void stage7Generator(Enemy& e) {
    if (e.state == kStateSpawned) setUpGenerator(e);
    if (e.state == kStateActive) launch(e, formationOf(e));
}
