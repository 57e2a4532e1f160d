// Wave warp and turbulence: displacement warps anchored at the layer's origin.

#include <cmath>

#include "compositor/ops/distort.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// Room for the largest displacement.
std::uint64_t displacement_margin(float largest, double scale) {
    return to_count(std::ceil(std::fabs(static_cast<double>(largest)) * scale));
}

}  // namespace

std::uint64_t WaveWarp::margin(const EffectContext& context) const { return displacement_margin(height, context.scale); }

std::uint64_t Turbulence::margin(const EffectContext& context) const {
    return displacement_margin(amount, context.scale);
}

}  // namespace compositor::ops
