#pragma once
// What the start screen's root does besides drawing: its keys and actions, the files dropped
// on it and the border while they are dragged over it, and the measuring of its width. While
// the welcome sheet shows, Tab stays among its stops and the other keys and actions do nothing.

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home::view {

// `root` with those listeners, each holding the screen weakly; `drop` colours the border.
gui::Div with_root_listeners(gui::Div root, gui::Hsla drop, gui::Window& window, gui::Context<StartScreen>& cx);

}  // namespace shell::home::view
