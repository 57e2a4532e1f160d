/*
 * Reads a regular file through the platform's bounded reader and turns its failures into package
 * errors. Sizes past the bound and refused memory become limit errors; the rest become I/O errors.
 */
#include "journal/bounded_read.hpp"

#include <system_error>

#include <fmt/format.h>

#include "platform/regular_file.hpp"
#include "platform/utf8.hpp"

namespace document {

namespace {

// Lossy, so that a path that is not valid UTF-8 can still appear in a message.
std::string path_text(const std::filesystem::path& path) { return platform::utf8_lossy(path.native()); }

PackageError io_error(platform::FileError error) { return PackageError::Io{std::move(error)}; }

PackageError read_failure(const std::filesystem::path& path, const platform::RegularFileError& error) {
    using Kind = platform::RegularFileError::Kind;
    switch (error.kind) {
        case Kind::TooLarge:
            // A file that grew has passed the bound during the read, so the message gives no size.
            // With a bound of 100, a file found to be 150 bytes long takes the next line instead.
            if (error.grew) return over_limit(fmt::format("{} grew while read", path_text(path)));
            return over_limit(fmt::format("{} is {} bytes", path_text(path), error.size));
        case Kind::NotRegular:
        case Kind::IsDirectory: return io_error(platform::FileError::other("not a regular file"));
        case Kind::Changed: return io_error(platform::FileError::other("the file changed while it was read"));
        case Kind::System: break;
    }
    // Reached by `System` alone. Memory that runs out is told apart here because it speaks of the
    // file's size, not of a failing disk.
    if (error.system == std::errc::not_enough_memory) return over_limit("does not fit in memory");
    return io_error(platform::FileError::system_error(error.system.value()));
}

}  // namespace

tl::expected<Bytes, PackageError> read_bounded(const std::filesystem::path& path, std::uint64_t bound) {
    return platform::read_regular_file(path, bound).map_error([&](const platform::RegularFileError& error) {
        return read_failure(path, error);
    });
}

}  // namespace document
