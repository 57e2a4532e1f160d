#pragma once
// The action of a start-screen card or guide that runs an editor step.

#include <functional>
#include <memory>
#include <utility>

#include "editor/controller/editor_window_route.hpp"
#include "shell/start_item.hpp"

namespace editor::controller {

// An action that runs `step` on the editor of the main window once the current update is
// over; nothing when either is gone by then.
inline shell::StartAction editor_action(EditorStep step) {
    return std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(
        [step = std::move(step)](gui::Window&, gui::App& app) { run_in_editor_window(app, step); });
}

}  // namespace editor::controller
