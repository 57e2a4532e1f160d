#pragma once
// The controls under a fill or stroke row of the shape section: the paint menu, on a stroke
// also the line end menu and the "Dashes" slider.

#include <cstddef>
#include <string>
#include <vector>

#include "editor/commands/layer_control.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui/element/element.hpp"
#include "model/shape.hpp"

namespace editor::views {

// The left padding a row gains per nesting level.
inline constexpr float kShapeIndent = 14;

// The controls of `item`, found at `path` (written as `key`) at nesting level `depth`;
// nothing for an item that is neither a fill nor a stroke.
gui::AnyElement shape_item_controls(const model::ShapeItem& item, const commands::LayerControl& control,
                                    const std::vector<std::size_t>& path, const std::string& key, std::size_t depth,
                                    const controller::WeakEditor& weak);

}  // namespace editor::views
