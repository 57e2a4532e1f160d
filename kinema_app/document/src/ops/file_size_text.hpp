#pragma once
// A download's size as the user reads it.

#include <cstdint>
#include <string>

namespace document {

// Whole megabytes (halves up, at least 1) below 1,000,000,000 bytes, else gigabytes to
// one decimal: "48 MB", "1.2 GB".
std::string file_size_text(std::uint64_t bytes);

}  // namespace document
