#include <cmath>
#include <cstdint>

#include "animation/sampling.hpp"
#include "platform/saturate.hpp"

namespace animation {
namespace {

using platform::saturate_i64;

constexpr std::uint64_t kCellMix = 0x9e3779b97f4a7c15ull;
constexpr std::uint64_t kSeedMix = 0xc2b2ae3d27d4eb4full;
constexpr std::uint64_t kFinalMix = 0xbf58476d1ce4e5b9ull;

// The gradient, in -1..1, of the lattice point whose product is p.
double gradient(std::uint64_t p, std::uint64_t seed_product) {
    std::uint64_t z = p ^ seed_product;
    z ^= z >> 31;
    z *= kFinalMix;
    const std::uint64_t r = (z ^ (z >> 29)) >> 11;
    return static_cast<double>(r) * 0x1p-53 * 2 - 1;
}

}  // namespace

// One-dimensional gradient noise over octaves of doubling frequency, zero at every
// lattice point; each number and each octave has its own seed.
double wiggle_noise(const Wiggle& w, double t, std::size_t k) {
    const std::uint32_t octaves = w.octaves == 0 ? 1 : w.octaves;
    const std::uint32_t seed = w.seed + 7919u * static_cast<std::uint32_t>(k);
    double sum = 0, weight = 0, frequency = w.frequency, amplitude = 1;
    for (std::uint32_t o = 0; o < octaves; ++o) {
        const double x = t * frequency;
        const double cell = std::floor(x);
        const double u = x - cell;
        const std::uint64_t a = static_cast<std::uint64_t>(saturate_i64(cell)) * kCellMix;
        const std::uint64_t s = std::uint64_t{seed + 1013u * o} * kSeedMix;
        const double g0 = gradient(a, s), g1 = gradient(a + kCellMix, s);
        const double fade = u * u * u * ((6 * u - 15) * u + 10);
        sum += (((u - 1) * g1 - g0 * u) * fade + g0 * u) * 2 * amplitude;
        weight += amplitude;
        frequency += frequency;
        amplitude *= w.falloff;
    }
    return weight > 0 ? (sum * w.amount) / weight : 0;
}

}  // namespace animation
