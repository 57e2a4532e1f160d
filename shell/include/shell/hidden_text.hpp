#pragma once
// Build settings kept out of the program's plain text: the bytes are XOR-masked when the
// program is compiled and unmasked when they are asked for.
//
//     constexpr auto kSecret = shell::hide("text");   // only masked bytes reach the program
//     std::string text = kSecret.reveal_text();

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/utf8.hpp"

namespace shell {

namespace detail {

// The mask byte of position `at` (a splitmix64 step of the position and a fixed seed).
constexpr std::uint8_t mask_byte(std::size_t at) {
    std::uint64_t z = 0x6b696e656d61ULL + std::uint64_t(at) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return std::uint8_t(z ^ (z >> 31));
}

}  // namespace detail

template <std::size_t N>
struct HiddenText {
    std::array<std::uint8_t, N> masked{};

    static constexpr std::size_t size() { return N; }

    // The original bytes. Read through a volatile view, so that the compiler cannot fold the
    // unmasking back into the plain text.
    std::string reveal() const {
        std::string out(N, '\0');
        const volatile std::uint8_t* bytes = masked.data();
        for (std::size_t i = 0; i < N; ++i) out[i] = char(bytes[i] ^ detail::mask_byte(i));
        return out;
    }

    // The original bytes as text: empty when they are not valid UTF-8.
    std::string reveal_text() const {
        std::string text = reveal();
        if (!platform::is_utf8(text)) text.clear();
        return text;
    }
};

// The masked bytes of a string literal, without its closing NUL.
template <std::size_t N>
consteval HiddenText<N - 1> hide(const char (&text)[N]) {
    HiddenText<N - 1> out;
    for (std::size_t i = 0; i + 1 < N; ++i) out.masked[i] = std::uint8_t(std::uint8_t(text[i]) ^ detail::mask_byte(i));
    return out;
}

}  // namespace shell
