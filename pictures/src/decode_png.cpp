// PNG through libpng. libpng reports errors by a long jump; every function that sets the
// jump point below holds nothing with a destructor.

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <limits>

#include <png.h>
#include <zlib.h>

#include "image_decoder.hpp"

namespace pictures {

namespace {

struct PngState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    char message[256] = {};
    bool over_limit = false;  // libpng warns of a broken user limit before it fails
    std::uint64_t max_metadata = 0;
    std::optional<Blob> xmp;
    std::jmp_buf jump;
};

void on_error(png_structp png, png_const_charp text) {
    auto* s = static_cast<PngState*>(png_get_error_ptr(png));
    std::strncpy(s->message, text != nullptr ? text : "", sizeof s->message - 1);
    std::longjmp(s->jump, 1);
}

void on_warning(png_structp png, png_const_charp text) {
    auto* s = static_cast<PngState*>(png_get_error_ptr(png));
    if (text != nullptr && std::strstr(text, "user limit") != nullptr) s->over_limit = true;
}

void read_bytes(png_structp png, png_bytep out, png_size_t length) {
    auto* s = static_cast<PngState*>(png_get_io_ptr(png));
    if (length > s->bytes.size() - s->at) png_error(png, "unexpected end of file");
    std::memcpy(out, s->bytes.data() + s->at, length);
    s->at += length;
}

constexpr char kXmpKeyword[] = "XML:com.adobe.xmp";

// Inflates a zlib stream, or gives nothing when it is broken or longer than `limit`.
std::optional<Blob> inflate_bounded(std::span<const std::uint8_t> in, std::uint64_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    Blob out;
    int status = Z_OK;
    while (status == Z_OK && out.size() <= limit) {
        const std::size_t at = out.size();
        out.resize(at + std::min<std::uint64_t>(limit + 1 - at, 1 << 16));
        z.next_out = out.data() + at;
        z.avail_out = static_cast<uInt>(out.size() - at);
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(out.size() - z.avail_out);
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END || out.size() > limit) return std::nullopt;
    return out;
}

// Text chunks come here instead of into libpng: only the first XMP packet is kept, and a
// compressed one is inflated no further than the metadata limit. Others are dropped unread.
int on_text_chunk(png_structp png, png_unknown_chunkp chunk) {
    auto* s = static_cast<PngState*>(png_get_user_chunk_ptr(png));
    if (std::memcmp(chunk->name, "iTXt", 4) != 0 || s->xmp) return 1;
    // keyword, compression flag and method, language and translated keyword, text
    const std::span<const std::uint8_t> data(chunk->data, chunk->size);
    constexpr std::size_t key = sizeof kXmpKeyword;
    if (data.size() < key + 2 || std::memcmp(data.data(), kXmpKeyword, key) != 0) return 1;
    const bool compressed = data[key] != 0;
    auto rest = data.subspan(key + 2);
    for (int field = 0; field < 2; ++field) {
        const auto end = std::find(rest.begin(), rest.end(), std::uint8_t{0});
        if (end == rest.end()) return 1;
        rest = rest.subspan(std::size_t(end - rest.begin()) + 1);
    }
    if (compressed) s->xmp = inflate_bounded(rest, s->max_metadata);
    else if (rest.size() <= s->max_metadata) s->xmp = Blob(rest.begin(), rest.end());
    return 1;
}

std::uint32_t limit32(std::uint64_t v) { return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, 0x7FFFFFFF)); }

bool read_header(PngState& s, const DecoderLimits& limits) {
    if (setjmp(s.jump)) return false;
    png_set_user_limits(s.png, limit32(limits.max_width), limit32(limits.max_height));
    // The profile and EXIF up to the blob limit are read, never less than libpng reads by
    // default; text chunks go to our own reader.
    png_set_chunk_malloc_max(s.png, std::max<std::uint64_t>(limits.max_metadata, PNG_USER_CHUNK_MALLOC_MAX));
    s.max_metadata = limits.max_metadata;
    static constexpr png_byte text_chunks[] = "tEXt\0zTXt\0iTXt";
    png_set_keep_unknown_chunks(s.png, PNG_HANDLE_CHUNK_NEVER, text_chunks, 3);
    png_set_read_user_chunk_fn(s.png, &s, on_text_chunk);
    png_set_read_fn(s.png, &s, read_bytes);
    png_read_info(s.png, s.info);
    const int type = png_get_color_type(s.png, s.info);
    const int depth = png_get_bit_depth(s.png, s.info);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(s.png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(s.png);
    if (png_get_valid(s.png, s.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(s.png);
    if (depth == 16 && std::endian::native == std::endian::little) png_set_swap(s.png);
    png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    return true;
}

// Row by row, pass by pass as libpng's own whole-picture read goes, but each row is made
// only when a pass first writes into it.
bool read_rows(PngState& s, SampleRows& rows) {
    if (setjmp(s.jump)) return false;
    const int passes = png_set_interlace_handling(s.png);
    const bool interlaced = png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t y = 0; y < rows.height(); ++y) {
            const bool written = !interlaced || PNG_ROW_IN_INTERLACE_PASS(y, pass);
            png_read_row(s.png, written ? rows.row_bytes(y, 1) : nullptr, nullptr);
        }
    }
    return true;
}

std::uint64_t big_endian_at(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint64_t(b[at]) << 24 | std::uint64_t(b[at + 1]) << 16 | std::uint64_t(b[at + 2]) << 8 | b[at + 3];
}

// The bytes of the picture's data stream as the filters see them: each row its filter byte
// and its packed samples, pass after pass when interlaced. Read from the header chunk,
// which libpng has checked.
std::uint64_t filtered_bytes(std::span<const std::uint8_t> b) {
    const std::uint64_t width = big_endian_at(b, 16), height = big_endian_at(b, 20);
    static constexpr std::uint64_t kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
    const std::uint64_t bits = b[24] * kChannels[std::min<std::size_t>(b[25], 6)];
    const auto rows = [&](std::uint64_t count, std::uint64_t columns) {
        return columns == 0 ? 0 : count * (1 + (columns * bits + 7) / 8);
    };
    if (b[28] == PNG_INTERLACE_NONE) return rows(height, width);
    std::uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass) total += rows(PNG_PASS_ROWS(height, pass), PNG_PASS_COLS(width, pass));
    return total;
}

