#include "document/frame_rate_text.hpp"

#include <fmt/format.h>

#include <cmath>

#include "render/timing.hpp"

namespace document {

std::string format_frame_rate(std::uint32_t numerator, std::uint32_t denominator) {
    const double rate = render::frames_per_second(model::Rate{numerator, denominator});
    const double whole = std::round(rate);
    if (std::abs(rate - whole) < 1e-6) return fmt::format("{}", std::uint64_t(whole));
    std::string text = fmt::format("{:.3f}", rate);
    // Three decimals that round to a whole number leave nothing after the point.
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace document
