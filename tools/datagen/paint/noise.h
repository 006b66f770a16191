// Deterministic randomness for painters: a seeded generator and smooth value noise.
#pragma once

#include <cstdint>
#include <string_view>

namespace paint {

// SplitMix64: small, fast and the same on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    float uniform() { return float(next() >> 40) / float(1u << 24); }  // 0..1
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % uint64_t(n)); }

private:
    uint64_t state_;
};

// Stable seed from a name (a file path), so each picture has its own fixed randomness.
uint64_t seedFrom(std::string_view name);

// Smooth value noise in 0..1 on a unit lattice.
float valueNoise(float x, float y, uint32_t seed);
// Fractal sum of `octaves` noise layers, each twice as fine and half as strong; 0..1.
float fbm(float x, float y, int octaves, uint32_t seed);
// Noise that tiles with period (px, py) lattice units: for seamless textures.
float tiledNoise(float x, float y, int px, int py, uint32_t seed);

// Noise around a circle (`lobes` lattice cells per turn), seamless where the angle wraps;
// `y` moves along a second axis (time, radius).
float circularNoise(float radians, int lobes, float y, uint32_t seed);

}  // namespace paint
