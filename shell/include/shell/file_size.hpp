#pragma once
// A byte count as the user reads it (English number forms until the other languages come).

#include <cstdint>
#include <string>

namespace shell {

// Whole megabytes (halves up, at least 1) below 1,000,000,000 bytes, else gigabytes to
// one decimal: "48 MB", "1.2 GB".
std::string format_file_size(std::uint64_t bytes);

}  // namespace shell
