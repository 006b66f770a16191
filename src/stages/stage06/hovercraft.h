// The pod part's second role: a mine hidden in a cloud.
#pragma once

#include <cstdint>

struct EnemyPart;

constexpr int32_t kPodRoleMine = 1;

// Given by the owner right after it adds the pod: the pod becomes a mine that spreads to the
// local offset (spreadX, spreadY) once revealed and bursts `fuse` frames later.
void makeMine(EnemyPart& mine, double spreadX, double spreadY, int32_t fuse);
