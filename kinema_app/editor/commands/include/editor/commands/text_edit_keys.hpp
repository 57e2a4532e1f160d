#pragma once
// The editing keys of a text edit on the canvas: caret moves, select all, line breaks,
// deleting and closing the edit. Typed characters come through the text input instead.

#include <string_view>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/input/events.hpp"

namespace editor::commands {

// Handles `key` (a key name such as "left" or "backspace") with `modifiers` while a text
// edit is open on a layer that shows text; Escape and Cmd+Enter close any open edit. False
// when the key is not handled and travels on.
bool text_edit_key(Editor& editor, EditorHost& host, std::string_view key, const gui::Modifiers& modifiers);

// The viewer's key-down listener; true when the key was handled and goes no further.
bool text_edit_key_down(Editor& editor, EditorHost& host, const gui::KeyDownEvent& event);

}  // namespace editor::commands
