// BMP and Radiance HDR through stb_image, which reads the whole picture in one call.

#include <cstring>
#include <limits>

#include <stb/stb_image.h>

#include "image_decoder.hpp"

namespace pictures {

namespace {

CodecError stb_error() {
    const char* reason = stbi_failure_reason();
    return {CodecError::Kind::Decoding, reason != nullptr ? reason : "the image could not be read"};
}

// The fewest bytes a file of this size can hold, since stb_image fills rows that are not
// there: BMP rows are stored whole, four-byte aligned, from the pixel data offset on;
// Radiance HDR rows are flat pixels of 4 bytes, or run-length coded, where each of the four
// components takes at least two bytes per 127 pixels after a 4-byte row header.
std::uint64_t least_file_bytes(std::span<const std::uint8_t> b, std::uint64_t w, std::uint64_t h, bool hdr) {
    if (hdr) {
        const bool coded = w >= 8 && w < 32768;
        return h * (coded ? 4 + 4 * 2 * ((w + 126) / 127) : 4 * w);
    }
    if (b.size() < 30) return std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t header = little_endian_at(b, 14, 4);
    const std::uint64_t bits = header == 12 ? std::uint64_t(b[24] | b[25] << 8) : std::uint64_t(b[28] | b[29] << 8);
    return little_endian_at(b, 10, 4) + (w * bits + 31) / 32 * 4 * h;
}

class StbDecoder final : public ImageDecoder {
public:
    StbDecoder(std::span<const std::uint8_t> bytes, int width, int height, int components, bool hdr)
        : bytes_(bytes), width_(width), height_(height), components_(components), hdr_(hdr) {}

    std::uint64_t width() const override { return std::uint64_t(width_); }
    std::uint64_t height() const override { return std::uint64_t(height_); }
    ColorType color_type() const override {
        if (hdr_) return ColorType::Rgb32F;
        return components_ == 4 || components_ == 2 ? ColorType::Rgba8 : ColorType::Rgb8;
    }
    // stb_image decodes into a picture of its own, copied over afterwards.
    std::uint64_t scratch_bytes() const override {
        return width() * height() * color_type_info(color_type()).bytes_per_pixel;
    }

    tl::expected<void, CodecError> decode(SampleRows& rows) override {
        // Before stb_image allocates its picture, and after the size checks.
        if (bytes_.size() < least_file_bytes(bytes_, width(), height(), hdr_))
            return tl::unexpected(codec_ends_early());
        int w = 0, h = 0, n = 0;
        const int wanted = hdr_ ? 3 : (color_type() == ColorType::Rgba8 ? 4 : 3);
        const auto length = static_cast<int>(bytes_.size());
        void* pixels = hdr_ ? static_cast<void*>(stbi_loadf_from_memory(bytes_.data(), length, &w, &h, &n, wanted))
                            : static_cast<void*>(stbi_load_from_memory(bytes_.data(), length, &w, &h, &n, wanted));
        if (pixels == nullptr) return tl::unexpected(stb_error());
        const bool same = w == width_ && h == height_;
        if (same) {
            std::memcpy(rows.row_bytes(0, rows.height()), pixels,
                        rows.row_samples() * rows.height() * bytes_per_sample(rows.kind()));
        }
        stbi_image_free(pixels);
        if (!same) return tl::unexpected(CodecError{CodecError::Kind::Decoding, "the image changed its size"});
        return {};
    }

private:
    std::span<const std::uint8_t> bytes_;
    int width_, height_, components_;
    bool hdr_;
};

DecoderResult make_stb_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits, bool hdr) {
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) {
        return tl::unexpected(CodecError{CodecError::Kind::Limits, "the file is too long"});
    }
    int w = 0, h = 0, n = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n) == 0) {
        return tl::unexpected(stb_error());
    }
    if (auto fits = check_decoder_size(std::uint64_t(w), std::uint64_t(h), hdr ? 12 : 4, limits); !fits) {
        return tl::unexpected(fits.error());
    }
    return std::make_unique<StbDecoder>(bytes, w, h, n, hdr);
}

}  // namespace

DecoderResult make_bmp_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    return make_stb_decoder(bytes, limits, false);
}

DecoderResult make_hdr_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    return make_stb_decoder(bytes, limits, true);
}

}  // namespace pictures
