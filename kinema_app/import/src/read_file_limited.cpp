/*
 * Reads a regular file into memory up to a size limit and turns the platform's kinds of error into
 * plain text.
 */
#include "import/read_file_limited.hpp"

#include <cerrno>

#include "platform/file_error.hpp"

namespace importing {

// Two kinds borrow the wording of FileError, so a folder reads like the system's own EISDIR.
// System falls out of the switch and keeps the message it came with.
std::string read_failure_text(const platform::RegularFileError& error) {
    using Kind = platform::RegularFileError::Kind;
    switch (error.kind) {
        case Kind::TooLarge: return "the file is too large";
        case Kind::NotRegular: return platform::FileError::other("not a regular file").display();
        case Kind::IsDirectory: return platform::FileError::system_error(EISDIR).display();
        case Kind::Changed: return "the file changed while it was read";
        case Kind::System: break;
    }
    return error.message;
}

tl::expected<std::vector<std::uint8_t>, std::string> read_file_limited(const std::filesystem::path& path,
                                                                       std::uint64_t limit) {
    return platform::read_regular_file(path, limit).map_error(read_failure_text);
}

}  // namespace importing
