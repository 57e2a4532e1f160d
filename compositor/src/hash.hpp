#pragma once
// The stateless hash behind every seeded pattern; the GPU programs use the same one.

#include <cstdint>

namespace compositor {

// In [0, 1), from the bit patterns of x, y and the seed.
inline float hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = (x * 0x9E3779B1u) ^ (y * 0x85EBCA77u) ^ (seed * 0xC2B2AE3Du);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) * 5.9604645e-8f;  // 2^-24
}

inline float smooth01(float t) { return (3.0f - 2.0f * t) * t * t; }

}  // namespace compositor
