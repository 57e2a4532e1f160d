#pragma once
// Apple's Mac OS Roman encoding (0xDB is U+20AC, 0xF0 is U+F8FF), used by Macintosh name
// records and character maps.

#include <cstdint>
#include <optional>

namespace text_engine {

char32_t mac_roman_char(std::uint8_t byte);
// The Mac OS Roman byte of a character; nothing when the encoding lacks it.
std::optional<std::uint8_t> mac_roman_byte(char32_t c);

}  // namespace text_engine
