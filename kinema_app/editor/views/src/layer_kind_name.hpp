#pragma once
// The name a layer's kind goes by: shown for a layer without a name of its own.

#include "model/content.hpp"
#include "model/ui_rows.hpp"

namespace editor::views {

// "Solid colour", "Picture", "Video", "Sound", "Composition", "Shape", "Text", "Helper",
// "Adjustment layer", "Camera" or "Light".
model::UiRow layer_kind_name(model::ContentKind kind);

}  // namespace editor::views
