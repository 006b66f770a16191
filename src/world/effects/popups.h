// The small pop-ups that show a new weapon level or the points an item gave instead.
#pragma once

#include "world/scoring/items_state.h"

// Takes the first free of the 24 slots; none free or an unknown kind shows nothing.
void spawnPopup(int popupKind, double x, double y);
void updatePopup(int slot);
void drawPopup(int slot);
