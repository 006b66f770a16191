// What a stage map must satisfy for its stage to be played to the end, checked before it is
// compiled: its kinds placed where their code expects them, the stop marker reachable past
// every loop, and stage 1's carrier runway.
#pragma once

#include <string>

#include "stage_draft.h"

// False with `error` naming the source line and the problem.
bool checkStageRules(const StageDraft& draft, std::string& error);
