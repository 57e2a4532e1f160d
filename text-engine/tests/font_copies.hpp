#pragma once
// Font files copied with a change, for tests of damaged and unusual fonts.

#include <cstdint>
#include <string>

namespace text_engine::testing {

// Copies a font file, replacing every occurrence of the 4-byte table tag `from` in its table
// directory by `to`.
void copy_with_renamed_table(const std::string& from_file, const std::string& to_file, const char (&from)[5],
                             const char (&to)[5]);

// Copies a font file, writing the big-endian 16-bit `value` at `offset` inside table `tag`.
void copy_with_table_word(const std::string& from_file, const std::string& to_file, const char (&tag)[5],
                          std::size_t offset, std::uint16_t value);

}  // namespace text_engine::testing
