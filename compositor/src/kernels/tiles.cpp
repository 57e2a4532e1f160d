// Offset and dizore tile: whole-pixel repeats of the layer box, copied without
// interpolation.

#include <cmath>

#include "compositor/ops/distort.hpp"
#include "units.hpp"

namespace compositor::ops {

std::uint64_t DizoreTile::margin(const EffectContext& context) const {
    const double wf = clampf(width, 1, 5), hf = clampf(height, 1, 5);
    const double reach = std::fmax((wf - 1) * 0.5 * context.bounds.width, (hf - 1) * 0.5 * context.bounds.height);
    return to_count(std::ceil(reach * context.scale));
}

}  // namespace compositor::ops
