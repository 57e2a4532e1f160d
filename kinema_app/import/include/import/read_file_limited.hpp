#pragma once
// Reading a whole file under a size limit that is checked before any byte is read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/expected.hpp"
#include "platform/regular_file.hpp"

namespace importing {

// The whole file when its size is at most `limit` ("the file is too large" otherwise), or
// the system's error text; anything but a regular file (a FIFO, a device) is refused. A
// file that grows after its size was checked is read to its end, up to `limit`.
[[nodiscard]] tl::expected<std::vector<std::uint8_t>, std::string> read_file_limited(const std::filesystem::path& path,
                                                                                     std::uint64_t limit);

// The text a failure to open or read a file shows, the same for every reader of the importer.
std::string read_failure_text(const platform::RegularFileError& error);

}  // namespace importing
