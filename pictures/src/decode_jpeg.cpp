// JPEG through libjpeg-turbo's scanline interface, a row at a time; the metadata comes
// from the file's own APP segments. libjpeg reports errors by a long jump; every function
// that sets the jump point below holds nothing with a destructor.

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <jerror.h>
#include <jpeglib.h>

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

// The library's state; the error manager comes first, as libjpeg hands back a pointer to it.
struct JpegState {
    jpeg_error_mgr errors{};
    jpeg_decompress_struct info{};
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    bool ended_early = false;
};

JpegState& state_of(j_common_ptr info) { return *reinterpret_cast<JpegState*>(info->err); }

void on_error(j_common_ptr info) {
    JpegState& s = state_of(info);
    (*info->err->format_message)(info, s.message);
    std::longjmp(s.jump, 1);
}

// Image data that run out make libjpeg warn that it hit a marker and fill the rest of the
// picture with grey, and scans out of order (a detail scan before its first) leave parts
// of it grey as well: the decode stops there instead. It also warns of the end of the data
// when only the end marker is missing, which leaves every pixel in place, and of other
// things that leave it going.
void on_message(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level >= 0 || (code != JWRN_HIT_MARKER && code != JWRN_BOGUS_PROGRESSION)) return;
    JpegState& s = state_of(info);
    s.ended_early = code == JWRN_HIT_MARKER;
    (*info->err->format_message)(info, s.message);
    std::longjmp(s.jump, 1);
}

CodecError jpeg_failed(const JpegState& s) {
    if (s.ended_early) return codec_ends_early();
    const int code = s.errors.msg_code;
    const bool memory = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE;
    return {memory ? CodecError::Kind::Limits : CodecError::Kind::Decoding, s.message};
}

void limit_memory(JpegState& s, std::uint64_t bytes) {
    s.info.mem->max_memory_to_use = static_cast<long>(std::min<std::uint64_t>(bytes, LONG_MAX));
}

bool read_header(JpegState& s, Bytes bytes, std::uint64_t max_alloc) {
    if (setjmp(s.jump)) return false;
    jpeg_create_decompress(&s.info);
    limit_memory(s, max_alloc);
    jpeg_mem_src(&s.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&s.info, TRUE);
    return true;
}

// Every scanline in `space`, each into a row made just before it is written.
bool read_rows(JpegState& s, J_COLOR_SPACE space, SampleRows& rows) {
    if (setjmp(s.jump)) return false;
    s.info.out_color_space = space;
    s.info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&s.info);
    while (s.info.output_scanline < s.info.output_height) {
        JSAMPROW row = rows.rows<std::uint8_t>(s.info.output_scanline, 1);
        jpeg_read_scanlines(&s.info, &row, 1);
    }
    return true;
}

class JpegDecoder final : public ImageDecoder {
public:
    JpegDecoder(std::unique_ptr<JpegState> s, Bytes bytes, const DecoderLimits& limits)
        : s_(std::move(s)), max_alloc_(limits.max_alloc), max_metadata_(limits.max_metadata),
          segments_(scan_segments(bytes)) {}
    ~JpegDecoder() override { jpeg_destroy_decompress(&s_->info); }

    std::uint64_t width() const override { return s_->info.image_width; }
    std::uint64_t height() const override { return s_->info.image_height; }
    ColorType color_type() const override { return gray() ? ColorType::L8 : ColorType::Rgb8; }
    // CMYK comes out as sRGB, which its ink profile no longer describes.
    std::optional<Blob> icc() override { return cmyk() ? std::nullopt : stored_icc(); }
    std::optional<Blob> exif() override { return blob(segments_.exif); }
    std::optional<Blob> xmp() override { return blob(segments_.xmp); }
    std::optional<Blob> iptc() override { return blob(segments_.iptc); }

    // CMYK inks are decoded whole before they become RGB, and a file of several scans
    // keeps the coefficients of every block until its last.
    std::uint64_t scratch_bytes() const override { return ink_bytes() + coefficient_bytes(); }

