// Reading the text sources of stages and backdrops (format: stages_src/README.md).
#pragma once

#include <string>
#include <string_view>

#include "stage_draft.h"

enum class SourceKind { Stage, Backdrop };

// Parses one source file's text. On failure `error` names the line and the problem.
bool parseSource(std::string_view text, SourceKind& kind, StageDraft& stage,
                 BackdropDraft& backdrop, std::string& error);
