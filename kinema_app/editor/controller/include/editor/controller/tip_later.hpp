#pragma once
// One tip of the guided tour, shown a moment after a step changed the editor, so that it
// points at the editor as redrawn. Main thread only.

#include <chrono>

#include "gui/app/app.hpp"
#include "gui/app/entity.hpp"
#include "ui/components/tour.hpp"

namespace editor::controller {

// After `delay`, starts `tour` in `window` with `tip` as its only step, taking the
// keyboard focus. Nothing when the window or the tour is gone by then.
void show_tip_later(gui::App& app, gui::WindowHandle window, gui::WeakEntity<ui::components::tour::Tour> tour,
                    ui::components::tour::TourStep tip, std::chrono::milliseconds delay);

}  // namespace editor::controller
