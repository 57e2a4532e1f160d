/*
 * Forwards each title-bar action to its window or, for support mail, to `open_url` on the app;
 * nothing is deferred, so the request goes out within the dispatch.
 */
#include "shell/actions/window_action_handlers.hpp"

#include "gui/window/window.hpp"
#include "shell/actions/url_opener.hpp"

namespace shell {

void minimize_window(const Minimize&, gui::Window& window, gui::App&) { window.minimize(); }

void zoom_window(const ZoomWindow&, gui::Window& window, gui::App&) { window.zoom(); }

void contact_support(const ContactSupport&, gui::Window&, gui::App& app) { open_url(app, support_mail_link()); }

}  // namespace shell
