// Walkers mid-step: each walker walks over a scrolling grid of map cells, and pictures taken a
// few frames apart show its legs in the step cycle, the standing feet staying on their cells.
#pragma once

#include <string>

// Writes walker10_stepN.png and walker11_stepN.png into outDir; false when one cannot be written.
bool saveWalkerSheets(const std::string& outDir);
