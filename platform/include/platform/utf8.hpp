#pragma once
// UTF-8 text: checking, decoding, encoding and cutting by Unicode scalar values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// How a surrogate code point (U+D800 to U+DFFF) written as a three-byte sequence reads: as
// ill-formed, as UTF-8 has it, or as its value, as in the text of engines that keep the
// halves of UTF-16 pairs apart (CESU-8).
enum class Surrogates : bool { IllFormed, Decoded };

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 where none does
// (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut short).
std::size_t utf8_sequence_length(std::string_view text, std::size_t at, Surrogates surrogates = Surrogates::IllFormed);

bool is_utf8(std::string_view text);

// A character read from UTF-8 text.
struct Utf8Char {
    char32_t value = 0;  // U+FFFD where the bytes are ill-formed
    std::uint8_t length = 1;  // the bytes it takes; 1 where they are ill-formed
    bool well_formed = true;
};

// Whether a byte continues a sequence (10xxxxxx), and so starts no character.
constexpr bool is_utf8_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Whether byte offset `at` starts a character or is the text's end.
constexpr bool is_utf8_char_boundary(std::string_view text, std::size_t at) {
    return at < text.size() ? !is_utf8_continuation(text[at]) : at == text.size();
}

// `at` limited to the text's length and moved back to the start of the character it falls in.
constexpr std::size_t utf8_char_floor(std::string_view text, std::size_t at) {
    if (at > text.size()) at = text.size();
    while (at > 0 && !is_utf8_char_boundary(text, at)) --at;
    return at;
}

// `at` moved forward to the next character start, or the text's length.
constexpr std::size_t utf8_char_ceil(std::string_view text, std::size_t at) {
    while (at < text.size() && !is_utf8_char_boundary(text, at)) ++at;
    return at < text.size() ? at : text.size();
}

// The characters of UTF-8 text, counted by the bytes that start one.
inline std::size_t utf8_count(std::string_view text) {
    std::size_t n = 0;
    for (char byte : text) n += !is_utf8_continuation(byte);
    return n;
}

namespace detail {
Utf8Char decode_utf8_sequence(std::string_view text, std::size_t at, Surrogates surrogates);
}

// The character at byte `at`, which must lie inside the text. Where no well-formed sequence
// starts there it is that one byte, not well-formed, with the value U+FFFD: a caller that
// substitutes the replacement character takes the value, one that skips the byte or stops
// looks at `well_formed`.
inline Utf8Char decode_utf8(std::string_view text, std::size_t at, Surrogates surrogates = Surrogates::IllFormed) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) return {byte, 1, true};
    return detail::decode_utf8_sequence(text, at, surrogates);
}

// The character that ends before byte `at` (0 < at <= the text's length): the one decoded
// from the nearest byte before `at` that is no continuation byte, or from the first byte.
Utf8Char decode_utf8_before(std::string_view text, std::size_t at);

// Appends scalar value `cp` (at most U+10FFFF) in UTF-8.
void append_utf8(std::string& out, std::uint32_t cp);

// The first `count` scalar values of UTF-8 text (all of it when it holds fewer).
std::string_view utf8_prefix(std::string_view text, std::size_t count);

// The bytes as UTF-8 text: well-formed sequences as they are, every byte that starts none
// replaced by U+FFFD (for names the system gives as bytes, such as file names).
std::string utf8_lossy(std::string_view bytes);

}  // namespace platform
