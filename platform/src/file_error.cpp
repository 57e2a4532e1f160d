/*
 * Builds the errors of file operations: a refusal carries a fixed text and no system code, a
 * system failure its errno value and the system's text.
 */
#include "platform/file_error.hpp"

#include <string_view>

#include "platform/json_read.hpp"

namespace platform {

namespace {

std::string_view refusal_text(FileError::Kind kind) {
    switch (kind) {
        case FileError::Kind::TargetIsFolder: return "the target is a folder";
        case FileError::Kind::ReadOnly: return "the file is read-only";
        case FileError::Kind::TooManyTemporaries: return "too many temporary files exist";
        case FileError::Kind::ShortWrite: return "failed to write whole buffer";
        // Neither kind has a fixed text, so a refusal made with one gets an empty message.
        case FileError::Kind::System:
        case FileError::Kind::Other: break;
    }
    return {};
}

}  // namespace

FileError FileError::refusal(Kind kind) { return FileError{kind, {}, std::string(refusal_text(kind))}; }

FileError FileError::system_error(int error) {
    const std::error_code code(error, std::generic_category());
    return FileError{Kind::System, code, code.message()};
}

// Callable only on an expiring error, which it extends and moves out, so it chains directly onto
// either maker.
FileError FileError::with_path(const std::filesystem::path& path) && {
    message += " at path ";
    message += json::debug_quoted(path.native());
    return std::move(*this);
}

}  // namespace platform
