#pragma once
// The recent files of the Home page: the statuses of their files, kept fresh, their
// thumbnails, loaded in the background, and the section that shows them as tiles.

#include <filesystem>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/start_frame.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home::view {

// The recent files a frame shows, as paths and as their keys, in the same order.
struct ShownRecent {
    std::vector<std::filesystem::path> paths;
    std::vector<PathKey> keys;
};

// The first step of a frame: forgets what belongs to paths no longer in `recent`, asks for
// every status again once 2 s have passed since the last time, and gives `recent` less the
// paths whose files are missing.
ShownRecent shown_recent_files(StartScreen& screen, const std::vector<std::filesystem::path>& recent,
                               StartScreen::Clock::time_point now, gui::Context<StartScreen>& cx);

gui::AnyElement recent_section(StartScreen& screen, const StartFrame& frame, gui::Window& window,
                               gui::Context<StartScreen>& cx);

}  // namespace shell::home::view
