#pragma once
// A private copy of an open file, mapped read-only: the copy has no name, so no other
// program can cut it short or rewrite it while its pages are read.

#include <filesystem>
#include <string>

#include "platform/expected.hpp"
#include "platform/mapped_file.hpp"
#include "platform/regular_file.hpp"

namespace importing {

// `source` copied whole into an unnamed file in `folder` (cloned where the file system
// can), then mapped. Fails with the system's text, or "the file changed while it was read"
// when the copy holds more or fewer bytes than `source` had when it was opened.
[[nodiscard]] tl::expected<platform::MappedFile, std::string> snapshot_file(const platform::RegularFile& source,
                                                                            const std::filesystem::path& folder);

}  // namespace importing
