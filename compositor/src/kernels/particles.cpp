// Particles: discs derived for the frame's time from their emission index alone.

#include <cmath>

#include "compositor/ops/generate.hpp"
#include "units.hpp"

namespace compositor::ops {

std::uint64_t Particles::margin(const EffectContext& context) const {
    return to_count(std::ceil(static_cast<double>(std::fmax(size, 0.0f)) * context.scale));
}

}  // namespace compositor::ops
