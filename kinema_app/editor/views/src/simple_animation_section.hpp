#pragma once
// The layer inspector's "Animation" section of the simple mode: ready-made entrance and exit
// animations, with the length and movement they are applied with.

#include "gui/element/element.hpp"
#include "layer_inspector_frame.hpp"

namespace editor::views {

// The entrance and exit chips, each applying its animation to the selected layers at the
// playhead, and the editor's length and movement for them (no undo step).
gui::AnyElement simple_animation_section(const LayerInspectorFrame& frame);

}  // namespace editor::views
