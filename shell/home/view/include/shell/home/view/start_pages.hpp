#pragma once
// The start screen's sidebar, its headers and the bodies of the Home (tasks and the New
// row), Templates and Learn pages.

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/start_frame.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home::view {

gui::AnyElement start_sidebar(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                              gui::Context<StartScreen>& cx);
// The Home header while on Home or searching, else the page's own header.
gui::AnyElement start_header(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                             gui::Context<StartScreen>& cx);
// The tasks and the New row of the Home page.
gui::AnyElement home_start_sections(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                                    gui::Context<StartScreen>& cx);
gui::AnyElement templates_body(const StartFrame& frame, gui::Window& window, gui::App& app);
gui::AnyElement learn_body(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                           gui::Context<StartScreen>& cx);

}  // namespace shell::home::view
