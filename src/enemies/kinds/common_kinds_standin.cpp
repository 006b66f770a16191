// Stand-ins for the shared kinds that are not built yet: nothing happens, so such an enemy or
// part stays in its first state, unseen and harmless, until it leaves the field.
#include "enemies/kinds/kind_routines.h"

void commonEnemyKindStandIn(Enemy&) {}
void commonPartKindStandIn(EnemyPart&) {}
