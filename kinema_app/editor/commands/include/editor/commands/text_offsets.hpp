#pragma once
// Byte offsets into UTF-8 text that always fall on a character's first byte or the end;
// platform::utf8_char_floor puts any offset there.

#include <cstddef>
#include <string_view>

namespace editor::commands {

// The caret's steps by one character: the start of the character before the one at `at`
// (0 at the start), and of the one after it (the length at or past the end).
std::size_t prev_char_boundary(std::string_view text, std::size_t at);
std::size_t next_char_boundary(std::string_view text, std::size_t at);

// The start of the user-perceived character (extended grapheme cluster) that ends at or
// spans `at`: where Backspace deletes back to, so that an accent typed after its letter, a
// flag or a family emoji goes in one press. 0 at the start.
std::size_t prev_grapheme_boundary(std::string_view text, std::size_t at);

// Just after the last line break before `at`, else 0.
std::size_t line_start(std::string_view text, std::size_t at);

// The first line break at or after `at`, else the length.
std::size_t line_end(std::string_view text, std::size_t at);

}  // namespace editor::commands
