#pragma once
// The viewer bar's tools beside the transport buttons: the pointer readout, the render error
// notice, the zoom mode, the preview quality and the viewer's overlay switches.

#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/element.hpp"

namespace editor::views {

// The tools in their order, in the app's current theme; the quality choice and the grid,
// region and save-frame buttons only in advanced mode.
std::vector<gui::AnyElement> render_viewer_tools(const Editor& editor, const controller::WeakEditor& weak,
                                                 gui::App& app);

}  // namespace editor::views
