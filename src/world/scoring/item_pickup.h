// What taking an item gives the player.
#pragma once

#include "world/scoring/items_state.h"

// The ship has touched the item: weapons, bombs, medals or recovery, points, pop-up and sound.
// The caller frees the item.
void collectItem(const Item& item);
