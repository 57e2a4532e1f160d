#pragma once
// Pictures embedded in a Lottie file as base64 data URLs.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lottie {

// The longest payload read, in bytes: 64 MiB.
inline constexpr std::size_t kMaxDataUrlPayload = 67108864;
// The most characters of the MIME type kept.
inline constexpr std::size_t kMaxMimeChars = 100;

struct DataUrlPayload {
    std::string mime;  // at most `kMaxMimeChars` characters; may be empty
    std::vector<std::uint8_t> bytes;
    bool operator==(const DataUrlPayload&) const = default;
};

// "data:{mime};base64,{payload}", with a payload of at most `kMaxDataUrlPayload` bytes in
// standard, padded base64, white space allowed only around it. Anything else (no
// ";base64" marker, a bad character, a wrong padding) gives nothing.
std::optional<DataUrlPayload> decode_data_url(std::string_view text);

}  // namespace lottie
