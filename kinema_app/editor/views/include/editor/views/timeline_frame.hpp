#pragma once
// The size of the timeline panel's track area for one build, the zoom that fits a
// composition into it, and the x of a time in the panel's pixels.

#include <optional>

#include "document/history/document_session.hpp"
#include "gui/geometry.hpp"

namespace editor::views {

struct TrackSize {
    float width = 800;  // right of the label column
    float height = 300;  // the whole panel's
};

// From the canvas's last bounds; the defaults before its first layout.
TrackSize track_size(const std::optional<gui::Bounds>& bounds);

// The scale that shows `duration` (at least half a second) and a fiftieth more across
// `width` (at least 100 px), held to the timeline's limits.
double fitted_zoom(float width, double duration);

// The panel's x of a composition time in the document's timeline view.
float track_x(const document::DocumentSession& session, double time);

}  // namespace editor::views
