#pragma once
// Standard base64 text to bytes.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of standard base64 with "=" padding and zero unused bits, nothing else in the
// text (no white space, no line breaks); none for anything else.
std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text);

}  // namespace platform
