#pragma once
// Standard base64: bytes to text and text to bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The standard base64 text of `bytes` with "=" padding: 4 characters for each 3 bytes
// begun, no line breaks.
std::string encode_base64(std::span<const std::uint8_t> bytes);

// The bytes of standard base64 with "=" padding and zero unused bits, nothing else in the
// text (no white space, no line breaks); none for anything else.
std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text);

}  // namespace platform
