#pragma once
// The body of the start screen while its search field holds a query: the hits among the
// tasks, the sizes and templates, and the recent files, grouped by kind.

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/start_frame.hpp"

namespace shell::home::view {

gui::AnyElement search_results(const StartFrame& frame, gui::Window& window, gui::App& app);

}  // namespace shell::home::view
