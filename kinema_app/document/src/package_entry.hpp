#pragma once
// One package entry into an open archive writer, as the package writer adds each of them.

#include <cstdint>
#include <span>
#include <string_view>

#include "document/entry_method.hpp"
#include "platform/file_error.hpp"
#include "zip/zip_error.hpp"
#include "zip/zip_writer.hpp"

namespace document {

// Starts the entry `name` with `method` and the archive's fixed options, writes all of
// `bytes` into it from where they are, and ends it.
[[nodiscard]] platform::FileResult<void> put_package_entry(zip::ZipWriter& archive, std::string_view name,
                                                           EntryMethod method, std::span<const std::uint8_t> bytes);

// An archive failure as an I/O error: the system's error as it is, the archive's and
// codecs' refusals with their texts.
platform::FileError file_error(const zip::ZipError& error);

}  // namespace document
