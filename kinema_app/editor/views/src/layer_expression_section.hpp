#pragma once
// The layer inspector's "Expression" section: the script that sets one transform property
// of the layer every frame.

#include "gui/element/element.hpp"
#include "layer_inspector_frame.hpp"

namespace editor::views {

// The channel choice, the text input of the channel's expression (kept in the editor while
// it shows this property of this layer, and filled again when the expression changed under
// it), the channel's last evaluation problem, its on switch and the examples.
gui::AnyElement layer_expression_section(const LayerInspectorFrame& frame);

}  // namespace editor::views
