#pragma once
// What moving layers on the canvas needs of each of them.

#include <cstdint>
#include <span>
#include <vector>

#include "document/gestures/drag_records.hpp"
#include "editor/editor.hpp"

namespace editor::commands {

// For each id, in order, the world transform of its parent at the playhead of the current
// document (identity for a layer without a parent, or not in the composition in view);
// empty without a document.
std::vector<document::MovedLayer> collect_moved_layers(const Editor& editor, std::span<const std::uint64_t> layers);

}  // namespace editor::commands
