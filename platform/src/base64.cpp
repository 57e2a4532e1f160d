/*
 * Converts bytes to and from padded standard base64 through libsodium; both directions name the
 * same variant, so each reads what the other writes.
 */
#include "platform/base64.hpp"

#include <sodium.h>

namespace platform {

std::string encode_base64(std::span<const std::uint8_t> bytes) {
    constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
    // The encoded length counts the closing NUL, which the string keeps past its end.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), kVariant) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, bytes.data(), bytes.size(), kVariant);
    return text;
}

std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text) {
    if (sodium_init() < 0) return std::nullopt;
    // Room for the largest result: 8 characters hold at most 6 bytes and get 9.
    std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, a line break or trailing text fails the
    // decoding.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

}  // namespace platform
