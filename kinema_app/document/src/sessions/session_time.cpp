/*
 * Converts between seconds and frames at the rate of the composition in view, and keeps the
 * playhead on frame starts.
 */
#include "document/sessions/session_time.hpp"

#include <algorithm>
#include <cmath>

#include "document/sessions/session_view.hpp"
#include "platform/clamp.hpp"
#include "platform/saturate.hpp"
#include "render/timing.hpp"

namespace document {

namespace {

// Measured in frames. 0.29 s at 100 frames per second computes as 28.999999999999996, which would
// floor to 28; with the tolerance it gives 29.
constexpr double kFrameTolerance = 0.000001;

using platform::not_negative;

}  // namespace

double frame_rate(const Documents& documents) {
    const model::Composition* comp = comp_in_view(documents);
    if (!comp) return 30.0;
    // Held at 1 or more, since set_playhead divides by it.
    return std::max(render::frames_per_second(comp->rate), 1.0);
}

void stop_playback(Documents& documents, DocumentHost& host) {
    if (!documents.playback_started) return;
    documents.playback_started.reset();
    host.playback_ended();
    host.notify();
}

void set_playhead(Documents& documents, DocumentHost& host, double seconds) {
    DocumentSession* session = current_session(documents);
    if (!session) return;
    const model::Composition* comp = comp_in_view(documents);
    const double duration = comp ? comp->duration : 0.0;
    const double rate = frame_rate(documents);
    const double last_frame_start = not_negative(duration - 1.0 / rate);
    // With 10 s at 25 frames per second the last frame starts at 9.96 s, so a request for 12 s
    // lands there. A request for 1.05 s floors to frame 26, at 1.04 s.
    const double held = std::min(last_frame_start, not_negative(seconds));
    session->playhead = std::floor(held * rate + kFrameTolerance) / rate;
    // While playing, the start time moves along with the playhead.
    if (documents.playback_started) documents.playback_started = host.now();
    host.notify();
}

std::uint64_t frame_at(double fps, double seconds) {
    return platform::saturate_u64(std::floor(not_negative(seconds) * fps + kFrameTolerance));
}

std::uint64_t frame_at_time(const Documents& documents, double seconds) {
    return frame_at(frame_rate(documents), seconds);
}

std::pair<std::uint64_t, std::uint64_t> work_area_frames(const Documents& documents) {
    const model::Composition* comp = comp_in_view(documents);
    if (!comp) return {0, 0};
    const auto [start, end] = comp->work_area.value_or(std::pair{0.0, comp->duration});
    const std::uint64_t first = frame_at_time(documents, start);
    const std::uint64_t end_frame = frame_at_time(documents, end);
    // Both ends are inclusive: 0 to 2 s at 30 frames per second gives 0 and 59. An end at frame 0
    // is not decremented, as it would wrap, and an empty area still yields its first frame.
    return {first, std::max(first, end_frame == 0 ? 0 : end_frame - 1)};
}

}  // namespace document
