#pragma once
// The editor's key bindings, each within one of two key contexts: the editor's outer element
// (`kinema::kEditorKeyContext`: its bindings work wherever the focus lies inside the editor)
// and the timeline area inside it (`editor::views::kAreaKeyContext`), whose bindings win
// there ("cmd-alt-t" adds a text layer in the editor and remaps time in the timeline area).
// "cmd" is Ctrl here.

#include <string_view>
#include <vector>

#include "gui/input/keymap.hpp"

namespace startup {

// Delete and AddMarker within the timeline area only, where the keys do not type text.
gui::KeyBinding bind_delete_in_area(std::string_view keys);
gui::KeyBinding bind_add_marker_in_area(std::string_view keys);

// The 86 bindings of the editor, then the start screen's three, in the order they are to be added to the keymap.
std::vector<gui::KeyBinding> bind_keys();

}  // namespace startup
