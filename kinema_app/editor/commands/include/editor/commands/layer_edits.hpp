#pragma once
// Edits of the selected layers of the composition in view: deleting, duplicating,
// splitting, sliding in time and nesting into a new composition.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Removes the selected layers, and what pointed at them (parents, mattes, the active
// camera); refuses as a whole when one of them is locked.
void delete_selection(Editor& editor, EditorHost& host);

// An unlocked copy of each selected layer directly in front of it; the copies end selected.
void duplicate_layers(Editor& editor, EditorHost& host);

// Cuts each selected unlocked layer at the playhead into two layers; the second parts end
// selected. Layers the playhead does not fall strictly inside are left alone.
void split_layers(Editor& editor, EditorHost& host);

// Slides the selected layers in time so that they start at the playhead (`move_in_here`)
// or show their last frame at it (`move_out_here`).
void move_in_here(Editor& editor, EditorHost& host);
void move_out_here(Editor& editor, EditorHost& host);

// Moves the selected layers into a new composition "Group of {n}" shown by one new layer
// in their place, which ends selected.
void precompose_selection(Editor& editor, EditorHost& host);

}  // namespace editor::commands
