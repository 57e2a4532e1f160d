#pragma once
// The editor's key bindings, each within one of two key contexts: the editor's outer element
// (its bindings work wherever the focus lies inside the editor) and the timeline area inside
// it, whose bindings win there ("cmd-alt-t" adds a text layer in the editor and remaps time in
// the timeline area). "cmd" is Ctrl here.

#include <string_view>
#include <vector>

#include "gui/error.hpp"
#include "gui/input/events.hpp"
#include "gui/input/keymap.hpp"
#include "platform/expected.hpp"

namespace startup {

inline constexpr std::string_view kEditorContext = "KinemaEditor";
inline constexpr std::string_view kAreaContext = "KinemaArea";

// The keystrokes of a text of one or more keystrokes separated by white space, in order;
// the first that does not parse is the error.
tl::expected<std::vector<gui::Keystroke>, gui::GuiError> parse_keystrokes(std::string_view text);

// `action` bound to the one keystroke of `keys` within `context`. A text that does not parse
// is an error, and so is one of several keystrokes: the keymap takes single keystrokes.
tl::expected<gui::KeyBinding, gui::GuiError> make_key_binding(std::string_view keys, const gui::Action& action,
                                                              std::string_view context);

// Delete and AddMarker within the timeline area only, where the keys do not type text.
gui::KeyBinding bind_delete_in_area(std::string_view keys);
gui::KeyBinding bind_add_marker_in_area(std::string_view keys);

// The 86 bindings, in the order they are to be added to the keymap.
std::vector<gui::KeyBinding> bind_keys();

}  // namespace startup
