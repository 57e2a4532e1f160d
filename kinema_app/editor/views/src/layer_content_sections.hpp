#pragma once
// The layer inspector's sections after "Properties": the settings of the layer's content,
// the layers it relates to, and how it plays its time. Each is built anew every frame from
// the frame's layer; its controls carry the frame's `LayerControl` to their commands.

#include <optional>

#include "gui/element/element.hpp"
#include "layer_inspector_frame.hpp"

namespace editor::views {

// "solid", "sound", "camera" or "light" by the layer's content, the shape contents
// inspector for a shape layer, none for the other kinds.
std::optional<gui::AnyElement> layer_content_section(const LayerInspectorFrame& frame);

// "relations": the menus of the layer it follows, its stencil, its blend mode and its colour label.
gui::AnyElement layer_relations_section(const LayerInspectorFrame& frame);

// "time": speed, direction, free time and the frame hold of video, sound and composition
// layers, then the two trim buttons of every layer.
gui::AnyElement layer_time_section(const LayerInspectorFrame& frame);

// The content sections of cameras and lights, for a layer of that content.
gui::AnyElement camera_section(const LayerInspectorFrame& frame, const model::Camera& camera);
gui::AnyElement light_section(const LayerInspectorFrame& frame, const model::Light& light);

}  // namespace editor::views
