#include "editor/views/comp_summary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "document/frame_rate_text.hpp"
#include "editor/views/transport_time.hpp"
#include "model/ui_strings.hpp"
#include "platform/clamp.hpp"
#include "platform/placeholders.hpp"
#include "render/timing.hpp"

namespace editor::views {

namespace {

std::uint8_t channel_byte(double c) {
    return static_cast<std::uint8_t>(std::lround(std::min(platform::not_negative(c), 1.0) * 255.0));
}

}  // namespace

std::string duration_timecode(const model::Rate& rate, double duration) {
    const double fps = render::frames_per_second(rate);
    const double frames = std::floor(fps * platform::not_negative(duration) + 1e-6);
    constexpr double kBeyond = 18446744073709551616.0;  // 2^64
    std::uint64_t count = 0;  // also for no rate over an endless duration (NaN)
    if (frames >= kBeyond)
        count = std::numeric_limits<std::uint64_t>::max();
    else if (frames > 0)
        count = static_cast<std::uint64_t>(frames);
    return timecode(count, fps);
}

std::string comp_summary(const model::Composition& comp) {
    const std::string size_and_rate = platform::fill_placeholders(
        model::ui_text(model::UiRow::FrameSizeAndRate), {{"w", std::to_string(comp.width)},
                                                         {"h", std::to_string(comp.height)},
                                                         {"fps", document::format_frame_rate(comp.rate.num, comp.rate.den)}});
    return size_and_rate + ", " + duration_timecode(comp.rate, comp.duration);
}

gui::Rgb8 background_rgb8(const model::Color& background) {
    return {channel_byte(background.r), channel_byte(background.g), channel_byte(background.b)};
}

}  // namespace editor::views
