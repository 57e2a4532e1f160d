#pragma once
// What every row of the timeline's label column reads, taken once per frame, and the two
// kinds of row built from it.

#include <cstdint>
#include <optional>
#include <vector>

#include "document/property_rows.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/layer.hpp"
#include "ui/palette.hpp"

namespace editor::views {

struct RowFrame {
    const Editor& editor;
    const controller::WeakEditor& weak;
    const ui::Palette& palette;
    commands::LayerControl control;  // the composition in view; `layer` is set per row
    std::vector<std::uint64_t> selected;  // the selection's layer ids
    bool advanced = false;
    double playhead = 0;  // composition time
};

// The row of `layer` with its window `top`.
gui::AnyElement layer_row(const RowFrame& frame, const model::Layer& layer, bool unfolded, float top,
                          gui::Window& window);

// The row of `layer`'s property `row` with its window `top`; `stored` is the property as the
// layer holds it, none when it does not read.
gui::AnyElement property_row(const RowFrame& frame, const model::Layer& layer, const document::PropertyRow& row,
                             const std::optional<document::StoredProperty>& stored, float top);

// `control` in a box that keeps its left presses from the row behind it.
gui::AnyElement keeps_press(gui::AnyElement control);

}  // namespace editor::views
