#pragma once
// Writing "last-panic.txt", shared by every way to die; async-signal-safe.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace shell {

// The longest data folder path a note is written in.
inline constexpr std::size_t kNoteFolderCapacity = 4000;

// Room for the decimal digits of any std::uintptr_t.
inline constexpr std::size_t kDecimalCapacity = 20;

// Writes `value` in decimal to `out`, which has room for kDecimalCapacity bytes; the number
// of digits.
inline std::size_t put_decimal(std::uintptr_t value, char* out) {
    char digits[kDecimalCapacity];
    std::size_t n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::size_t i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
    return n;
}

// Creates `folder` with the folders above it (0777 before the creation mask) and replaces
// "last-panic.txt" in it (0666) by "1.2.1 <pid>", the scrambled `location` and `message`,
// each with a line feed. The note is written to "last-panic.txt.<pid>.tmp" first and renamed
// over the old one, so whatever was at the note's name (a FIFO, a symbolic link) is replaced,
// never opened. Failures, and a folder longer than kNoteFolderCapacity, leave things as they
// are.
void write_crash_note_file(std::string_view folder, std::string_view location, std::string_view message);

}  // namespace shell
