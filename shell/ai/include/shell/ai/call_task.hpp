#pragma once
// One assistant call from the queue to its answer: the tool's row, the busy test for
// changes, the tool itself, the user's approval when the change asks for it, the action,
// one log line and one answer. Then the session starts its next call.

#include "gui/app/app.hpp"
#include "shell/ai/session.hpp"

namespace shell::ai {

void call_task(PendingCall call, gui::WeakEntity<Session> session, gui::App& app);

// Nothing when the app may take a change now, else the busy answer.
std::optional<bridge::ToolError> check_app_free(const ToolHost& host, gui::App& app);

}  // namespace shell::ai
