#include "jpeg_facts.hpp"

#include "pictures/load_picture.hpp"
#include "pictures/sniff.hpp"

namespace content::testing {

namespace {

// The marker of the first frame header (0xC0 to 0xCF but the DHT, JPG and DAC markers), or 0.
int frame_marker(std::span<const std::uint8_t> b) {
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const int marker = b[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
        at += 2 + (std::size_t(b[at + 2]) << 8 | b[at + 3]);
    }
    return 0;
}

}  // namespace

std::optional<JpegFacts> jpeg_facts(std::span<const std::uint8_t> file) {
    if (pictures::sniff_picture_format(file) != pictures::PictureFormat::Jpeg) return std::nullopt;
    const auto loaded = pictures::load_picture(file, pictures::PictureFormat::Jpeg, pictures::default_picture_limits);
    if (!loaded) return std::nullopt;
    return JpegFacts{frame_marker(file) == 0xC0, loaded->picture.width, loaded->picture.height};
}

}  // namespace content::testing
