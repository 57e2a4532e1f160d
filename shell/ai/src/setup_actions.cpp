/*
 * Registers this program with the assistants on the computer, reports how each registration stands
 * and builds the text for setting one up by hand. Everything starts from server_entry, which finds
 * the running program's path; without it there are no status rows, no change and no copied text.
 * Statuses are cached in the session for three seconds, and a setup action drops them so that the
 * next read shows its effect. Outcomes reach the user through the session's setup_notice, followed
 * by a notify.
 */
#include "shell/ai/setup_actions.hpp"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "bridge/config_edit.hpp"
#include "platform/json_pretty.hpp"
#include "platform/log.hpp"
#include "platform/temporary_folder.hpp"
#include "platform/utf8.hpp"
#include "shell/ai/ai_text.hpp"
#include "shell/ai/log_target.hpp"
#include "shell/ai/temporary_place.hpp"
#include "shell/app_info.hpp"

namespace shell::ai {
namespace {

using bridge::AssistantKind;

constexpr std::chrono::seconds kStatusLife{3};
constexpr AssistantKind kKinds[] = {AssistantKind::ClaudeDesktop, AssistantKind::Codex};

// Paths are plain bytes on Linux and need not be UTF-8, while the text built from them must be.
std::string path_text(const std::filesystem::path& path) { return platform::utf8_lossy(path.native()); }

// The statuses read within the last three whole seconds, none otherwise or when the clock
// went back.
bool fresh(const StatusCache& cache, gui::App& app) {
    if (!cache.rows) return false;
    const auto age = app.now() - cache.read_at;
    // The sign is tested on the exact age, because -0.5 s would truncate to 0 s and pass for
    // fresh.
    return age >= gui::App::Clock::duration::zero() &&
           std::chrono::duration_cast<std::chrono::seconds>(age) < kStatusLife;
}

// Removing needs just the entry's name, so a registration made from another path is addressed as
// well.
bridge::Registration<std::vector<bridge::FileUpdate>> setup(AssistantKind kind, bool add) {
    const auto folders = bridge::assistant_config_dirs();
    const auto entry = server_entry();
    if (!folders || !entry) return tl::unexpected(bridge::RegistrationError::message({}, "no home folder"));
    return add ? bridge::register_with_assistant(kind, *folders, *entry)
               : bridge::unregister_from_assistant(kind, *folders, entry->name);
}

// The word between single quotes, each single quote in it closing, escaped and reopening.
std::string shell_word(std::string_view text) {
    std::string word = "'";
    // For example it's becomes 'it'\''s', which a POSIX shell reads back as one word.
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

}  // namespace

std::optional<bridge::ServerEntry> server_entry() {
    std::error_code ec;
    std::string command = std::filesystem::read_symlink("/proc/self/exe", ec).native();
    // The error code overloads keep a failed lookup from throwing; it ends as an empty result.
    if (ec || command.empty()) return std::nullopt;
    // After the program was replaced on disk the system names the old file "... (deleted)";
    // the new one lies at the path without it.
    constexpr std::string_view kDeleted = " (deleted)";
    if (command.ends_with(kDeleted)) {
        command.resize(command.size() - kDeleted.size());
        // "/opt/app (deleted)" is cut to "/opt/app", which counts only if a regular file is there
        // now. A program that was removed and not replaced gives no entry.
        if (!std::filesystem::is_regular_file(command, ec)) return std::nullopt;
    }
    return bridge::ServerEntry{server_name(), std::move(command)};
}

// False as well when the program's path is unknown. run_setup_action then goes on to setup, which
// reports the failure.
bool runs_from_temporary_place() {
    const auto entry = server_entry();
    return entry && is_temporary_place(entry->command, platform::temporary_folder());
}

std::string assistant_name(AssistantKind kind) {
    return ai_text(kind == AssistantKind::ClaudeDesktop ? AiConnectText::ClaudeDesktop : AiConnectText::Codex);
}

// The rows follow the order of kKinds. They are returned by value, so a later reset of the cache
// leaves the caller's copy intact.
std::vector<AssistantStatusRow> assistant_statuses(Session& session, gui::App& app) {
    if (fresh(session.status_cache, app)) return *session.status_cache.rows;
    std::vector<AssistantStatusRow> rows;
    const auto folders = bridge::assistant_config_dirs();
    const auto entry = server_entry();
    if (folders && entry) {
        for (const AssistantKind kind : kKinds)
            rows.push_back({kind, bridge::registration_status(kind, *folders, *entry)});
    }
    // Stored even when the folders or the entry are missing: an empty list is a cached answer too,
    // unlike rows that are not set, and spares the lookups for the next three seconds.
    session.status_cache = {app.now(), rows, runs_from_temporary_place()};
    return rows;
}

void run_setup_action(Session& session, gui::Context<Session>& cx, AssistantKind kind, bool add) {
    const std::string name = assistant_name(kind);
    // Only adding is refused, since it would record a path that may soon be gone. Removing records
    // none and is allowed from anywhere.
    if (add && runs_from_temporary_place()) {
        session.setup_notice = ai_text(AiConnectText::TemporaryPlace);
        cx.notify();
        return;
    }
    const auto done = setup(kind, add);
    if (done) {
        session.setup_notice =
            ai_text(add ? AiConnectText::SetUpDone : AiConnectText::RemoveDone, {{"assistant", name}});
    } else {
        platform::log::write(platform::log::Level::Warn, kPageLogTarget,
                             fmt::format("AI Connect setup for {} failed: {}", name, done.error().display()));
        session.setup_notice = ai_text(AiConnectText::ChangeFailed, {{"assistant", name}});
    }
    // Dropped after a failure as well, so the next read asks for the real state instead of
    // trusting the old rows.
    session.status_cache.rows.reset();
    cx.notify();
}

std::string setup_text(const bridge::ServerEntry& entry) {
    const std::string path = path_text(entry.command);
    platform::json::Value config = platform::json::Value::object();
    config["mcpServers"][entry.name] = bridge::mcp_server_value(entry);
    // The result is checked twice, for an error and for absent text; in either case the last
    // section stays empty under its heading.
    const auto toml = bridge::edit_codex_config(std::nullopt, entry.name, &entry);
    return fmt::format("{}\n\nClaude Code:\nclaude mcp add {} -- {} --mcp\n\nCodex, in ~/.codex/config.toml:\n{}",
                       platform::json::dump_pretty(config), entry.name, shell_word(path),
                       toml && *toml ? **toml : std::string());
}

// Without an entry both the clipboard and the notice keep what they had.
void copy_setup_text(const gui::Entity<Session>& session, gui::App& app) {
    const auto entry = server_entry();
    if (!entry) return;
    app.write_to_clipboard(setup_text(*entry));
    app.update(session, [](Session& s, gui::Context<Session>& cx) {
        s.setup_notice = ai_text(AiConnectText::Copied);
        cx.notify();
    });
}

// Takes back the permission given to one connection; the connection itself stays.
void ask_every_time(const gui::Entity<Session>& session, gui::App& app) {
    app.update(session, [](Session& s, gui::Context<Session>& cx) {
        s.allowed_for_session.reset();
        cx.notify();
    });
}

}  // namespace shell::ai
