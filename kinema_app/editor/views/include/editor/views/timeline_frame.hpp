#pragma once
// The zoom that fits a composition into the timeline's track area, and the x of a time in
// the panel's pixels.

#include "document/history/document_session.hpp"

namespace editor::views {

// The scale that shows `duration` (at least half a second) and a fiftieth more across
// `width` (at least 100 px), held to the timeline's limits.
double fitted_zoom(float width, double duration);

// The panel's x of a composition time in the document's timeline view.
float track_x(const document::DocumentSession& session, double time);

}  // namespace editor::views
