#pragma once
// The bar under the viewer: the playback buttons, the loop switch, the playhead time over the
// composition's duration, and the viewer tools.

#include <functional>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/element.hpp"

namespace editor::views {

// Builds the viewer bar's tools from the editor; the bar calls it again, with the editor as it
// is then, for the tools its row hides in the more panel.
using ViewerTools =
    std::function<std::vector<gui::AnyElement>(const Editor&, const controller::WeakEditor&, gui::App&)>;

// The bar in the app's current theme; its buttons send their actions into the window.
gui::AnyElement transport_bar(const Editor& editor, const controller::WeakEditor& weak, const ViewerTools& tools,
                              gui::App& app);

}  // namespace editor::views
