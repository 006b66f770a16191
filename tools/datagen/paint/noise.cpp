/*
 * Provides deterministic randomness. Rng scrambles a steadily advancing 64-bit state, seedFrom
 * hashes a name into a seed, and the noise functions interpolate hashed values found at integer
 * lattice points. valueNoise and tiledNoise share interpolated and differ only in whether the
 * lattice coordinates wrap; fbm sums several valueNoise layers.
 */
#include "paint/noise.h"

#include <cmath>

namespace paint {

uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t seedFrom(std::string_view name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : name)
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}

namespace {

float lattice(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates hash without trouble. The low 24 bits are
    // scaled to the range 0..1, both ends included.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFFFF) / float(0xFFFFFF);
}

float fade(float t) {
    return t * t * (3 - 2 * t);
}

float interpolated(float x, float y, int px, int py, uint32_t seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    // fade eases the fractions so the surface shows no creases along lattice lines.
    const float tx = fade(x - x0), ty = fade(y - y0);
    // A period of 0 or less turns wrapping off. The double modulo keeps negative cells inside
    // 0..p-1; for example v = -1 with p = 4 gives 3.
    auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
    const int xa = wrap(x0, px), xb = wrap(x0 + 1, px), ya = wrap(y0, py), yb = wrap(y0 + 1, py);
    const float a = lattice(xa, ya, seed), b = lattice(xb, ya, seed);
    const float c = lattice(xa, yb, seed), d = lattice(xb, yb, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

}  // namespace

float valueNoise(float x, float y, uint32_t seed) {
    return interpolated(x, y, 0, 0, seed);
}

float tiledNoise(float x, float y, int px, int py, uint32_t seed) {
    return interpolated(x, y, px, py, seed);
}

float fbm(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, so the layers are not scaled copies of one another.
        sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    // Dividing by the summed amplitudes keeps the result in 0..1. For example, 3 octaves weigh
    // 0.5, 0.25 and 0.125 and are divided by 0.875.
    return sum / norm;
}

}  // namespace paint
