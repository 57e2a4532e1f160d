#pragma once
// The timeline area of the editor window for the composition in view: the ruler, the
// tracks of the rows (or the value graph in graph mode), the playhead and the label column.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// An empty element without a document or when the composition in view is gone. The zoom is
// fitted to the composition on first use, and the track width kept in the document's
// timeline view, for the zoom buttons.
gui::AnyElement render_timeline_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                      gui::App& app);

}  // namespace editor::views
