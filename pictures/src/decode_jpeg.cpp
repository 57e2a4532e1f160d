// JPEG through the TurboJPEG interface of libjpeg-turbo; the metadata comes from the
// file's own APP segments.

#include <cstring>
#include <string_view>

#include <turbojpeg.h>

#include "device_to_rgb.hpp"
#include "image_decoder.hpp"

namespace pictures {

namespace {

using Bytes = std::span<const std::uint8_t>;

// The APP segments before the first scan that carry metadata.
struct JpegSegments {
    std::vector<Bytes> icc_chunks;  // APP2 "ICC_PROFILE\0", in file order
    std::optional<Bytes> exif;  // APP1 "Exif\0\0" (kept with its prefix)
    std::optional<Bytes> xmp;  // APP1 XMP namespace, without it
    std::optional<Bytes> iptc;  // APP13 "Photoshop 3.0\0"
};

bool has_prefix(Bytes b, std::string_view prefix) {
    return b.size() >= prefix.size() && std::memcmp(b.data(), prefix.data(), prefix.size()) == 0;
}

JpegSegments scan_segments(Bytes b) {
    using namespace std::string_view_literals;
    JpegSegments found;
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xDA || marker == 0xD9) break;
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = std::size_t(b[at + 2]) << 8 | b[at + 3];
        if (length < 2 || at + 2 + length > b.size()) break;
        const Bytes body = b.subspan(at + 4, length - 2);
        constexpr std::string_view kIcc = "ICC_PROFILE\0"sv;
        constexpr std::string_view kXmp = "http://ns.adobe.com/xap/1.0/\0"sv;
        constexpr std::string_view kIptc = "Photoshop 3.0\0"sv;
        if (marker == 0xE2 && has_prefix(body, kIcc) && body.size() >= kIcc.size() + 2) {
            found.icc_chunks.push_back(body.subspan(kIcc.size() + 2));
        } else if (marker == 0xE1 && !found.exif && has_prefix(body, "Exif\0\0"sv)) {
            found.exif = body;
        } else if (marker == 0xE1 && !found.xmp && has_prefix(body, kXmp)) {
            found.xmp = body.subspan(kXmp.size());
        } else if (marker == 0xED && !found.iptc && has_prefix(body, kIptc)) {
            found.iptc = body.subspan(kIptc.size());
        }
        at += 2 + length;
    }
    return found;
}

std::optional<Blob> blob(const std::optional<Bytes>& b) {
    if (!b) return std::nullopt;
    return Blob(b->begin(), b->end());
}

class JpegDecoder final : public ImageDecoder {
public:
    JpegDecoder(tjhandle handle, Bytes bytes, int width, int height, int colorspace, const DecoderLimits& limits)
        : handle_(handle), bytes_(bytes), width_(width), height_(height), colorspace_(colorspace),
          max_alloc_(limits.max_alloc), max_metadata_(limits.max_metadata), segments_(scan_segments(bytes)) {}
    ~JpegDecoder() override { tjDestroy(handle_); }

    std::uint64_t width() const override { return std::uint64_t(width_); }
    std::uint64_t height() const override { return std::uint64_t(height_); }
    ColorType color_type() const override { return colorspace_ == TJCS_GRAY ? ColorType::L8 : ColorType::Rgb8; }
    // CMYK comes out as sRGB, which its ink profile no longer describes.
    std::optional<Blob> icc() override { return cmyk() ? std::nullopt : stored_icc(); }
    std::optional<Blob> exif() override { return blob(segments_.exif); }
    std::optional<Blob> xmp() override { return blob(segments_.xmp); }
    std::optional<Blob> iptc() override { return blob(segments_.iptc); }

    // CMYK inks are decoded whole before they become RGB.
    std::uint64_t scratch_bytes() const override { return cmyk() ? width() * height() * 4 : 0; }

    tl::expected<void, CodecError> decode(SampleBuffer& samples) override {
        std::uint8_t* out = samples_of<std::uint8_t>(samples);
        if (!cmyk()) return run(out, colorspace_ == TJCS_GRAY ? TJPF_GRAY : TJPF_RGB);
        auto inks = alloc_sample_buffer(SampleKind::U8, scratch_bytes(), max_alloc_);
        if (!inks) return tl::unexpected(CodecError{CodecError::Kind::Limits, inks.error().display()});
        if (auto done = run(samples_of<std::uint8_t>(*inks), TJPF_CMYK); !done) return done;
        auto conversion = DeviceToRgb::make(ColorSpaceKind::Cmyk, within_limit(stored_icc(), max_metadata_));
        if (!conversion) return tl::unexpected(colour_failed(conversion.error()));
        // Stored inverted, as Adobe writes them: 255 is no ink.
        const std::size_t row = std::size_t(width_) * 4;
        std::vector<float> device(row);
        for (std::size_t y = 0; y < std::size_t(height_); ++y) {
            read_samples_f32(*inks, y * row, device);
            for (float& v : device) v = 1 - v;
            auto done = conversion->convert_to(std::span<const float>(device), out + y * std::size_t(width_) * 3, 3);
            if (!done) return tl::unexpected(colour_failed(done.error()));
        }
        return {};
    }

private:
    std::optional<Blob> stored_icc() const {
        if (segments_.icc_chunks.empty()) return std::nullopt;
        Blob out;
        for (const Bytes& chunk : segments_.icc_chunks) out.insert(out.end(), chunk.begin(), chunk.end());
        return out;
    }

    bool cmyk() const { return colorspace_ == TJCS_CMYK || colorspace_ == TJCS_YCCK; }

    tl::expected<void, CodecError> run(std::uint8_t* out, int format) {
        const int status = tjDecompress2(handle_, bytes_.data(), static_cast<unsigned long>(bytes_.size()), out, width_,
                                         0, height_, format, TJFLAG_ACCURATEDCT);
        if (status != 0 && tjGetErrorCode(handle_) == TJERR_FATAL) {
            return tl::unexpected(CodecError{CodecError::Kind::Decoding, tjGetErrorStr2(handle_)});
        }
        return {};
    }

    tjhandle handle_;
    Bytes bytes_;
    int width_, height_, colorspace_;
    std::uint64_t max_alloc_, max_metadata_;
    JpegSegments segments_;
};

}  // namespace

DecoderResult make_jpeg_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    tjhandle handle = tjInitDecompress();
    if (handle == nullptr) return tl::unexpected(CodecError{CodecError::Kind::Limits, tjGetErrorStr2(nullptr)});
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle, bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height,
                            &subsampling, &colorspace) != 0) {
        CodecError error{CodecError::Kind::Decoding, tjGetErrorStr2(handle)};
        tjDestroy(handle);
        return tl::unexpected(std::move(error));
    }
    const std::uint64_t decoded_bpp = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK ? 4 : 3;
    if (auto fits = check_decoder_size(std::uint64_t(width), std::uint64_t(height), decoded_bpp, limits); !fits) {
        tjDestroy(handle);
        return tl::unexpected(fits.error());
    }
    return std::make_unique<JpegDecoder>(handle, bytes, width, height, colorspace, limits);
}

}  // namespace pictures
