#pragma once
// Ready-made animations on the selected layers.

#include <cstdint>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Writes the animation preset of that number (0 to 19) into every selected layer from the
// playhead on, for the editor's preset length and movement, as one undo step named after
// the preset. The first missing, locked or refusing layer refuses the whole edit.
void apply_preset_to_selection(Editor& editor, EditorHost& host, std::uint8_t preset);

}  // namespace editor::commands
