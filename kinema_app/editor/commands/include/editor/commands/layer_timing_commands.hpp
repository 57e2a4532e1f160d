#pragma once
// When and how the selected layers play their source: trims at the playhead, playing
// backwards, holding a frame, source-time remapping, and cutting the composition in view
// down to its work area.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The selected layers start at the playhead (at least one frame before their out point).
void trim_in(Editor& editor, EditorHost& host);
// The selected layers end one playhead step after the playhead (at least one frame after
// their in point).
void trim_out(Editor& editor, EditorHost& host);
// Flips the selected layers' playing direction.
void time_reverse(Editor& editor, EditorHost& host);
// The first selected movie or nested-composition layer holds the source frame it shows at
// the playhead.
void freeze_frame(Editor& editor, EditorHost& host);
// Switches the first selected layer's source-time remap on (a two-key track) or off.
void toggle_time_remap(Editor& editor, EditorHost& host);
// Moves everything in the composition in view back by the work area's start, cuts its
// duration to the work area and drops the work area.
void trim_to_work_area(Editor& editor, EditorHost& host);
// Shows the layer inspector with its advanced controls; changes no document.
void show_stretch_controls(Editor& editor, EditorHost& host);

}  // namespace editor::commands
