// The picture loader over any bytes: sniffed, decoded under limits small enough for the
// fuzzer's memory, then placed as RGB. Nothing in the bytes may crash a decoder, hang it,
// read out of bounds or allocate past the limits.

#include <cstddef>
#include <cstdint>
#include <span>

#include "cmyk_warm_up.hpp"
#include "pictures/load_picture.hpp"
#include "pictures/picture_to_rgb.hpp"
#include "pictures/sniff.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    pictures::PictureLimits limits = pictures::default_picture_limits;
    limits.max_bytes = 64u << 20;
    limits.max_pixels = 16u << 20;
    limits.max_width = 16384;
    limits.max_height = 16384;
    limits.max_profile_bytes = 1u << 20;
    const pictures::PictureFormat format = pictures::sniff_picture_format(bytes);
    if (format == pictures::PictureFormat::None) return 0;
    auto loaded = pictures::load_picture(bytes, format, limits);
    if (loaded) (void)pictures::picture_to_rgb(std::move(loaded->picture), loaded->meta, limits);
    return 0;
}
