// One enemy slot's frame. The frame walks each layer from its first slot to its fill mark and
// calls this for every slot, used or not; drawing happens first, so the layer order is also
// the drawing order.
#pragma once

struct Enemy;

void updateEnemy(Enemy& enemy);
