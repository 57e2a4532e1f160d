#pragma once
// The item row buttons of the shape contents inspector.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "document/history/selection.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// `path` addresses an item of shape layer `layer`: its first
// index counts in the layer's items, every further one in the items of the group the
// previous one named.

// Puts a copy of the item at its own index, so that the copy comes first.
void duplicate_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer,
                          std::span<const std::size_t> path);

// Removes the item from its list; a group keeps its place when its last item goes.
void delete_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path);

// "Edit points" on a path item: it becomes the item whose points are edited, or stops being
// it when `edited` named it; only while the layer's composition is in view.
void toggle_point_editing(Editor& editor, EditorHost& host, const LayerControl& layer,
                          std::span<const std::size_t> path, const std::optional<document::ShapeItemRef>& edited);
// The same, deciding by the item whose points are edited now.
void toggle_point_editing(Editor& editor, EditorHost& host, const LayerControl& layer,
                          std::span<const std::size_t> path);

}  // namespace editor::commands
