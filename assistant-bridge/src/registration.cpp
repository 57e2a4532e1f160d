// Where the assistants' files are, and the registration and status over all of them.

#include "bridge/registration.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "config_lookup.hpp"
#include "platform/real_path.hpp"

namespace bridge {

namespace {

namespace fs = std::filesystem;

// An environment variable that holds an absolute path.
std::optional<fs::path> absolute_variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value counts as absent, so the callers fall back to their
    // defaults and never depend on the working directory.
    if (!value || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

// $HOME when it is an absolute path, else the user database's.
std::optional<fs::path> home_folder() {
    if (std::optional<fs::path> home = absolute_variable("HOME")) return home;
    // The record belongs to the C library and a later lookup may overwrite it, so the folder is
    // copied into a path before returning. A user without an entry gives null.
    const passwd* user = ::getpwuid(::getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] == '\0') return std::nullopt;
    return fs::path(user->pw_dir);
}

// stat follows links, so a configuration file kept elsewhere and linked into place counts. Any
// failure, such as a folder that cannot be searched, reads as "no".
bool regular_file(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool folder_exists(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// What one file says: nothing, or a status.
std::optional<RegistrationStatus> finding(AssistantKind kind, const fs::path& candidate, const ServerEntry& entry) {
    const fs::path path = platform::canonical_or_unchanged(candidate);
    const auto text = read_config_text(path);
    if (!text) return RegistrationStatus{RegistrationStatus::Unreadable, text.error().display()};
    // No text at all is not an error: there is simply nothing to report for this candidate.
    if (!*text) return std::nullopt;
    const CommandLookup command =
        kind == AssistantKind::Codex ? codex_command(**text, entry.name) : claude_command(**text, entry.name);
    // A file that was read but could not be understood is also Unreadable, with the resolved path
    // in its message.
    if (!command) {
        return RegistrationStatus{RegistrationStatus::Unreadable,
                                  RegistrationError::message(path, command.error()).display()};
    }
    if (!*command) return std::nullopt;
    // Both sides are resolved, so an entry that names a link to the program still counts as set
    // up. With /opt/a linked to /opt/b, either path matches the other.
    if (platform::canonical_or_unchanged(fs::path(**command)) == platform::canonical_or_unchanged(entry.command))
        return RegistrationStatus{RegistrationStatus::SetUp, {}};
    return RegistrationStatus{RegistrationStatus::SetUpElsewhere, **command};
}

}  // namespace

// Without a home folder the result is empty, even when both variables are set. With HOME=/home/me
// and neither variable set, the folders are /home/me/.config and /home/me/.codex.
std::optional<AssistantFolders> assistant_config_dirs() {
    const std::optional<fs::path> home = home_folder();
    if (!home) return std::nullopt;
    return AssistantFolders{absolute_variable("XDG_CONFIG_HOME").value_or(*home / ".config"),
                            absolute_variable("CODEX_HOME").value_or(*home / ".codex")};
}

// Gives one path per assistant, whether or not it exists. The callers loop over the list, so
// another place can be added here alone.
std::vector<fs::path> config_file_candidates(AssistantKind kind, const AssistantFolders& folders) {
    if (kind == AssistantKind::Codex) return {folders.codex_home / "config.toml"};
    return {folders.config_home / "Claude" / "claude_desktop_config.json"};
}

Registration<std::vector<FileUpdate>> register_with_assistant(AssistantKind kind, const AssistantFolders& folders,
                                                              const ServerEntry& entry) {
    std::vector<FileUpdate> updates;
    for (const fs::path& path : config_file_candidates(kind, folders)) {
        // Passing the entry asks for it to be written; unregister_from_assistant passes null to
        // have it removed.
        auto update = update_config_file(kind, path, entry.name, &entry);
        if (!update) return tl::unexpected(std::move(update.error()));
        updates.push_back(*std::move(update));
    }
    return updates;
}

Registration<std::vector<FileUpdate>> unregister_from_assistant(AssistantKind kind, const AssistantFolders& folders,
                                                                std::string_view server_name) {
    std::vector<FileUpdate> updates;
    for (const fs::path& path : config_file_candidates(kind, folders)) {
        // A file that is not there has nothing to remove, so it is skipped and gets no FileUpdate.
        // An empty list is therefore a success.
        if (!regular_file(path)) continue;
        auto update = update_config_file(kind, path, server_name, nullptr);
        if (!update) return tl::unexpected(std::move(update.error()));
        updates.push_back(*std::move(update));
    }
    return updates;
}

RegistrationStatus registration_status(AssistantKind kind, const AssistantFolders& folders, const ServerEntry& entry) {
    const std::vector<fs::path> candidates = config_file_candidates(kind, folders);
    // The folder is tested, not the file: an assistant whose folder exists but has no
    // configuration file yet is NotSetUp, while one without the folder is NotFound.
    const bool any_folder = std::any_of(candidates.begin(), candidates.end(),
                                        [](const fs::path& p) { return folder_exists(p.parent_path()); });
    if (!any_folder) return {RegistrationStatus::NotFound, {}};
    RegistrationStatus status{RegistrationStatus::NotSetUp, {}};
    for (const fs::path& path : candidates) {
        auto found = finding(kind, path, entry);
        // SetUp is final; otherwise a later finding replaces an earlier one. Unreadable followed
        // by SetUpElsewhere gives SetUpElsewhere, but SetUp followed by Unreadable stays SetUp.
        if (found && status.value != RegistrationStatus::SetUp) status = *std::move(found);
    }
    return status;
}

}  // namespace bridge
