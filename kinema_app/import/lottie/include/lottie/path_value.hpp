#pragma once
// Project paths as Lottie shape data, the form the Lottie writer gives every shape path.

#include <span>

#include "animation/values.hpp"
#include "platform/json.hpp"

namespace lottie {

// {"c": closed, "v": points, "i": in-tangents, "o": out-tangents}, keys in that order, one
// [x, y] per vertex in each list, values as stored (tangents stay offsets). Cannot fail.
platform::json::Value lottie_path_value(const animation::Path& path);

// One [x, y] array per vector, in order; a coordinate that is not finite is null.
platform::json::Value lottie_point_list(std::span<const animation::Vec2> points);

}  // namespace lottie
