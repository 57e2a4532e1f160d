#include "shell/home/view/start_pages.hpp"

namespace shell::home::view {

gui::AnyElement start_sidebar(const StartScreen&, const StartFrame&, gui::Window&, gui::Context<StartScreen>&) {
    return gui::div();
}

gui::AnyElement start_header(const StartScreen&, const StartFrame&, gui::Window&, gui::Context<StartScreen>&) {
    return gui::div();
}

gui::AnyElement home_start_sections(const StartScreen&, const StartFrame&, gui::Window&, gui::Context<StartScreen>&) {
    return gui::div();
}

gui::AnyElement templates_body(const StartFrame&, gui::Window&, gui::App&) { return gui::div(); }

gui::AnyElement learn_body(const StartScreen&, const StartFrame&, gui::Window&, gui::Context<StartScreen>&) {
    return gui::div();
}

}  // namespace shell::home::view
