#include "export/gif_timing.hpp"

#include <algorithm>
#include <cmath>

#include "platform/saturate.hpp"

namespace exports {

std::uint64_t gif_frame_count(double rate, double start, double end) {
    const double frames = std::ceil(rate * (end - start) - 1e-6);
    if (!(frames > 1)) return 1;
    if (frames >= 18446744073709551615.0) return UINT64_MAX;
    return static_cast<std::uint64_t>(frames);
}

std::uint16_t gif_frame_delay(double rate) {
    const std::uint32_t ms = platform::saturate_u32(std::round(1000 / rate));
    return ms < 655360 ? static_cast<std::uint16_t>(ms / 10) : UINT16_MAX;
}

}  // namespace exports
