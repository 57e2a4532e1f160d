/*
 * Hashes a seed, a time and a call count into a repeatable number in [0, 1), keeping no state, so
 * equal inputs give equal draws.
 */
#include "evalbox/random_draw.hpp"

#include <cmath>

#include "platform/saturate.hpp"

namespace evalbox {
namespace {

using platform::saturate_i64;
using platform::saturate_u32;

constexpr std::uint64_t kTimeMix = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kKeyMix = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kFinalMix = 0xBF58476D1CE4E5B9ull;
constexpr std::uint64_t kCallMix = 0x165667B19E3779F9ull;

std::uint64_t mix(std::uint64_t v) { return (v ^ (v >> 31)) * kFinalMix; }

// A number in [0, 1) from the 53 high-quality bits of a mixed word.
double unit_of(std::uint64_t h) { return static_cast<double>((h >> 11) ^ (h >> 40)) * 0x1p-53; }

}  // namespace

double random_draw(double seed, double time, double calls) {
    std::uint64_t a = 0, b = 0, c = 0;
    // A seed that is not finite counts as 0; only the low 32 bits matter, so -1 and 4294967295
    // draw alike.
    if (std::isfinite(seed)) {
        a = std::uint64_t{static_cast<std::uint32_t>(static_cast<std::uint64_t>(saturate_i64(seed)))} * kKeyMix;
    }
    if (std::isfinite(calls)) b = std::uint64_t{saturate_u32(calls)} * kCallMix;
    // Rounded to thousandths first: times 1 and 1.0004 both become 1000 and draw alike.
    if (std::isfinite(time)) c = static_cast<std::uint64_t>(saturate_i64(std::round(time * 1000))) * kTimeMix;
    return unit_of(mix(a ^ b ^ c));
}

}  // namespace evalbox
