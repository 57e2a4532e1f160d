#pragma once
// The program's entry in the configuration files of the desktop assistants that start it
// as an MCP server: where the files are, adding or replacing the entry, removing it, and
// whether it is there.
//
// Every change reads the whole file (at most 4 MiB), edits it in memory so that everything
// but the program's entry survives, keeps the file as it was before the program first
// changed it in "{file}.{server}.bak" (an existing backup is never replaced), and replaces
// the file through ".{file}.{server}.tmp" beside it and a rename. A failure leaves the file
// as it was and no temporary file. A file that is a symbolic link stays one: the file it
// names is replaced.
//
// Plain synchronous functions without state: they do their file work on the calling thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/expected.hpp"

namespace bridge {

enum class AssistantKind : std::uint8_t { ClaudeDesktop = 0, Codex = 1 };

// Where the assistants keep their configuration.
struct AssistantFolders {
    // $XDG_CONFIG_HOME when it is an absolute path, else "~/.config"; Claude Desktop's
    // folder "Claude" lies in it.
    std::filesystem::path config_home;
    // $CODEX_HOME when it is an absolute path, else "~/.codex".
    std::filesystem::path codex_home;
    bool operator==(const AssistantFolders&) const = default;
};

// What the program writes about itself.
struct ServerEntry {
    std::string name;  // "brisa-kinema": the key of the entry and part of the backup's name
    std::filesystem::path command;  // the running executable, links not resolved
};

// A configuration file handled without error.
struct FileUpdate {
    std::filesystem::path path;  // the real path, or the path given when it cannot be resolved
    // The backup that holds the file as it was before the program first changed it; none
    // when the file did not exist before or was left unchanged.
    std::optional<std::filesystem::path> backup;
    bool operator==(const FileUpdate&) const = default;
};

struct [[nodiscard]] RegistrationError {
    enum class Kind : std::uint8_t {
        Io,  // the system refused to open, read, copy, create, write, sync or rename
        Message,  // too large, not parsed, the wrong shape, no folder
    };

    // `error` is an errno value.
    static RegistrationError io(std::filesystem::path path, int error);
    // An input failure that is no system error ("stream did not contain valid UTF-8").
    static RegistrationError io(std::filesystem::path path, std::string reason);
    static RegistrationError message(std::filesystem::path path, std::string text);

    // "{path}: {reason}", the path with invalid UTF-8 replaced by U+FFFD; the reason of a
    // system error reads "{description} (os error {number})".
    std::string display() const;

    Kind kind = Kind::Message;
    std::filesystem::path path;
    std::error_code system;  // `Io` from the system
    std::string reason;
};

template <class T>
using Registration = tl::expected<T, RegistrationError>;

struct RegistrationStatus {
    enum Value : std::uint8_t {
        NotFound = 0,  // the folder of the configuration file does not exist
        NotSetUp = 1,  // no entry of the server name with a text command
        SetUp = 2,  // the entry's command names this executable
        SetUpElsewhere = 3,  // the entry's command names another file: `detail` holds it as written
        Unreadable = 4,  // a file could not be read or parsed: `detail` holds the error's display
    };
    Value value = NotSetUp;
    std::string detail;
    bool operator==(const RegistrationStatus&) const = default;
};

// None without a home folder ($HOME when set and not empty, else the user database's).
std::optional<AssistantFolders> assistant_config_dirs();

// The files of one assistant, in the order they are handled: Claude Desktop's
// "Claude/claude_desktop_config.json" in the configuration folder, Codex's "config.toml".
std::vector<std::filesystem::path> config_file_candidates(AssistantKind kind, const AssistantFolders& folders);

// Adds or replaces the entry in every file of the assistant in order, creating missing
// files and folders; stops at the first error (files handled before it stay changed).
[[nodiscard]] Registration<std::vector<FileUpdate>> register_with_assistant(AssistantKind kind,
                                                                            const AssistantFolders& folders,
                                                                            const ServerEntry& entry);

// Removes the entry from every file of the assistant that exists as a regular file; others
// are passed over untouched. Stops at the first error.
[[nodiscard]] Registration<std::vector<FileUpdate>> unregister_from_assistant(AssistantKind kind,
                                                                              const AssistantFolders& folders,
                                                                              std::string_view server_name);

// Reads the files anew on every call. A `SetUp` file decides; otherwise the last finding.
RegistrationStatus registration_status(AssistantKind kind, const AssistantFolders& folders, const ServerEntry& entry);

// One file: `entry` adds or replaces the entry; null removes it.
[[nodiscard]] Registration<FileUpdate> update_config_file(AssistantKind kind, const std::filesystem::path& path,
                                                          std::string_view server_name, const ServerEntry* entry);

// The most a configuration file may hold.
inline constexpr std::uint64_t kConfigFileLimit = std::uint64_t{4} << 20;

// The file's UTF-8 text; none when there is no such file. A larger file than
// kConfigFileLimit is refused before it is read.
[[nodiscard]] Registration<std::optional<std::string>> read_config_text(const std::filesystem::path& path);

}  // namespace bridge
