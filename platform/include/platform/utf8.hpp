#pragma once
// UTF-8 text: checking, encoding and cutting by Unicode scalar values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 where none does
// (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut short).
std::size_t utf8_sequence_length(std::string_view text, std::size_t at);

bool is_utf8(std::string_view text);

// Appends scalar value `cp` (at most U+10FFFF) in UTF-8.
void append_utf8(std::string& out, std::uint32_t cp);

// The first `count` scalar values of UTF-8 text (all of it when it holds fewer).
std::string_view utf8_prefix(std::string_view text, std::size_t count);

}  // namespace platform
