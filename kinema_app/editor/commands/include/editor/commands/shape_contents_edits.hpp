#pragma once
// The shape contents panel of the layer inspector: its "Add" menu, the paint and line-end
// menus of fill and stroke rows, and the "Dashes" slider of stroke rows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "document/paint_convert.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/shape.hpp"

namespace editor::commands {

// The entries of the "Add" menu, in menu order.
enum class NewShapeItem : std::uint8_t {
    DrawOn = 0,
    Repeat = 1,
    GrowOrShrink = 2,
    Wobble = 3,
    RoundCorners = 4,
    Outline = 5,
    Fill = 6,
};

// Appends a new item of `kind` to shape layer `layer`: into the
// group that is its first item when there is one, else to its top-level items. A made step
// unfolds the layer in the timeline and tells the guided tour "modifier".
void add_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer, NewShapeItem kind);

// `path` addresses a fill or a stroke of the layer, as in the item row buttons.

// Gives the item a paint of `paint` or, on a stroke, the line ends `cap`.
void choose_shape_paint(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path,
                        std::optional<document::PaintKind> paint, std::optional<model::LineCap> cap);

// A gesture: dashes and gaps of `value` (clamped to 0 .. 10000) on a stroke, a solid line
// below 0.5. Refusals are shown as toasts only.
void scrub_stroke_dashes(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path,
                         double value);

}  // namespace editor::commands
