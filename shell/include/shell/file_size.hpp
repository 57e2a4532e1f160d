#pragma once
// A byte count as the user reads it, in the UI language.

#include <cstdint>
#include <string>

namespace shell {

// Whole megabytes (halves up, at least 1) below 1,000,000,000 bytes, else gigabytes to
// one decimal, a comma in every language but English: "48 MB", "1.2 GB"; "1,2 GB" in German.
std::string format_file_size(std::uint64_t bytes);

}  // namespace shell
