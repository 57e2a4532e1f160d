#pragma once
// The boxes of the layers drawn in the frame the viewer shows last.

#include <cstdint>

#include "document/gestures/affine2.hpp"
#include "document/layer_property_edits.hpp"
#include "editor/editor.hpp"

namespace editor::commands {

// Whether the outline's content box is finite and has a width (a flat line counts) and its
// placement is finite.
bool usable_outline(const render::LayerOutline& outline);

// The layer's first drawn entry whose content box is finite and has a width (a flat line
// counts) and whose placement is finite; null when it has none or the boxes were drawn for
// another view.
const render::LayerOutline* drawn_outline(const Editor& editor, std::uint64_t layer);

// Where the outline's layer lies in the composition: its own units to composition units.
document::Affine2 placement(const render::LayerOutline& outline);

// The content box in the layer's own coordinates: minimum corner, maximum corner.
document::LayerBox content_box(const render::LayerOutline& outline);

// The smallest upright box around the content box placed in the composition.
document::LayerBox comp_box(const render::LayerOutline& outline);

}  // namespace editor::commands
