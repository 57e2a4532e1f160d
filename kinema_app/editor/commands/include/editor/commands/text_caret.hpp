#pragma once
// Where the caret of a text edit on the canvas lies, in composition units, for the viewer
// to draw it. Character widths count as equal: the editor keeps no layout of the text.

#include <optional>
#include <utility>

#include "editor/editor.hpp"

namespace editor::commands {

// The caret's top and bottom: on its line of the layer's drawn text box, placed by the box's
// transform; without a drawn box, from 0.8 text sizes above the layer's position to 0.2
// below. None without an edit in the view shown or without the layer's text.
std::optional<std::pair<CompPoint, CompPoint>> text_caret_geometry(const Editor& editor);

}  // namespace editor::commands
