#pragma once
// The rows of the start screen's rail: a page's row (an icon, the page's name and, for some
// pages, a count) and the Settings row.

#include <cstddef>
#include <optional>
#include <string>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home {

// The row "nav-{label}" that shows `page` when chosen; `selected` highlights it (the page
// on show while nothing is searched). `icon` is an asset name ("icons/house.svg").
gui::Div nav_item(view::StartPage page, std::string icon, std::string label, std::optional<std::size_t> count,
                  bool selected, gui::Window& window, gui::Context<view::StartScreen>& cx);

// The row "nav-settings", which opens the settings.
gui::Div settings_item(gui::Window& window, gui::App& app);

}  // namespace shell::home
