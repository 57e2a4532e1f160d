#include "editor/views/timeline_frame.hpp"

#include <algorithm>

#include "editor/commands/timeline_geometry.hpp"

namespace editor::views {

double fitted_zoom(float width, double duration) {
    // A NaN duration counts as half a second; an endless one gets the smallest zoom.
    const double shown = duration > 0.5 ? duration : 0.5;
    return commands::timeline_zoom_limited(std::max(width, 100.0f) / (shown * 1.02));
}

float track_x(const document::DocumentSession& session, double time) {
    // Far beyond any canvas either way, and still a float; NaN stays NaN.
    constexpr double kFar = 1e9;
    return static_cast<float>(std::clamp(commands::timeline_x_of(session, time), -kFar, kFar));
}

}  // namespace editor::views
