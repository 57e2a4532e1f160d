#include "shell/home/view/samples_page.hpp"

namespace shell::home::view {

gui::AnyElement samples_body(StartScreen&, const StartFrame&, gui::Window&, gui::Context<StartScreen>&) {
    return gui::div();
}

}  // namespace shell::home::view
