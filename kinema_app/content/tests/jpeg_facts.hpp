#pragma once
// What the tests need to know of a JPEG file: whether it is baseline and decodes whole,
// and its size.

#include <cstdint>
#include <optional>
#include <span>

namespace content::testing {

struct JpegFacts {
    bool baseline = false;  // the frame is SOF0: sequential, Huffman-coded, 8-bit
    std::uint32_t width = 0, height = 0;
};

// None when the picture loader cannot read the file as a JPEG.
std::optional<JpegFacts> jpeg_facts(std::span<const std::uint8_t> file);

}  // namespace content::testing
