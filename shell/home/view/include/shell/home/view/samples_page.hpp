#pragma once
// The body of the Samples page: one card per sample project; choosing one opens a copy.

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/start_frame.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home::view {

gui::AnyElement samples_body(StartScreen& screen, const StartFrame& frame, gui::Window& window,
                             gui::Context<StartScreen>& cx);

}  // namespace shell::home::view
