#pragma once
// Baseline JPEG files in memory, for the built-in pictures.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/expected.hpp"

namespace content_tool {

// A baseline (sequential, Huffman-coded) JPEG of `rgba`: width × height pixels of 8-bit
// red, green, blue and alpha, rows top to bottom; alpha is dropped. The error is
// libjpeg's message.
tl::expected<std::vector<std::uint8_t>, std::string> encode_baseline_jpeg(std::uint32_t width, std::uint32_t height,
                                                                          std::span<const std::uint8_t> rgba,
                                                                          int quality);

}  // namespace content_tool
