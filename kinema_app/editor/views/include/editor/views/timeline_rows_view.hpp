#pragma once
// The timeline's label column over the left of the panel: the layer count, then per row a
// layer's fold button, label colour, name and switches, or a property's key button, name
// and value at the playhead.

#include <vector>

#include "editor/commands/timeline_rows.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/project.hpp"

namespace editor::views {

// `rows` are the composition's timeline rows, `scroll` the rows' vertical scroll; rows
// wholly outside the panel below the header are left out, except the row of the layer under
// rename. The switches past the lock one and the parent whip show in advanced mode only.
gui::AnyElement render_timeline(const Editor& editor, const controller::WeakEditor& weak,
                                const std::vector<commands::TimelineRow>& rows, const model::Composition& comp,
                                float scroll, bool advanced, gui::Window& window, gui::App& app);

}  // namespace editor::views
