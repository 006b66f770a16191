// Items that item carriers release: weapon power-ups, bombs, bonus medals and weapon recovery,
// in a table of 64 slots split into a low range (under the airborne enemies) and a high one.
#pragma once

#include "world/scoring/items_state.h"

// group 1 takes a slot of 0..15, any other group one of 16..63; the first free slot is used and
// a full range or an unknown kind drops the item.
void spawnItem(double x, double y, int group, int itemKind);

// One frame of an item: orbit or drift, colour changes, leaving, pickup.
void updateItem(int slot);
void drawItem(int slot);

// Frees every item and pop-up and starts both ranges' marks anew (every stage entry and
// checkpoint restart).
void resetItems();
