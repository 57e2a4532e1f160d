#pragma once
// Copy and Paste through the editor's own clipboard.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Copies the current document's selected keys, or without any its selected layers of the
// composition in view with what they draw from. Changes no document and says nothing;
// the clipboard keeps what it held when nothing could be copied.
void copy_to_clipboard(Editor& editor, EditorHost& host);

// Pastes the clipboard into the current document as one step: keys onto every selected
// layer, the earliest landing on the playhead ("Select a layer first." without one), or
// layers on top of the composition in view under new ids, selected. Layers from another
// document bring copies of their compositions and files. An empty clipboard does nothing.
void paste_from_clipboard(Editor& editor, EditorHost& host);

}  // namespace editor::commands
