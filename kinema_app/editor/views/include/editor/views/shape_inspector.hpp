#pragma once
// The shape section of a shape layer's inspector: the layer's items as an indented tree, each
// row with its card menu (a secondary press), Edit points on paths, Duplicate and Delete, the
// paint, line end and dash controls under fills and strokes, and the "Add" menu last.

#include <cstdint>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/shape.hpp"

namespace editor::views {

// The section for `items`, those of shape layer `layer_id` of the current document's
// composition in view. Every control runs its edit inside an update of `weak`'s editor.
gui::AnyElement render_shape_inspector(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                       std::uint64_t layer_id, const std::vector<model::ShapeItem>& items,
                                       gui::App& app);

}  // namespace editor::views
