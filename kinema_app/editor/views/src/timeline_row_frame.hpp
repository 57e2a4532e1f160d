#pragma once
// What every row of the timeline's label column reads, taken once per frame, the two
// kinds of row built from it and the boxes they are built of.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/property_rows.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/controller/editor_tips.hpp"
#include "editor/editor.hpp"
#include "gui/element/div.hpp"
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
    std::vector<std::uint64_t> selected;  // the selection's layer ids, sorted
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

// A box across the label column at `top`, `height` high, bordered right and below, that
// lays its children out in a row, centred across it.
gui::Div row_box(float top, float height, const ui::Palette& palette);

// A rounded `size` px square control of a row, its content centred, lit under the pointer
// and explained by `tip`.
gui::Div row_control(std::string id, float size, const ui::Palette& palette, controller::TipBuilder tip);

// `control` in a box that keeps its left presses from the row behind it.
gui::AnyElement keeps_press(gui::AnyElement control);

}  // namespace editor::views
