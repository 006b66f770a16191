// Stage 3's enemy 28 serves here too, with this stage's pictures: the parts it fits to
// itself behave as they do at home, whatever variants it gives them.
#include "stages/stage03/stage03.h"
#include "stages/stage06/stage06.h"

void stage6Enemy28Part(EnemyPart& part) {
    stage3GunboatTurret(part);
}
