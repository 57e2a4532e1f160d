/*
 * Turns the playhead and the length of the composition in view into hours:minutes:seconds:frames
 * text, converting both times to frame numbers first and formatting them at the same frame rate.
 */
#include "editor/views/transport_time.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "platform/saturate.hpp"

namespace editor::views {

// The rate is rounded to whole frames: at 29.97 a second counts 30 frames, so frame 1805 is 60
// seconds and 5 frames, "00:01:00:05".
std::string timecode(std::uint64_t frames, double rate) {
    // A NaN or tiny rate counts one frame a second; a rate past the largest count saturates.
    const std::uint64_t per_second = std::max<std::uint64_t>(platform::saturate_u64(std::round(rate)), 1);
    const std::uint64_t seconds = frames / per_second;
    const unsigned long long hours = seconds / 3600;
    const auto minutes = static_cast<unsigned>(seconds / 60 % 60);
    const auto secs = static_cast<unsigned>(seconds % 60);
    const auto frame = static_cast<unsigned long long>(frames % per_second);
    // Two digits are a minimum width, not a limit. Even with 20 digits each for hours and frames,
    // the text takes 47 characters and fits.
    char text[64];
    std::snprintf(text, sizeof text, "%02llu:%02u:%02u:%02llu", hours, minutes, secs, frame);
    return text;
}

// With no session the playhead is 0, and with no composition the length is 0, so that part reads
// "00:00:00:00".
TransportTimes transport_times(const document::Documents& documents) {
    const double rate = document::frame_rate(documents);
    double playhead = 0;
    if (const document::DocumentSession* session = document::current_session(documents)) playhead = session->playhead;
    const model::Composition* comp = document::comp_in_view(documents);
    const double duration = comp ? comp->duration : 0.0;
    // frame_at_time counts negative and NaN times as frame 0.
    return {timecode(document::frame_at_time(documents, playhead), rate),
            timecode(document::frame_at_time(documents, duration), rate)};
}

}  // namespace editor::views
