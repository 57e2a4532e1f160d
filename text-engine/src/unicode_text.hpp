#pragma once
// Character boundaries of UTF-8 text, and the Unicode character properties and case
// mappings the engine uses (through ICU).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text_engine {

// Whether `at` starts a character (or is the end of the text).
bool is_char_boundary(std::string_view text, std::size_t at);
// The smallest character boundary at or after `at` (at most the text length).
std::size_t next_char_boundary(std::string_view text, std::size_t at);

std::u32string to_utf32(std::string_view text);
void append_utf8(std::string& out, char32_t c);

// ISO 15924 code of a script, four letters.
using ScriptTag = std::array<char, 4>;
inline constexpr ScriptTag kLatin = {'L', 'a', 't', 'n'};
inline constexpr ScriptTag kCommon = {'Z', 'y', 'y', 'y'};
inline constexpr ScriptTag kInherited = {'Z', 'i', 'n', 'h'};
inline constexpr ScriptTag kUnknown = {'Z', 'z', 'z', 'z'};
inline constexpr ScriptTag kHan = {'H', 'a', 'n', 'i'};

// The Script property; code points above U+E01EF count as Zzzz.
ScriptTag script_of(char32_t c);
bool is_common_script(const ScriptTag& script);  // Zinh, Zyyy or Zzzz

bool is_lowercase(char32_t c);
bool is_uppercase(char32_t c);
bool is_alphabetic(char32_t c);

// The full upper-case mapping of one character (one to three characters).
std::u32string full_uppercase(char32_t c);
// The simple (one-character) lower-case mapping.
char32_t simple_lowercase(char32_t c);
// The full lower-case form of a text (a final capital sigma becomes the final small sigma).
std::string full_lowercase(std::string_view text);

}  // namespace text_engine
