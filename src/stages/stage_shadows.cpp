// What every stage casts in the second shadow pass besides its enemies: the player's ship,
// whose shadow values the stage entry sets and the ending lowers for the landing.
#include "stages/stage_shadows.h"

#include "player/player.h"

void drawStageShadowObjects() {
    drawShipShadow();
}
