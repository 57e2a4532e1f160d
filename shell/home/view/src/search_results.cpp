#include "shell/home/view/search_results.hpp"

namespace shell::home::view {

gui::AnyElement search_results(const StartFrame&, gui::Window&, gui::App&) { return gui::div(); }

}  // namespace shell::home::view
