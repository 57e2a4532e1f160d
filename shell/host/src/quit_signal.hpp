#pragma once
// SIGTERM, the session ending, as a quit through the guard on the UI thread.

#include <string>

#include "gui/app/app.hpp"
#include "platform/expected.hpp"

namespace shell {

// From now on SIGTERM runs the guard on `app`'s UI thread and quits when it agrees. The
// handler only writes a byte to a pipe; a watcher thread posts the guard to the app. A
// later call moves the routing to its app. Once the app quits or goes, SIGTERM ends the
// process again, as it does in a child forked without exec. Fails with the system's reason
// when the pipe, the thread or the handler cannot be set up.
[[nodiscard]] tl::expected<void, std::string> route_sigterm(gui::App& app);

}  // namespace shell
