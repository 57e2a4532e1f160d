/*
 * Computes repeatable noise and random numbers purely from the arguments, keeping no state between
 * calls. `wiggle_offset` adds up octaves of gradient noise, while `random_draw` hashes its three
 * inputs into one number; both rest on the same mixing helpers.
 */
#include "evalbox/noise.hpp"

#include <cmath>

#include "saturate.hpp"

namespace evalbox {
namespace {

constexpr std::uint64_t kTimeMix = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kKeyMix = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kFinalMix = 0xBF58476D1CE4E5B9ull;
constexpr std::uint64_t kCallMix = 0x165667B19E3779F9ull;

std::uint64_t mix(std::uint64_t v) { return (v ^ (v >> 31)) * kFinalMix; }

// A number in [0, 1) from the 53 high-quality bits of a mixed word.
double unit_of(std::uint64_t h) { return static_cast<double>((h >> 11) ^ (h >> 40)) * 0x1p-53; }

double grad(std::int64_t j, std::uint32_t key) {
    std::uint64_t h = mix((static_cast<std::uint64_t>(j) * kTimeMix) ^ (std::uint64_t{key} * kKeyMix));
    // Stretches [0, 1) to [-1, 1): 0.75 becomes 0.5.
    return 2 * unit_of(h) - 1;
}

}  // namespace

double wiggle_offset(std::uint32_t key, double frequency, double amount, std::uint32_t octaves, double falloff,
                     double time) {
    double sum = 0;
    double total = 0;
    for (std::uint32_t o = 0; o < octaves; ++o) {
        const double w = std::pow(falloff, o);
        // Frequency doubles per octave: 2 gives 2, 4, 8, while a falloff of 0.5 weighs them 1,
        // 0.5, 0.25.
        const double f = std::ldexp(frequency, static_cast<int>(o));
        const std::uint32_t k = key + 1013u * o;
        const double x = time * f;
        const double fl = std::floor(x);
        const std::int64_t i = saturate_i64(fl);
        const double r = x - fl;
        const double g0 = grad(i, k);
        // The sum is unsigned because `i` may be saturated at the largest value, where a signed
        // increment would overflow.
        const double g1 = grad(static_cast<std::int64_t>(static_cast<std::uint64_t>(i) + 1), k);
        const double a = g0 * r;
        const double b = g1 * (r - 1);
        // Fades from 0 at r = 0 through 0.5 at r = 0.5 towards 1, so neighbouring cells join
        // smoothly.
        const double s = r * r * r * (r * (6 * r - 15) + 10);
        sum += 2 * w * (a + (b - a) * s);
        total += w;
    }
    // Dividing by the summed weights keeps the scale independent of the octave count; zero octaves
    // give 0.
    return total > 0 ? sum * amount / total : 0;
}

double random_draw(double seed, double time, double calls) {
    std::uint64_t a = 0, b = 0, c = 0;
    // An input that is not finite contributes zero bits instead of being converted.
    if (std::isfinite(seed)) {
        a = std::uint64_t{static_cast<std::uint32_t>(static_cast<std::uint64_t>(saturate_i64(seed)))} * kKeyMix;
    }
    if (std::isfinite(calls)) b = std::uint64_t{saturate_u32(calls)} * kCallMix;
    // Time counts in thousandths: 1.2341 and 1.2344 both become 1234 and draw the same number.
    if (std::isfinite(time)) c = static_cast<std::uint64_t>(saturate_i64(std::round(time * 1000))) * kTimeMix;
    return unit_of(mix(a ^ b ^ c));
}

}  // namespace evalbox
