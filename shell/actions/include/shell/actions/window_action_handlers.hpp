#pragma once
// Handlers of the shell's actions that a window's title bar registers on its element, so
// that they take the action while the title bar lies on the focus path:
//
//     div().on_action<shell::Minimize>(&shell::minimize_window)

#include "gui/app/app.hpp"
#include "shell/actions/shell_actions.hpp"

namespace gui {
class Window;
}

namespace shell {

void minimize_window(const Minimize&, gui::Window& window, gui::App& app);
// Maximises the window, or restores it when it is maximised.
void zoom_window(const ZoomWindow&, gui::Window& window, gui::App& app);
// Opens a new mail to the support address in the desktop's mail program.
void contact_support(const ContactSupport&, gui::Window& window, gui::App& app);

}  // namespace shell
