/*
 * Writes one entry into a package archive and turns archive errors into file errors.
 */
#include "package_entry.hpp"

namespace document {

platform::FileResult<void> put_package_entry(zip::ZipWriter& archive, std::string_view name, EntryMethod method,
                                             std::span<const std::uint8_t> bytes) {
    // The size is declared up front. Each step runs only if the one before succeeded, so after a
    // failed write the entry is not finished.
    auto put =
        archive.start_entry(name, method, bytes.size()).and_then([&] { return archive.write(bytes); }).and_then([&] {
            return archive.finish_entry();
        });
    if (!put) return tl::make_unexpected(file_error(put.error()));
    return {};
}

platform::FileError file_error(const zip::ZipError& error) {
    // System errors keep their code; other kinds carry only their text.
    if (error.kind() == zip::ZipError::Kind::System) return platform::FileError::system_error(error.system().value());
    return platform::FileError::other(error.display());
}

}  // namespace document
