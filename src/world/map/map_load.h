// Filling the map tables from the layers of a stage map and its parallax backdrop.
#pragma once

#include <cstdint>

#include "world/map/fmf.h"

// The chip set a stage draws with (1, 5 or 7); also sets the ground mode, the animated chip
// ranges and the second shadow pass's opacity that go with it.
int selectChipSet(int stage);

// Puts every map table and marker to its empty value, then decodes the six layers of a map
// that readFmfFile accepted (its grid fits the tables).
void decodeStageMap(const FmfHeader& header, const uint8_t* data);

// Copies layers 0 and 1 of a backdrop map that readFmfFile accepted.
void decodeBackdrop(const FmfHeader& header, const uint8_t* data);
