#include "editor/views/transport_time.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"

namespace editor::views {

std::string timecode(std::uint64_t frames, double rate) {
    const double rounded = std::round(rate);
    // A NaN or tiny rate counts one frame a second; a rate past the largest count saturates.
    constexpr double kBeyond = 18446744073709551616.0;  // 2^64
    std::uint64_t per_second = 1;
    if (rounded >= kBeyond) per_second = std::numeric_limits<std::uint64_t>::max();
    else if (rounded >= 1) per_second = static_cast<std::uint64_t>(rounded);
    const std::uint64_t seconds = frames / per_second;
    const unsigned long long hours = seconds / 3600;
    const auto minutes = static_cast<unsigned>(seconds / 60 % 60);
    const auto secs = static_cast<unsigned>(seconds % 60);
    const auto frame = static_cast<unsigned long long>(frames % per_second);
    char text[64];
    std::snprintf(text, sizeof text, "%02llu:%02u:%02u:%02llu", hours, minutes, secs, frame);
    return text;
}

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
