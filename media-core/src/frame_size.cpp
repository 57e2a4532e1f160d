/*
 * Checks a frame's width and height against the limits, first each side and then the area; values
 * equal to a limit pass.
 */
#include <fmt/format.h>

#include "media-core/probe.hpp"

namespace media_core {

tl::expected<void, MediaError> check_frame_size(const MediaLimits& limits, std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) return tl::unexpected(damaged("a frame has no size"));
    if (width > limits.max_side || height > limits.max_side)
        return tl::unexpected(over_limit(fmt::format("{} x {} is larger than {} px", width, height, limits.max_side)));
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits.
    if (std::uint64_t(width) * height > limits.max_pixels)
        return tl::unexpected(over_limit(fmt::format("{} x {} has too many pixels", width, height)));
    return {};
}

}  // namespace media_core
