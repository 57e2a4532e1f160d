#pragma once
// Photoshop Unicode strings: a u32 count of UTF-16 code units, then the units big-endian.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/psd/byte_cursor.hpp"

namespace pictures::psd {

// UTF-8 text; an unpaired surrogate becomes U+FFFD and trailing U+0000 characters are
// removed. A count above `max_units` fails with `TooLarge` before anything else is read.
Result<std::string> read_unicode_string(ByteCursor& cursor, std::uint32_t max_units);

// The text's UTF-16 units plus one terminating zero unit, counted.
void write_unicode_string(std::vector<std::uint8_t>& buffer, std::string_view text);

// Bytes decoded as UTF-8 with every invalid sequence replaced by U+FFFD.
std::string lossy_utf8(Bytes bytes);

}  // namespace pictures::psd
