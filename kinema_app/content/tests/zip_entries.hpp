#pragma once
// A package's entries as its ZIP central directory lists them, each with its bytes
// unpacked: enough to check what the built-in packages hold, independently of the
// program's own reader.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace content::testing {

struct ZipEntry {
    std::string name;
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    std::vector<std::uint8_t> bytes;  // unpacked
};

// The entries in directory order; none when the archive cannot be walked or an entry is
// neither stored nor deflated.
std::optional<std::vector<ZipEntry>> zip_entries(std::span<const std::uint8_t> archive);

}  // namespace content::testing
