#pragma once
// The sections of the layer inspector that this library draws for every layer: its template
// field, its transform and the align buttons.

#include <optional>

#include "gui/element/element.hpp"
#include "layer_inspector_frame.hpp"

namespace editor::views {

// "Template" ("field"): the layer's template field form; none for a layer that is no field.
std::optional<gui::AnyElement> layer_template_section(const LayerInspectorFrame& frame);

// "Properties" ("props"): a block per transform property the layer's kind and the mode show.
gui::AnyElement layer_properties_section(const LayerInspectorFrame& frame);

// "Align" ("align"): the six buttons "align-0" to "align-5" that line up the selected layers.
gui::AnyElement layer_align_section(const LayerInspectorFrame& frame);

}  // namespace editor::views
