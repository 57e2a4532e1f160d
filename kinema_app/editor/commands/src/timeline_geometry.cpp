/*
 * Converts between window points, timeline-local x and composition time, using the session's zoom
 * (pixels per second) and start time. timeline_time_at and timeline_x_of are inverses that both
 * count the label column, so their x must first go through timeline_local. Key hit-testing is
 * built on the same mapping, so marks are hit where that mapping puts them.
 */
#include "editor/commands/timeline_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "animation/animated_ops.hpp"
#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

constexpr double kMinTimelineZoom = 2.0;
constexpr double kMaxTimelineZoom = 4000.0;

}  // namespace

double timeline_zoom_limited(double zoom) {
    if (!(zoom > kMinTimelineZoom)) return kMinTimelineZoom;  // NaN too
    return std::min(zoom, kMaxTimelineZoom);
}

gui::Point timeline_local(const Editor& editor, gui::Point window) {
    if (!editor.timeline_bounds) return window;
    return {window.x - editor.timeline_bounds->origin.x, window.y - editor.timeline_bounds->origin.y};
}

gui::Size timeline_track_area(const Editor& editor) {
    // Only the label column is taken off; the height still includes the ruler.
    if (!editor.timeline_bounds) return {800.0f, 300.0f};
    return {editor.timeline_bounds->size.width - kTimelineLabelWidth, editor.timeline_bounds->size.height};
}

double timeline_time_at(const document::DocumentSession& session, double x) {
    // With zoom 100 and start 2, an x 50 pixels right of the labels gives 2.5.
    return (x - kTimelineLabelWidth) / session.timeline_zoom + session.timeline_start;
}

double timeline_x_of(const document::DocumentSession& session, double time) {
    return (time - session.timeline_start) * session.timeline_zoom + kTimelineLabelWidth;
}

double nearest_frame_time(const Editor& editor, double time) {
    const double fps = document::frame_rate(editor.documents);
    // At 24 fps, 0.52 becomes frame 12.48, rounds to 12 and returns 0.5.
    return std::round(time * fps) / fps;
}

std::optional<double> key_hit(const Editor& editor, const TimelineRow& row, double x) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    const model::Layer* found = layer_in_view(editor, row.layer);
    if (!session || !found || !row.property) return std::nullopt;
    const model::Layer& layer = *found;
    const auto stored = document::read_layer_property(layer, row.property->path, row.property->kind);
    if (!stored) return std::nullopt;
    for (const double time : animation::param_key_times(stored->first)) {
        // Key times count from the layer's start, so it is added for the comparison but left out
        // of the returned time.
        if (std::abs(timeline_x_of(*session, layer.start + time) - x) <= kKeyHitDistance) return time;
    }
    return std::nullopt;
}

}  // namespace editor::commands
