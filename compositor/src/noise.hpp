#pragma once
// Value noise on the shared hash: on a lattice, animated through a third coordinate and
// summed over octaves. The GPU programs compute the same.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "hash.hpp"
#include "units.hpp"

namespace compositor {

// floor(v) as a lattice index, wrapping to 32 bits.
inline std::uint32_t lattice(float floored) { return static_cast<std::uint32_t>(to_i32(floored)); }

inline float vnoise(float x, float y, std::uint32_t seed) {
    const float x0 = std::floor(x), y0 = std::floor(y);
    const float u = smooth01(x - x0), v = smooth01(y - y0);
    const std::uint32_t xi = lattice(x0), yi = lattice(y0);
    const float a = hash01(xi, yi, seed), b = hash01(xi + 1, yi, seed);
    const float c = hash01(xi, yi + 1, seed), d = hash01(xi + 1, yi + 1, seed);
    const float top = a + (b - a) * u;
    const float bottom = c + (d - c) * u;
    return top + (bottom - top) * v;
}

// Each whole unit of z passes to a fresh noise layer.
inline float evolving(float x, float y, std::uint32_t seed, float z) {
    const float z0 = std::floor(z);
    const float k = smooth01(z - z0);
    const std::uint32_t s0 = seed + lattice(z0) * 7919u;
    const float a = vnoise(x, y, s0), b = vnoise(x, y, s0 + 7919u);
    return a + (b - a) * k;
}

// 1 to 10 octaves, each of twice the frequency and half the weight.
inline float fractal(std::uint32_t seed, std::uint32_t octaves, float x, float y, float z) {
    const std::uint32_t n = std::clamp<std::uint32_t>(octaves, 1, 10);
    float sum = 0, norm = 0, amplitude = 1, frequency = 1;
    for (std::uint32_t o = 0; o < n; ++o) {
        sum += evolving(x * frequency, y * frequency, seed + o * 131u, z) * amplitude;
        norm += amplitude;
        amplitude *= 0.5f;
        frequency *= 2;
    }
    return sum / norm;
}

}  // namespace compositor
