// One enemy slot's frame. The frame walks each layer from its first slot to its fill mark and
// calls this for every slot, used or not; drawing happens first, so the layer order is also
// the drawing order.
#pragma once

struct Enemy;
struct HurtingShots;

void updateEnemy(Enemy& enemy);
// The same, with the player's shots listed when the layer's turn began: shots only end while
// enemies are updated, so one list serves the whole walk.
void updateEnemy(Enemy& enemy, const HurtingShots& shots);
