// The score with its extra lives every million points and its display cap.
#pragma once

#include <cstdint>

constexpr int32_t kScoreCap = 99999999;
constexpr int32_t kPointsPerExtend = 1000000;

// Adds points; each full million since the last extend gives one more life when allowExtend
// (one at most per call, however many millions the amount crosses: the extend counter stays
// within 0..999,999).
void addScore(int32_t amount, bool allowExtend);
