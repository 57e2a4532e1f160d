/*
 * Answers without asking the user: a quit request runs the function given at construction, and a
 * continuation runs at once, before `confirm_unsaved_then` returns.
 */
#include "shell/default_host.hpp"

#include <utility>

namespace shell {

DefaultHost::DefaultHost(std::function<void(gui::App&)> quit_now) : quit_now_(std::move(quit_now)) {}

void DefaultHost::request_quit(gui::App& app) { quit_now_(app); }

void DefaultHost::confirm_unsaved_then(gui::WindowHandle window,
                                       std::function<void(gui::WindowHandle, gui::App&)> continuation, gui::App& app) {
    continuation(window, app);
}

}  // namespace shell
