// The end of a stage: slowing to the stop marker, the auto-pilot and result jingle, and the
// hand-over to the result tally until the stage completes.
#pragma once

// Once per scroll step.
void updateStageEnd();
