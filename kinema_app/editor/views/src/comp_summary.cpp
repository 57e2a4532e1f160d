/*
 * Describes a composition in one line of text: frame size and rate, then its length as a timecode.
 */
#include "editor/views/comp_summary.hpp"

#include "document/frame_rate_text.hpp"
#include "document/sessions/session_time.hpp"
#include "editor/views/transport_time.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "render/timing.hpp"

namespace editor::views {

// The same fps converts the duration to a frame and that frame to a timecode, so the two agree.
std::string duration_timecode(const model::Rate& rate, double duration) {
    const double fps = render::frames_per_second(rate);
    return timecode(document::frame_at(fps, duration), fps);
}

std::string comp_summary(const model::Composition& comp) {
    // Named placeholders let the catalogue text put the values in its own order.
    const std::string size_and_rate =
        platform::fill_placeholders(model::ui_text(model::UiRow::FrameSizeAndRate),
                                    {{"w", std::to_string(comp.width)},
                                     {"h", std::to_string(comp.height)},
                                     {"fps", document::format_frame_rate(comp.rate.num, comp.rate.den)}});
    return size_and_rate + ", " + duration_timecode(comp.rate, comp.duration);
}

}  // namespace editor::views
