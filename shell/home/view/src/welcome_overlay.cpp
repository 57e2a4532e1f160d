#include "shell/home/view/welcome_overlay.hpp"

namespace shell::home::view {

std::optional<gui::AnyElement> welcome_overlay(const StartScreen&, const StartFrame&, gui::Window&,
                                               gui::Context<StartScreen>&) {
    return std::nullopt;
}

}  // namespace shell::home::view
