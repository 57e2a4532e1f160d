#pragma once
// One row of the start screen's page rail: an icon, the page's name and, for some pages, a
// count.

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

}  // namespace shell::home
