// One configuration file read and replaced: the backup, the temporary file beside it, the
// rename.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "bridge/config_edit.hpp"
#include "bridge/registration.hpp"
#include "platform/atomic_file.hpp"
#include "platform/real_path.hpp"
#include "platform/regular_file.hpp"
#include "platform/utf8.hpp"

namespace bridge {

namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A signal can interrupt the flush before it is done, so EINTR means try again.
int fsync_again(int fd) {
    int rc = 0;
    while ((rc = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    return rc;
}

// A new file at `path` (never one that exists, nor through a link) with `text` and the
// permission bits `mode`, flushed to the device; on failure nothing is left at `path`.
// The errno value, or 0.
int write_new_file(const fs::path& path, std::string_view text, mode_t mode, bool set_mode) {
    // Created for the owner alone, so the text is not open to others before the final mode is set.
    // An existing file makes this fail with EEXIST, which `update_config_file` relies on for the
    // backup.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int failure = 0;
    if (set_mode && ::fchmod(fd, mode) != 0) failure = errno;
    if (failure == 0) {
        if (auto written = platform::write_all(fd, bytes_of(text)); !written) {
            // Falls back to EIO when the error carries no system code, since 0 would read as
            // success.
            failure = written.error().system ? written.error().system.value() : EIO;
        }
    }
    if (failure == 0 && fsync_again(fd) != 0) failure = errno;
    // The first failure is the one kept. EINTR from close is ignored: the data was already flushed
    // by then.
    if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
    // Reached only after this call created the file, so it never deletes one that was there
    // before.
    if (failure != 0) ::unlink(path.c_str());
    return failure;
}

}  // namespace

RegistrationError RegistrationError::io(fs::path path, int error) {
    const std::error_code code(error, std::generic_category());
    return {Kind::Io, std::move(path), code, code.message() + " (os error " + std::to_string(error) + ")"};
}

RegistrationError RegistrationError::io(fs::path path, std::string reason) {
    return {Kind::Io, std::move(path), {}, std::move(reason)};
}

RegistrationError RegistrationError::message(fs::path path, std::string text) {
    return {Kind::Message, std::move(path), {}, std::move(text)};
}

std::string RegistrationError::display() const { return platform::utf8_lossy(path.native()) + ": " + reason; }

// A missing file is not an error but gives no text, which lets `update_config_file` create it.
// Anything else that prevents reading is an error, so that no edit starts from partial or unknown
// contents.
Registration<std::optional<std::string>> read_config_text(const fs::path& path) {
    using Kind = platform::RegularFileError::Kind;
    const auto failure = [&path](const platform::RegularFileError& error) -> RegistrationError {
        switch (error.kind) {
            case Kind::TooLarge: return RegistrationError::message(path, "the file is too large");
            case Kind::NotRegular: return RegistrationError::message(path, "not a regular file");
            case Kind::IsDirectory: return RegistrationError::io(path, EISDIR);
            case Kind::Changed:
            case Kind::System: break;
        }
        return RegistrationError::io(path, error.system ? error.system.value() : EIO);
    };
    auto file = platform::open_regular_file(path, kConfigFileLimit);
    if (!file) {
        if (file.error().kind == Kind::System && file.error().system.value() == ENOENT) {
            return std::optional<std::string>();
        }
        return tl::unexpected(failure(file.error()));
    }
    auto bytes = platform::read_regular_file(*file, kConfigFileLimit);
    if (!bytes) return tl::unexpected(failure(bytes.error()));
    std::string text(bytes->begin(), bytes->end());
    // Both editors treat the contents as text, so other bytes are refused here, before anything is
    // written.
    if (!platform::is_utf8(text))
        return tl::unexpected(RegistrationError::io(path, "stream did not contain valid UTF-8"));
    return std::optional<std::string>(std::move(text));
}

// The order matters: read and edit in memory, write the backup, write the temporary file, then
// rename. A failure at any step before the rename leaves the settings file as it was.
Registration<FileUpdate> update_config_file(AssistantKind kind, const fs::path& path, std::string_view server_name,
                                            const ServerEntry* entry) {
    // Links are resolved first, because a rename onto a link would replace the link and not the
    // file it points to.
    const fs::path real = platform::canonical_or_unchanged(path);
    auto present = read_config_text(real);
    if (!present) return tl::unexpected(std::move(present.error()));
    const std::optional<std::string_view> present_text =
        *present ? std::optional<std::string_view>(**present) : std::nullopt;
    auto edited = kind == AssistantKind::Codex ? edit_codex_config(present_text, server_name, entry)
                                               : edit_claude_config(present_text, server_name, entry);
    if (!edited) return tl::unexpected(RegistrationError::message(real, std::move(edited.error())));
    // Nothing to change: no folder, backup or temporary file is made.
    if (!*edited) return FileUpdate{real, std::nullopt};
    const std::string& text = **edited;

    const fs::path folder = real.parent_path();
    // A bare file name such as "config.json" has no parent path.
    if (folder.empty()) return tl::unexpected(RegistrationError::message(real, "no folder"));
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) return tl::unexpected(RegistrationError::io(real, made.value()));
    const std::string file_name = platform::utf8_lossy(real.filename().native());
    // For config.toml and a server named x, the backup is config.toml.x.bak and the temporary file
    // .config.toml.x.tmp.
    const std::string suffix = "." + std::string(server_name);

    struct stat info {};
    // `info` starts as zeros, so `mode` counts only when `existed` is true; a new file keeps the
    // 0600 it was created with.
    const bool existed = *present && ::stat(real.c_str(), &info) == 0;
    // Drops the file type bits: 0100644 becomes 0644.
    const mode_t mode = mode_t(info.st_mode & 07777);
    std::optional<fs::path> backup;
    if (*present) {
        // The first backup holds the user's own file; later changes keep it.
        backup = folder / (file_name + suffix + ".bak");
        const int failure = write_new_file(*backup, **present, mode, existed);
        if (failure != 0 && failure != EEXIST) return tl::unexpected(RegistrationError::io(real, failure));
    }

    // In the same folder, since a rename cannot cross file systems. A leftover from an interrupted
    // run is removed first, as `write_new_file` refuses an existing path.
    const fs::path temporary = folder / ("." + file_name + suffix + ".tmp");
    ::unlink(temporary.c_str());
    if (const int failure = write_new_file(temporary, text, mode, existed); failure != 0) {
        return tl::unexpected(RegistrationError::io(real, failure));
    }
    // The rename swaps the file in one step, so a reader sees either the old text or the new,
    // never a part.
    if (::rename(temporary.c_str(), real.c_str()) != 0) {
        // Saved before unlink can overwrite errno.
        const int failure = errno;
        ::unlink(temporary.c_str());
        return tl::unexpected(RegistrationError::io(real, failure));
    }
    platform::sync_folder(folder);
    // The backup path is reported even when the backup was already there from an earlier change.
    return FileUpdate{real, std::move(backup)};
}

}  // namespace bridge
