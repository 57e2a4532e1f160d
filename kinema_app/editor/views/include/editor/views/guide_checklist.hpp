#pragma once
// The checklist of the guided task that runs, shown over the viewer: its steps with their
// done state, and a close button that ends the task.

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace editor::views {

// The checklist "guide" at 12 px from the viewer's top left corner; nothing while no task runs.
gui::AnyElement guide_checklist(gui::App& app);

}  // namespace editor::views
