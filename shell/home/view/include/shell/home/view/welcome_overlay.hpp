#pragma once
// The welcome sheet over the start screen on a first start, and what its end does.

#include <optional>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/start_frame.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home::view {

// The sheet while the user was not welcomed yet and the content offers the welcome; else none.
// The screen keeps the sheet's focus handle while it shows: its first frame gives the
// keyboard to the selected card.
std::optional<gui::AnyElement> welcome_overlay(StartScreen& screen, const StartFrame& frame, gui::Window& window,
                                               gui::Context<StartScreen>& cx);

}  // namespace shell::home::view

namespace shell::home {

// Keeps the card chosen on the sheet (true for "pro") until the sheet ends.
void set_welcome_choice(view::StartScreen& screen, bool advanced, gui::Context<view::StartScreen>& cx);

// Ends the welcome: the user is welcomed from now on, and Start (`started`) also stores the
// chosen mode. Start as a beginner returns to an empty Home and runs the tour of the start
// screen; Skip, or Start in advanced mode, only focuses the screen. The screen's keys act
// again at once.
void finish_welcome(view::StartScreen& screen, bool started, gui::Window& window, gui::Context<view::StartScreen>& cx);

}  // namespace shell::home
