#pragma once
// The application's handlers of the shell's actions that work in every window: Quit, Hide,
// HideOthers, ShowAll and CheckForUpdates. They run after the window's own handlers (the
// bubble phase), and stay while the returned subscriptions live.
//
// - Quit: once the current dispatch has finished, `request_quit` on the installed host.
// - Hide: minimises every window (the desktop has no hiding of a whole application).
// - HideOthers, ShowAll: take the action and do nothing; other applications are the
//   desktop's business here.
// - CheckForUpdates: once the current dispatch has finished, the check on request.

#include <vector>

#include "gui/app/app.hpp"

namespace shell {

[[nodiscard]] std::vector<gui::Subscription> handle_app_actions(gui::App& app);

}  // namespace shell
