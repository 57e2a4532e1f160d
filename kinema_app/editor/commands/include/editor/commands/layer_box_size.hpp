#pragma once
// The size a layer takes on the canvas, for edits that need it (new masks, effect
// defaults, box edits).

#include <cstdint>
#include <utility>

#include "document/layer_property_edits.hpp"
#include "editor/editor.hpp"

namespace editor::commands {

// Width and height of the composition in view; else 1920 by 1080.
std::pair<double, double> comp_frame_size(const Editor& editor);

// The composition frame as a box, (0, 0) to comp_frame_size: the box of a layer not drawn.
document::LayerBox comp_frame_box(const Editor& editor);

// Width and height of the layer's drawn box (drawn_outline); else comp_frame_size.
std::pair<double, double> layer_box_size(const Editor& editor, std::uint64_t layer);

// The same box in the layer's own units, where its content lies; else (0, 0) to
// comp_frame_size.
document::LayerBox layer_box(const Editor& editor, std::uint64_t layer);

}  // namespace editor::commands
