#pragma once
// The picture a step gives for a size beyond the sample limit.

#include <cstddef>

#include "compositor/shared_image.hpp"

namespace compositor {

// The picture of no pixels that a step gives for a size beyond the limit.
inline SharedImage empty_picture(std::size_t channels) { return SharedImage(FloatImage{{}, 0, 0, channels}); }

}  // namespace compositor
