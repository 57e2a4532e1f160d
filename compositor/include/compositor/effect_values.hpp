#pragma once
// Animated effect parameters at a time as the 32-bit values of the effect operations:
// numbers clamped to the operation's range, colours linear and premultiplied (or sRGB
// without alpha), points within ±1e6, puppet pins and curve points. Values that are not
// finite are replaced as each function says; nothing fails.

#include <cstddef>
#include <span>
#include <vector>

#include "compositor/op_values.hpp"
#include "compositor/ops/colour.hpp"
#include "compositor/ops/distort.hpp"
#include "model/animated_types.hpp"
#include "model/effects/bend_and_twist.hpp"

namespace compositor {

using ops::CurvePoints;

// Clamped to lo..hi (lo ≤ hi); a value that is not finite gives 0 clamped to lo..hi.
float effect_number_at(const model::AnimNumber& value, double t, double lo, double hi);
Rgba effect_color_at(const model::AnimColor& value, double t);
Rgb effect_rgb_at(const model::AnimColor& value, double t);
Point effect_vec2_at(const model::AnimVec2& value, double t);
// The first `count` pins: the rest point as it is, the dragged point as effect_vec2_at.
std::vector<ops::PuppetPin> puppet_pins_at(std::span<const model::PuppetPin> pins, std::size_t count, double t);
// At most 64 finite points clamped to 0..1, sorted by x, one per x; (0, 0) and (1, 1) when
// fewer than two remain.
CurvePoints curve_points_at(const animation::Animated<animation::PointList>& value, double t);

}  // namespace compositor
