#pragma once
// Where a window point falls on the timeline area, the times its x stands for and the
// keyframe mark a press hits. Positions are pixels from the area's origin.

#include <cstdint>
#include <optional>

#include "document/history/document_session.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/editor.hpp"
#include "gui/geometry.hpp"

namespace editor::commands {

// How far from a keyframe mark a press still hits it, pixels.
inline constexpr double kKeyHitDistance = 7.0;

// The window point relative to the timeline area; the window's origin before its layout.
gui::Point timeline_local(const Editor& editor, gui::Point window);

// The width of the tracks, right of the label column, and the height of the whole area, as
// the canvas last lay; 800 x 300 before it was laid out.
gui::Size timeline_track_area(const Editor& editor);

// The timeline's scale held to 2..4000 pixels a second; NaN gives 2.
double timeline_zoom_limited(double zoom);

// The composition time at x, and the x of a composition time.
double timeline_time_at(const document::DocumentSession& session, double x);
double timeline_x_of(const document::DocumentSession& session, double time);

// The time rounded to the nearest frame of the composition in view, halves away from 0.
double nearest_frame_time(const Editor& editor, double time);

// The time (layer time) of the first key of a property row whose mark lies at most
// kKeyHitDistance from x; none for a layer row or when no mark is that near.
std::optional<double> key_hit(const Editor& editor, const TimelineRow& row, double x);

}  // namespace editor::commands
