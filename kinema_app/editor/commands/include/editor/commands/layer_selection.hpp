#pragma once
// Commands that change only what is selected, the playhead or the value graph's
// property, and the click listeners of the timeline rows and the shape contents rows.
// None makes a history step.

#include <cstdint>
#include <optional>
#include <string_view>

#include "document/history/selection.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/input/events.hpp"

namespace editor::commands {

// Every layer of the composition in view, back to front; nothing without one.
void select_all(Editor& editor, EditorHost& host);
void deselect_all(Editor& editor, EditorHost& host);

// The playhead to the primary selected layer's in point, or to its last frame.
void go_layer_in(Editor& editor, EditorHost& host);
void go_layer_out(Editor& editor, EditorHost& host);

// A double click starts renaming the layer; a click with Control or Fn held adds the
// layer to the selected ones or takes it out; any other click selects it alone.
void click_layer_row(Editor& editor, EditorHost& host, std::uint64_t layer, const gui::MouseDownEvent& click);

// The property becomes the value graph's; its layer is selected alone unless selected.
void click_property_row(Editor& editor, EditorHost& host, std::uint64_t layer, std::string_view path);

// The selected shape item becomes `item`, or none.
void pick_shape_item(Editor& editor, EditorHost& host, std::optional<document::ShapeItemRef> item);

}  // namespace editor::commands
