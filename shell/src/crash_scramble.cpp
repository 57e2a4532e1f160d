/*
 * Turns a location into lowercase hex and back by XOR with a key stream started from a seed, so
 * both directions need the same seed.
 */
#include "platform/hex.hpp"
#include "shell/crash_note.hpp"

namespace shell {

// Writes two digits per byte and no NUL, so `out` needs room for 2 * text.size() characters.
void LocationScrambler::scramble(std::string_view text, char* out) {
    for (const char c : text) {
        const auto byte = std::uint8_t(std::uint8_t(c) ^ next_key());
        *out++ = platform::kLowerHexDigits[byte >> 4];
        *out++ = platform::kLowerHexDigits[byte & 15];
    }
}

std::uint64_t crash_note_seed() { return std::uint64_t{KINEMA_CRASH_SEED}; }

std::string scramble_location(std::string_view location, std::uint64_t seed) {
    std::string hex(2 * location.size(), '\0');
    LocationScrambler(seed).scramble(location, hex.data());
    return hex;
}

std::optional<std::string> unscramble_location(std::string_view hex, std::uint64_t seed) {
    if (hex.size() % 2 != 0) return std::nullopt;
    LocationScrambler scrambler(seed);
    std::string text;
    text.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = platform::lower_hex_digit(hex[i]);
        const int low = platform::lower_hex_digit(hex[i + 1]);
        // One bad digit drops the whole text; a key is drawn once per pair, in step with
        // scramble().
        if (high < 0 || low < 0) return std::nullopt;
        text += char(std::uint8_t(high << 4 | low) ^ scrambler.next_key());
    }
    return text;
}

}  // namespace shell