    tl::expected<void, CodecError> decode(SampleRows& rows) override {
        // libjpeg's own allocations get what the picture and the inks leave.
        const std::uint64_t held = width() * height() * color_type_info(color_type()).bytes_per_pixel + ink_bytes();
        limit_memory(*s_, max_alloc_ - std::min(max_alloc_, held));
        if (!cmyk()) return run(gray() ? JCS_GRAYSCALE : JCS_RGB, rows);
        auto ink_rows = SampleRows::make(SampleKind::U8, width() * 4, height(), max_alloc_);
        if (!ink_rows) return tl::unexpected(CodecError{CodecError::Kind::Limits, ink_rows.error().display()});
        if (auto done = run(JCS_CMYK, *ink_rows); !done) return done;
        const SampleBuffer inks = std::move(*ink_rows).finish();
        auto conversion = DeviceToRgb::make(ColorSpaceKind::Cmyk, within_limit(stored_icc(), max_metadata_));
        if (!conversion) return tl::unexpected(colour_failed(conversion.error()));
        // Stored inverted, as Adobe writes them: 255 is no ink.
        const std::size_t row = std::size_t(width()) * 4;
        std::vector<float> device(row);
        for (std::size_t y = 0; y < rows.height(); ++y) {
            read_samples_f32(inks, y * row, device);
            for (float& v : device) v = 1 - v;
            auto done = conversion->convert_to(std::span<const float>(device), rows.rows<std::uint8_t>(y, 1), 3);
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

    std::uint64_t ink_bytes() const { return cmyk() ? width() * height() * 4 : 0; }

    std::uint64_t coefficient_bytes() const {
        if (!jpeg_has_multiple_scans(&s_->info)) return 0;
        const auto rounded = [](std::uint64_t n, std::uint64_t by) { return (n + by - 1) / by * by; };
        std::uint64_t blocks = 0;
        for (int c = 0; c < s_->info.num_components; ++c) {
            const jpeg_component_info& component = s_->info.comp_info[c];
            blocks += rounded(component.width_in_blocks, std::uint64_t(component.h_samp_factor)) *
                      rounded(component.height_in_blocks, std::uint64_t(component.v_samp_factor));
        }
        return blocks * sizeof(JBLOCK);
    }

    bool gray() const { return s_->info.jpeg_color_space == JCS_GRAYSCALE; }
    bool cmyk() const { return s_->info.jpeg_color_space == JCS_CMYK || s_->info.jpeg_color_space == JCS_YCCK; }

    tl::expected<void, CodecError> run(J_COLOR_SPACE space, SampleRows& rows) {
        if (!read_rows(*s_, space, rows)) return tl::unexpected(jpeg_failed(*s_));
        return {};
    }

    std::unique_ptr<JpegState> s_;
    std::uint64_t max_alloc_, max_metadata_;
    JpegSegments segments_;
};

}  // namespace

DecoderResult make_jpeg_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    auto s = std::make_unique<JpegState>();
    s->info.err = jpeg_std_error(&s->errors);
    s->errors.error_exit = on_error;
    s->errors.emit_message = on_message;
    JpegState& state = *s;
    if (!read_header(state, bytes, limits.max_alloc)) {
        CodecError error = jpeg_failed(state);
        jpeg_destroy_decompress(&state.info);
        return tl::unexpected(std::move(error));
    }
    auto decoder = std::make_unique<JpegDecoder>(std::move(s), bytes, limits);
    const J_COLOR_SPACE stored = state.info.jpeg_color_space;
    const std::uint64_t decoded_bpp = stored == JCS_CMYK || stored == JCS_YCCK ? 4 : 3;
    if (auto fits = check_decoder_size(decoder->width(), decoder->height(), decoded_bpp, limits); !fits) {
        return tl::unexpected(fits.error());
    }
    return decoder;
}

}  // namespace pictures
