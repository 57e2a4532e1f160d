#pragma once
// The bar above the viewer: the tools as a segmented control and, at its right end, what the
// current tool does.

#include <optional>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "ui/components/segmented.hpp"

namespace editor::views {

// The segments of `tools` with their icons, tips and labels.
std::vector<ui::components::segmented::Segment> tool_segments(const std::vector<Tool>& tools);

// Whether the segments show their labels: only in basic mode, and only once the row's `room`
// is known to hold every `labelled` segment with 24 px to spare.
bool tool_labels_fit(const std::vector<ui::components::segmented::Segment>& labelled, bool advanced,
                     std::optional<float> room, gui::Window& window);

// The tool row of `editor`; its segments choose the tool through `handle`.
gui::AnyElement tool_row(const Editor& editor, controller::WeakEditor handle, gui::Window& window, gui::App& app);

}  // namespace editor::views
