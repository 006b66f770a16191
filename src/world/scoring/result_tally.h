// The stage-result tally: medal and life bonuses added and shown while the stage end runs.
#pragma once

// Called by the HUD during the stage-end sequence; the stage-clear counter drives it.
void drawResultTally();
