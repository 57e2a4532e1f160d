/*
 * Gives a GIF's frame count and the delay of each frame in hundredths of a second.
 */
#include "export/gif_timing.hpp"

#include <algorithm>
#include <cmath>

#include "platform/saturate.hpp"
#include "render/timing.hpp"

namespace exports {

std::uint64_t gif_frame_count(double rate, double start, double end) { return render::frames_covering(end - start, rate); }

std::uint16_t gif_frame_delay(double rate) {
    const std::uint32_t ms = platform::saturate_u32(std::round(1000 / rate));
    // At 15 frames a second, 66.67 rounds to 67 ms and is cut to 6.
    return ms < 655360 ? static_cast<std::uint16_t>(ms / 10) : UINT16_MAX;
}

}  // namespace exports
