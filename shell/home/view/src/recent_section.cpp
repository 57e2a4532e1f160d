#include "shell/home/view/recent_section.hpp"

namespace shell::home::view {

std::vector<std::filesystem::path> shown_recent_files(StartScreen&, const std::vector<std::filesystem::path>& recent,
                                                      StartScreen::Clock::time_point, gui::Context<StartScreen>&) {
    return recent;
}

gui::AnyElement recent_section(StartScreen&, const StartFrame&, gui::Window&, gui::Context<StartScreen>&) {
    return gui::div();
}

}  // namespace shell::home::view
