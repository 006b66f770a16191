// Test fixture for stage 8's cast: the engine stage world in the caverns.
#pragma once

#include "stages/engine_stage_world.h"

class Stage8World : public EngineStageWorld<8> {
protected:
    static constexpr int32_t kRockCode = 89;
    static constexpr int16_t kRockKind = 25;
};
