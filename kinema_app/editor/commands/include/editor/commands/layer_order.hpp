#pragma once
// Moving the selected layers of the composition in view toward the front or the back.

#include <cstdint>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

enum class ReorderMode : std::uint8_t { ToFront = 0, Forward = 1, Backward = 2, ToBack = 3 };

// Selected layers keep their order among themselves; locked ones move too.
void reorder_layers(Editor& editor, EditorHost& host, ReorderMode mode);

}  // namespace editor::commands
