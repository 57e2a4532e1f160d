#pragma once
// A marker and the work area's ends, placed at the playhead.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// A marker at the playhead on the first selected layer, or on the composition in view
// when no layer is selected.
void add_marker(Editor& editor, EditorHost& host);
// The work area starts at the playhead; it is dropped when it would end there or before.
void set_work_area_start(Editor& editor, EditorHost& host);
// The work area ends one playhead step after the playhead; dropped when that is not after
// its start.
void set_work_area_end(Editor& editor, EditorHost& host);

}  // namespace editor::commands
