// The choker, outline and bevel, which work on the edge of the layer's alpha.

#include <cmath>

#include "compositor/ops/refine.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

constexpr double kMostChoke = 64;

// The choker's pass radius in whole pixels.
std::uint64_t choke_radius(float amount, double scale) {
    return to_count(std::round(std::fmin(std::fabs(static_cast<double>(amount)) * scale, kMostChoke)));
}

}  // namespace

std::uint64_t Choker::margin(const EffectContext& context) const {
    return amount < 0 ? choke_radius(amount, context.scale) : 0;
}

std::uint64_t Outline::margin(const EffectContext& context) const {
    return to_count(std::ceil(px_length(width, context.scale) + 2.0f));
}

}  // namespace compositor::ops
