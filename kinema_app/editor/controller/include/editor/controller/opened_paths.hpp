#pragma once
// The files the system asks the application to open (at launch, from a later start, from
// a drop on the application), fed to the editor of the main window one batch at a time.
// Main thread only.

#include <string>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "gui/app/executor.hpp"

namespace editor::controller {

// Each message: the paths of one request, in the order the system gave them.
using OpenedPaths = gui::Channel<std::vector<std::string>>;

// Opens each batch that arrives in the editor, path by path in order, while the main
// window is open. A batch that arrives when the window or the editor is gone is dropped.
void pump_opened_paths(OpenedPaths::Receiver batches, WeakEditor editor, gui::WindowHandle main_window);

}  // namespace editor::controller
