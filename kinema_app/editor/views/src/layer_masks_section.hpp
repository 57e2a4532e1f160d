#pragma once
// The layer inspector's "Masks": a card per mask of the shown layer with its mode, inversion,
// soft edge and grow, and the buttons that edit its points or delete it; then "New mask".

#include "gui/element/element.hpp"
#include "layer_inspector_frame.hpp"

namespace editor::views {

// A right press on a card opens the editor's card menu for that mask at the pointer.
gui::AnyElement layer_masks_section(const LayerInspectorFrame& frame);

}  // namespace editor::views
