#pragma once
// Embedded pictures as the data URLs of a Lottie file.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace exports {

// "data:{mime};base64,{the bytes}" in standard, padded base64 (4 characters for each 3
// bytes begun).
std::string data_url(std::string_view mime, std::span<const std::uint8_t> bytes);

}  // namespace exports
