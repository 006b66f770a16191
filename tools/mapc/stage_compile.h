// Turning a parsed stage or backdrop into the six (or two) FMF layers the game reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage_draft.h"
#include "world/map/fmf.h"

struct CompiledMap {
    FmfHeader header{};
    std::vector<uint8_t> data;
};

// The 16-bit tile cell that names chip `chip`: its sheet row in the high byte, column in the low.
inline uint16_t chipCell(int chip) {
    return uint16_t((chip / 16) << 8 | chip % 16);
}

// The spawn-parameter value of a placement: heading in the low four bits, the lead and entry
// edge in the rest (0 for the right edge, lead / 2 + 1 in place, 12 for the left edge).
int spawnParams(const Placement& p);

bool compileStage(const StageDraft& draft, CompiledMap& out, std::string& error);
void compileBackdrop(const BackdropDraft& draft, CompiledMap& out);

// Cell value of layer `layer` at (column, row) of a compiled map with 16-bit cells.
uint16_t compiledCell(const CompiledMap& map, int layer, int column, int row);
