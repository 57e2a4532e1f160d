#pragma once
// Byte offsets into UTF-8 text that always fall on a character's first byte or the end;
// platform::utf8_char_floor puts any offset there.

#include <cstddef>
#include <string_view>

namespace editor::commands {

// The start of the character before the one at `at` (0 at the start).
std::size_t previous_char_start(std::string_view text, std::size_t at);

// The start of the character after the one at `at` (the length at the end).
std::size_t next_char_start(std::string_view text, std::size_t at);

// Just after the last line break before `at`, else 0.
std::size_t line_start(std::string_view text, std::size_t at);

// The first line break at or after `at`, else the length.
std::size_t line_end(std::string_view text, std::size_t at);

}  // namespace editor::commands
