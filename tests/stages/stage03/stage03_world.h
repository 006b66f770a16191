// Test fixture for stage 3's cast: the engine stage world in stage 3.
#pragma once

#include "stages/engine_stage_world.h"

class Stage3World : public EngineStageWorld<3> {
protected:
    static constexpr int32_t kIonShot = 16;
};
