#pragma once
// Writing "last-panic.txt", shared by every way to die; async-signal-safe.

#include <cstddef>
#include <string_view>

namespace shell {

// The longest data folder path a note is written in.
inline constexpr std::size_t kNoteFolderCapacity = 4000;

// Creates `folder` with the folders above it (0777 before the creation mask) and replaces
// "last-panic.txt" in it (0666) by "1.2.1 <pid>", the scrambled `location` and `message`,
// each with a line feed. Failures, and a folder longer than kNoteFolderCapacity, leave
// things as they are.
void write_crash_note_file(std::string_view folder, std::string_view location, std::string_view message);

}  // namespace shell
