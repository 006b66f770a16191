// Where a map-placed enemy first appears. The map gives the left edge of the enemy's 32-pixel
// cell, and enemies that enter from an edge start just outside the field.
#include "enemies/enemy.h"
#include "enemies/enemy_actions.h"
#include "world/map/map_cells.h"

namespace {

constexpr double kFieldHalfWidth = 320.0;
constexpr double kFieldHalfHeight = 400.0;
constexpr double kVisibleHalfHeight = 280.0;
constexpr double kHalfCell = 16.0;

// Enters at the edge its entryEdge names; true when it did (nothing more to place).
bool enterAtEdge(double margin, Enemy& e) {
    if (e.entryEdge == 0) return false;
    e.x = e.entryEdge == -1 ? kFieldHalfWidth + margin : -kFieldHalfWidth - margin;
    e.entryEdge = 0;
    return true;
}

}  // namespace

void placeAtMapEdge(double margin, Enemy& e) {
    if (e.placedFromMap == 1) {
        e.placedFromMap = 0;
        if (enterAtEdge(margin, e)) return;
        e.x += kHalfCell;
    }
    if (e.y > kFieldHalfHeight) {
        e.y = kFieldHalfHeight + margin;
    } else if (e.y < -kFieldHalfHeight) {
        e.y = -kFieldHalfHeight - margin;
    }
}

void placeAtMapEdgeInView(double margin, Enemy& e) {
    const int16_t entryEdge = e.entryEdge;
    const uint8_t placedFromMap = e.placedFromMap;
    placeAtMapEdge(margin, e);
    e.entryEdge = entryEdge;
    e.placedFromMap = placedFromMap;

    const double centre = screenCentreY();
    if (e.placedFromMap == 1) {
        e.placedFromMap = 0;
        if (enterAtEdge(margin, e)) {
            e.y = e.y * kVisibleHalfHeight / kFieldHalfHeight + centre;
            return;
        }
        e.x += kHalfCell;
    }
    if (e.y > kFieldHalfHeight) {
        e.y = centre + kVisibleHalfHeight + margin;
    } else if (e.y < -kFieldHalfHeight) {
        e.y = centre - kVisibleHalfHeight - margin;
    }
}