// The lengths of the image data chunks together.
std::uint64_t image_data_bytes(std::span<const std::uint8_t> b) {
    std::uint64_t total = 0;
    for (std::size_t at = 8; at + 8 <= b.size();) {
        const std::uint64_t length = big_endian_at(b, at);
        if (std::memcmp(b.data() + at + 4, "IDAT", 4) == 0) total += length;
        if (length > b.size() - at - 8) break;
        at += 12 + length;
    }
    return total;
}

// Deflate makes at most 1032 bytes of one.
constexpr std::uint64_t kDeflateRatio = 1032;

class PngDecoder final : public ImageDecoder {
public:
    explicit PngDecoder(std::unique_ptr<PngState> s) : s_(std::move(s)) {}
    ~PngDecoder() override { png_destroy_read_struct(&s_->png, &s_->info, nullptr); }

    std::uint64_t width() const override { return png_get_image_width(s_->png, s_->info); }
    std::uint64_t height() const override { return png_get_image_height(s_->png, s_->info); }
    ColorType color_type() const override {
        const bool wide = png_get_bit_depth(s_->png, s_->info) == 16;
        switch (png_get_channels(s_->png, s_->info)) {
            case 1: return wide ? ColorType::L16 : ColorType::L8;
            case 2: return wide ? ColorType::La16 : ColorType::La8;
            case 3: return wide ? ColorType::Rgb16 : ColorType::Rgb8;
            default: return wide ? ColorType::Rgba16 : ColorType::Rgba8;
        }
    }
    std::optional<Blob> icc() override {
        png_charp name = nullptr;
        int compression = 0;
        png_bytep data = nullptr;
        png_uint_32 length = 0;
        if (png_get_iCCP(s_->png, s_->info, &name, &compression, &data, &length) == 0 || data == nullptr) return {};
        return Blob(data, data + length);
    }
    std::optional<Blob> exif() override {
        png_bytep data = nullptr;
        png_uint_32 length = 0;
        if (png_get_eXIf_1(s_->png, s_->info, &length, &data) == 0 || data == nullptr) return {};
        return Blob(data, data + length);
    }
    std::optional<Blob> xmp() override { return s_->xmp; }
    tl::expected<void, CodecError> decode(SampleRows& rows) override {
        // Rows are made before the data that fill them are inflated, so data too short to
        // hold the picture are refused first.
        if (image_data_bytes(s_->bytes) * kDeflateRatio < filtered_bytes(s_->bytes))
            return tl::unexpected(codec_ends_early());
        if (!read_rows(*s_, rows)) return tl::unexpected(CodecError{CodecError::Kind::Decoding, s_->message});
        return {};
    }

private:
    std::unique_ptr<PngState> s_;
};

}  // namespace

DecoderResult make_png_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    auto s = std::make_unique<PngState>();
    s->bytes = bytes;
    s->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, s.get(), on_error, on_warning);
    if (s->png == nullptr) return tl::unexpected(CodecError{CodecError::Kind::Limits, "out of memory"});
    s->info = png_create_info_struct(s->png);
    if (s->info == nullptr) {
        png_destroy_read_struct(&s->png, nullptr, nullptr);
        return tl::unexpected(CodecError{CodecError::Kind::Limits, "out of memory"});
    }
    PngState& state = *s;
    auto decoder = std::make_unique<PngDecoder>(std::move(s));
    if (!read_header(state, limits)) {
        const auto kind = state.over_limit ? CodecError::Kind::Limits : CodecError::Kind::Decoding;
        return tl::unexpected(CodecError{kind, state.message});
    }
    return decoder;
}

}  // namespace pictures
