#pragma once
// What the AI Connect page of the Settings window does: setting the program up in the
// assistants' configuration files or removing it, their statuses (read at most every three
// seconds while the page shows), the settings other assistants need, copied to the
// clipboard, and withdrawing the permission given for the session. All on the UI thread.

#include <optional>
#include <string>
#include <vector>

#include "bridge/registration.hpp"
#include "gui/app/app.hpp"
#include "shell/ai/session.hpp"

namespace shell::ai {

// The server name and this executable's path as the system reports it; none without the path.
std::optional<bridge::ServerEntry> server_entry();

// Whether setting assistants up is refused because the program runs from a temporary place;
// false without the executable's path.
bool runs_from_temporary_place();

// The assistant's name in the UI language in force.
std::string assistant_name(bridge::AssistantKind kind);

// One row per assistant in kind order, or none without a home folder or executable path;
// inside an update of the session, which it does not notify. The statuses and
// `runs_from_temporary_place` are read again after three seconds, and kept meanwhile in
// the session's cache.
std::vector<AssistantStatusRow> assistant_statuses(Session& session, gui::App& app);

// Sets the program up in the assistant's files (`add`) or removes it from them, and leaves
// the outcome in the page's notice; inside an update of the session.
void run_setup_action(Session& session, gui::Context<Session>& cx, bridge::AssistantKind kind, bool add);

// The settings that other assistants need: the JSON of an MCP client, Claude Code's command
// and Codex's table.
std::string setup_text(const bridge::ServerEntry& entry);

// Puts `setup_text` on the clipboard and says so in the page's notice.
void copy_setup_text(const gui::Entity<Session>& session, gui::App& app);

// Changes ask the user again.
void ask_every_time(const gui::Entity<Session>& session, gui::App& app);

}  // namespace shell::ai
