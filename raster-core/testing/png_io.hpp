/*
 * Converts between PNG bytes and 8-bit RGBA pictures through libpng's simplified API, in memory.
 * The file functions are thin layers over the memory ones: reading loads the whole file and
 * decodes it, writing encodes first and then stores the bytes. Failed reads come back as an empty
 * optional.
 */
#pragma once
// PNG bytes for the tests: pictures made in code, goldens read and written.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <png.h>

namespace raster_core::testing {

struct Rgba {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // straight RGBA
};

inline std::vector<std::uint8_t> encode_png(const Rgba& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng refuses an image whose version is not set, and the rest must start as zeros.
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the second call writes and sets the
    // size really used. A row stride of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels.data(), 0, nullptr);
    std::vector<std::uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// The picture of PNG bytes as 8-bit straight RGBA; none when libpng refuses them.
inline std::optional<Rgba> decode_png(std::span<const std::uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // Set between the two read steps, this makes libpng convert any PNG to four 8-bit channels,
    // and PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGBA;
    Rgba out{image.width, image.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return std::nullopt;
    return out;
}

inline std::optional<Rgba> read_png_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode_png(bytes);
}

inline bool write_png_file(const std::string& path, const Rgba& picture) {
    const std::vector<std::uint8_t> bytes = encode_png(picture);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace raster_core::testing
