#pragma once
// The layer inspector's "Follow movement" for video and composition layers: the square to
// follow with its mode, the buttons that start a follow job, and the running job's progress.

#include <optional>

#include "gui/element/element.hpp"
#include "layer_inspector_frame.hpp"

namespace editor::views {

// None for other kinds and in simple mode. While built it gives the editor's follow set-up to
// the shown layer: a set-up marked on that layer in the composition in view stays, any other
// is replaced by the layer's default square.
std::optional<gui::AnyElement> layer_following_section(const LayerInspectorFrame& frame);

}  // namespace editor::views
