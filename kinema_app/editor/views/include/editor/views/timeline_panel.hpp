#pragma once
// The timeline area of the editor window for the composition in view: the ruler, the
// tracks of the rows (or the value graph in graph mode), the playhead and the label column.

#include <vector>

#include "document/history/document_session.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "editor/views/timeline_paint.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/geometry.hpp"
#include "gui/window/window.hpp"
#include "model/project.hpp"

namespace editor::views {

// What the panel paints of `rows` for a track area of `size`: the ruler, the rows' tracks,
// the value graph in graph mode, the playhead over them and a hint while there are no rows.
TimelinePaint paint_timeline(const Editor& editor, const document::DocumentSession& session,
                             const model::Composition& comp, const std::vector<commands::TimelineRow>& rows,
                             gui::Size size, gui::Window& window, gui::App& app);

// An empty element without a document or when the composition in view is gone. The zoom is
// fitted to the composition on first use, and the track width kept in the document's
// timeline view, for the zoom buttons.
gui::AnyElement render_timeline_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                      gui::App& app);

}  // namespace editor::views
