#pragma once
// The welcome sheet over the start screen on a first start, and what its end does.

#include <optional>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/start_frame.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home::view {

// The sheet while the user was not welcomed yet and the content offers the welcome; else none.
std::optional<gui::AnyElement> welcome_overlay(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                                               gui::Context<StartScreen>& cx);

}  // namespace shell::home::view
