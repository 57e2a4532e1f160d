// TIFF and BigTIFF through libtiff, read from memory. Strips of 8- and 16-bit grey or RGB
// and 32-bit float RGB are read as they are stored; 8- and 16-bit CMYK and Lab become RGB
// through the colour profiles; every other layout goes through libtiff's RGBA reader as
// 8-bit RGBA. Colour comes back straight whatever the file's alpha.

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

#include <tiffio.h>

#include "device_to_rgb.hpp"
#include "image_decoder.hpp"
#include "pictures/unpremultiply.hpp"

namespace pictures {

namespace {

// Handle for libtiff's I/O callbacks and user pointer of on_error. `bytes` only views the file, so
// the caller's buffer must outlive the decoder; libtiff keeps this struct's address, so it lives
// on the heap and stays put when its owner moves.
struct Memory {
    std::span<const std::uint8_t> bytes;
    toff_t at = 0;
    char message[256] = {};
};

// Reads short near the end and gives 0 past it: with 100 bytes and `at` 90, a request for 20
// yields 10, the next 0. seek_proc can leave `at` beyond the end, so the test must come before the
// subtraction, which would wrap.
tmsize_t read_proc(thandle_t h, void* out, tmsize_t size) {
    auto* m = static_cast<Memory*>(h);
    if (size <= 0 || m->at >= m->bytes.size()) return 0;
    const std::size_t n = std::min<std::size_t>(std::size_t(size), m->bytes.size() - m->at);
    std::memcpy(out, m->bytes.data() + m->at, n);
    m->at += n;
    return tmsize_t(n);
}

tmsize_t write_proc(thandle_t, void*, tmsize_t) { return 0; }

// The position is not clamped here; read_proc deals with one past the end. toff_t is unsigned, so
// a backward offset arrives wrapped and the addition wraps it back.
toff_t seek_proc(thandle_t h, toff_t offset, int whence) {
    auto* m = static_cast<Memory*>(h);
    const toff_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->bytes.size() : 0;
    m->at = base + offset;
    return m->at;
}

// Nothing to release: the bytes belong to the caller and the Memory to the decoder.
int close_proc(thandle_t) { return 0; }
toff_t size_proc(thandle_t h) { return static_cast<Memory*>(h)->bytes.size(); }
// Zero means no mapping, which leaves read_proc as the one way to the bytes.
int map_proc(thandle_t, void**, toff_t*) { return 0; }
void unmap_proc(thandle_t, void*, toff_t) {}

// Keeps the latest message, cut to the buffer, for failed() and make_tiff_decoder. Returning 1
// tells libtiff the error is handled, so its global handler does not print it too.
int on_error(TIFF*, void* user, const char*, const char* format, va_list args) {
    auto* m = static_cast<Memory*>(user);
    std::vsnprintf(m->message, sizeof m->message, format, args);
    return 1;
}

int on_warning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// libtiff writes through an untyped pointer, so T must be exactly the type it stores for the tag:
// 16 bits for samples per pixel, 32 for the width. The fallback serves tags that are absent and
// have no default in libtiff.
template <class T>
T field(TIFF* tif, ttag_t tag, T fallback) {
    T value = fallback;
    return TIFFGetFieldDefaulted(tif, tag, &value) == 1 ? value : fallback;
}

// Copies the tag's data, since the pointer stays libtiff's. `unit` turns the count into bytes:
// with the 4 passed for IPTC, a count of 10 copies 40 bytes.
std::optional<Blob> counted_blob(TIFF* tif, ttag_t tag, std::size_t unit) {
    std::uint32_t count = 0;
    void* data = nullptr;
    if (TIFFGetField(tif, tag, &count, &data) != 1 || data == nullptr) return std::nullopt;
    const auto* p = static_cast<const std::uint8_t*>(data);
    return Blob(p, p + std::size_t(count) * unit);
}

// CMYK and Lab samples as stored: 8 or 16 bits, interleaved, in strips or tiles.
struct DeviceLayout {
    ColorSpaceKind model = ColorSpaceKind::Cmyk;
    // Kept beside the model because CIELAB and ICCLAB share the Lab model but store a and b
    // differently.
    std::uint16_t photometric = PHOTOMETRIC_SEPARATED;
};

// The stored sample of channel `c` (of `channels` colour channels) as a device value: inks
// 0..1 as stored (0 is no ink), L 0..100, a and b signed (CIELAB) or offset by 128 (ICCLAB).
template <class T>
float device_value(T raw, std::size_t c, std::uint16_t photometric) {
    constexpr bool wide = sizeof(T) == 2;
    constexpr float top = wide ? 65535.0f : 255.0f;
    if (photometric == PHOTOMETRIC_SEPARATED) return static_cast<float>(raw) / top;
    // L spans the full range of the sample: 255 in 8 bits and 65535 in 16 both give 100.
    if (c == 0) return static_cast<float>(raw) * (100.0f / top);
    const float scale = wide ? 1.0f / 256 : 1.0f;
    // Sixteen-bit a and b carry 8 fractional bits, so 0x8000 / 256 - 128 is 0, just as 128 is in 8
    // bits.
    if (photometric == PHOTOMETRIC_ICCLAB) return static_cast<float>(raw) * scale - 128;
    using Signed = std::conditional_t<wide, std::int16_t, std::int8_t>;
    // Reinterpreted as signed before scaling: the byte 0xF0 gives -16, and so does 0xF000 / 256 in
    // 16 bits.
    return static_cast<float>(static_cast<Signed>(raw)) * scale;
}

// The constructor settles one of three routes and decode() follows it: scanlines_ when
// stored_type() finds a match, device_ when only device_layout() does, otherwise decode_rgba()
// with type_ left at Rgba8. color_type() must agree with the route, as the rows to fill are laid
// out by it.
class TiffDecoder final : public ImageDecoder {
public:
    TiffDecoder(std::unique_ptr<Memory> memory, TIFF* tif, std::uint64_t max_metadata)
        : memory_(std::move(memory)), tif_(tif), max_metadata_(max_metadata) {
        width_ = field<std::uint32_t>(tif, TIFFTAG_IMAGEWIDTH, 0);
        height_ = field<std::uint32_t>(tif, TIFFTAG_IMAGELENGTH, 0);
        // Read before stored_type() and device_layout(), which both test it.
        spp_ = field<std::uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        associated_ = associated_alpha();
        const auto stored = stored_type();
        device_ = stored ? std::nullopt : device_layout();
        scanlines_ = stored.has_value();
        if (stored) {
            type_ = *stored;
        } else if (device_) {
            const bool alpha = spp_ > color_channels(device_->model);
            const bool wide = field<std::uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 1) == 16;
            type_ =
                wide ? (alpha ? ColorType::Rgba16 : ColorType::Rgb16) : (alpha ? ColorType::Rgba8 : ColorType::Rgb8);
        }
    }
    // Runs before the members are destroyed, so memory_ still exists if libtiff calls back while
    // closing.
    ~TiffDecoder() override { TIFFClose(tif_); }

    std::uint64_t width() const override { return width_; }
    std::uint64_t height() const override { return height_; }
    ColorType color_type() const override { return type_; }
    // CMYK and Lab come out as sRGB, which their profile no longer describes.
    std::optional<Blob> icc() override {
        if (device_) return std::nullopt;
        return counted_blob(tif_, TIFFTAG_ICCPROFILE, 1);
    }
    std::optional<Blob> xmp() override { return counted_blob(tif_, TIFFTAG_XMLPACKET, 1); }
    std::optional<Blob> iptc() override { return counted_blob(tif_, TIFFTAG_RICHTIFFIPTC, 4); }
    // CMYK and Lab go through one stored strip row, or the rows of a tile the picture covers, at a time.
    std::uint64_t scratch_bytes() const override {
        if (!device_) return 0;
        if (!TIFFIsTiled(tif_)) return TIFFScanlineSize64(tif_);
        // A 256-row tile over a picture 100 rows high counts 100 rows. decode_device() sizes its
        // buffer from this same figure, so the two have to change together.
        return TIFFTileRowSize64(tif_) * std::min(field<std::uint32_t>(tif_, TIFFTAG_TILELENGTH, 0), height_);
    }

    tl::expected<void, CodecError> decode(SampleRows& rows) override {
        if (device_) {
            if (rows.kind() == SampleKind::U16) return decode_device<std::uint16_t>(rows);
            return decode_device<std::uint8_t>(rows);
        }
        if (!scanlines_) return decode_rgba(rows);
        const std::size_t row = std::size_t(width_) * color_type_info(type_).bytes_per_pixel;
        // TIFFReadScanline writes a whole stored line into the row, so the sizes must match
        // exactly or it would run past the end: 100 pixels of Rgb16 need 600 bytes.
        if (std::size_t(TIFFScanlineSize64(tif_)) != row) return failed();
        for (std::uint32_t y = 0; y < height_; ++y) {
            if (TIFFReadScanline(tif_, rows.row_bytes(y, 1), y, 0) < 0) return failed();
        }
        if (associated_) straighten(rows);
        return {};
    }

private:
    tl::expected<void, CodecError> failed() const {
        // The message is empty when one of the checks here refuses the file without libtiff having
        // reported anything.
        const char* text = memory_->message[0] != '\0' ? memory_->message : "the TIFF data could not be read";
        return tl::unexpected(CodecError{CodecError::Kind::Decoding, text});
    }

    bool associated_alpha() const {
        std::uint16_t count = 0;
        const std::uint16_t* kinds = nullptr;
        if (TIFFGetField(tif_, TIFFTAG_EXTRASAMPLES, &count, &kinds) != 1 || count == 0 || kinds == nullptr) {
            return false;
        }
        // Only the first extra sample counts; unassociated or unspecified alpha is taken as
        // straight already.
        return kinds[0] == EXTRASAMPLE_ASSOCALPHA;
    }

    void straighten(SampleRows& rows) const {
        const ColorTypeInfo info = color_type_info(type_);
        // A type without alpha has nothing to divide by, even if the file's tags claim an
        // associated one.
        if (!info.alpha) return;
        const std::size_t count = rows.row_samples() * rows.height();
        switch (rows.kind()) {
            case SampleKind::U8: return unpremultiply_u8({rows.all<std::uint8_t>(), count}, info.channels());
            case SampleKind::U16: return unpremultiply_u16({rows.all<std::uint16_t>(), count}, info.channels());
            case SampleKind::F32: return unpremultiply_f32({rows.all<float>(), count}, info.channels());
            // stored_type() yields no half-float type, so this case only completes the switch.
            case SampleKind::F16: return;
        }
    }

    // Through libtiff's RGBA reader a strip or a row of tiles at a time, stopping at the
    // first that does not read, so that rows are made only as the file fills them.
    tl::expected<void, CodecError> decode_rgba(SampleRows& rows) {
        char message[1024] = {};
        TIFFRGBAImage image{};
        // The 1 asks libtiff to stop at the first error rather than carry on with pixels missing.
        if (TIFFRGBAImageOK(tif_, message) != 1 || TIFFRGBAImageBegin(&image, tif_, 1, message) != 1) return failed();
        // Rows as stored: ask for the file's own orientation so that nothing is turned here.
        image.req_orientation = field<std::uint16_t>(tif_, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        const ttag_t band_tag = TIFFIsTiled(tif_) ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP;
        // The clamp keeps the step at 1 or more, so the loop advances, and cuts an oversized
        // rows-per-strip to the picture. With 64 rows per strip and a height of 100, the bands are
        // 64 and 36 rows.
        const std::uint32_t band = std::clamp<std::uint32_t>(field<std::uint32_t>(tif_, band_tag, height_), 1, height_);
        bool read = true;
        for (std::uint32_t y = 0; read && y < height_; y += band) {
            const std::uint32_t count = std::min(band, height_ - y);
            image.row_offset = static_cast<int>(y);
            // One 32-bit word per pixel, which fits because this route keeps type_ at Rgba8.
            auto* raster = reinterpret_cast<std::uint32_t*>(rows.row_bytes(y, count));
            read = TIFFRGBAImageGet(&image, raster, width_, count) == 1;
        }
        // Comes before the failure return so that the reader's buffers are released either way.
        TIFFRGBAImageEnd(&image);
        if (!read) return failed();
        const std::size_t count = rows.row_samples() * rows.height();
        std::uint8_t* out = rows.all<std::uint8_t>();
        // The reader packs ABGR into native 32-bit words: on little-endian hosts that is R, G, B, A in memory.
        if constexpr (std::endian::native == std::endian::big) {
            for (std::size_t i = 0; i < count; i += 4) std::reverse(out + i, out + i + 4);
        }
        // The reader premultiplies colour by alpha.
        unpremultiply_u8({out, count}, 4);
        return {};
    }

    // Picks layouts whose scanlines already match a ColorType in memory; libtiff brings wide
    // samples to host byte order itself. Tiles cannot be read by scanline, and separate planes
    // would give one channel at a time. White-is-zero grey, palettes and low bit depths fall
    // through.
    std::optional<ColorType> stored_type() const {
        if (TIFFIsTiled(tif_) || field<std::uint16_t>(tif_, TIFFTAG_PLANARCONFIG, 0) != PLANARCONFIG_CONTIG) {
            return std::nullopt;
        }
        const auto bits = field<std::uint16_t>(tif_, TIFFTAG_BITSPERSAMPLE, 1);
        const auto photometric = field<std::uint16_t>(tif_, TIFFTAG_PHOTOMETRIC, 0);
        const auto format = field<std::uint16_t>(tif_, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
        if (photometric == PHOTOMETRIC_MINISBLACK && format == SAMPLEFORMAT_UINT) {
            if (bits == 8 && spp_ <= 2) return spp_ == 1 ? ColorType::L8 : ColorType::La8;
            if (bits == 16 && spp_ <= 2) return spp_ == 1 ? ColorType::L16 : ColorType::La16;
        }
        if (photometric == PHOTOMETRIC_RGB && (spp_ == 3 || spp_ == 4)) {
            const bool alpha = spp_ == 4;
            if (format == SAMPLEFORMAT_UINT && bits == 8) return alpha ? ColorType::Rgba8 : ColorType::Rgb8;
            if (format == SAMPLEFORMAT_UINT && bits == 16) return alpha ? ColorType::Rgba16 : ColorType::Rgb16;
            if (format == SAMPLEFORMAT_IEEEFP && bits == 32) return alpha ? ColorType::Rgba32F : ColorType::Rgb32F;
        }
        return std::nullopt;
    }

    std::optional<DeviceLayout> device_layout() const {
        const auto bits = field<std::uint16_t>(tif_, TIFFTAG_BITSPERSAMPLE, 1);
        const auto format = field<std::uint16_t>(tif_, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
        const auto planar = field<std::uint16_t>(tif_, TIFFTAG_PLANARCONFIG, 0);
        if ((bits != 8 && bits != 16) || format != SAMPLEFORMAT_UINT || planar != PLANARCONFIG_CONTIG) {
            return std::nullopt;
        }
        const auto photometric = field<std::uint16_t>(tif_, TIFFTAG_PHOTOMETRIC, 0);
        // A file without the ink set tag counts as CMYK; other ink sets are left to the RGBA
        // reader.
        const bool cmyk_inks = field<std::uint16_t>(tif_, TIFFTAG_INKSET, INKSET_CMYK) == INKSET_CMYK;
        if (photometric == PHOTOMETRIC_SEPARATED && cmyk_inks && (spp_ == 4 || spp_ == 5)) {
            return DeviceLayout{ColorSpaceKind::Cmyk, photometric};
        }
        if ((photometric == PHOTOMETRIC_CIELAB || photometric == PHOTOMETRIC_ICCLAB) && (spp_ == 3 || spp_ == 4)) {
            return DeviceLayout{ColorSpaceKind::Lab, photometric};
        }
        return std::nullopt;
    }

    // Stored rows or tiles, a run of pixels at a time, through the profiles into RGB.
    template <class T>
    tl::expected<void, CodecError> decode_device(SampleRows& rows) {
        // icc() withholds the profile for these files; it is used up here instead.
        const auto profile = within_limit(counted_blob(tif_, TIFFTAG_ICCPROFILE, 1), max_metadata_);
        auto conversion = DeviceToRgb::make(device_->model, profile);
        if (!conversion) return tl::unexpected(colour_failed(conversion.error()));
        const std::size_t colours = color_channels(device_->model), spp = spp_;
        const bool alpha = spp > colours;
        const std::size_t stride = alpha ? 4 : 3;
        constexpr float top = static_cast<float>(std::numeric_limits<T>::max());
        std::vector<float> device;
        // Turns a run of interleaved pixels into floats, then RGB. `device` lives outside so its
        // storage is reused, and is resized each time because the span must hold exactly this run,
        // which is shorter in edge tiles.
        const auto convert = [&](const T* in, std::size_t pixels, T* to) -> tl::expected<void, CodecError> {
            device.resize(pixels * colours);
            for (std::size_t x = 0; x < pixels; ++x) {
                const T* p = in + x * spp;
                const float a = alpha ? static_cast<float>(p[colours]) / top : 1.0f;
                for (std::size_t c = 0; c < colours; ++c) {
                    const float v = device_value(p[c], c, device_->photometric);
                    // Undoes associated alpha: an ink of 64 under alpha 128 gives 0.5. The device
                    // value is divided, not the raw sample, so the ICCLAB offset is not scaled.
                    // Zero alpha keeps the value and avoids dividing by zero.
                    device[x * colours + c] = associated_ && a > 0 ? v / a : v;
                }
                // Alpha bypasses the profiles unchanged; the stride of 4 makes the converted
                // colours step over it.
                if (alpha) to[x * stride + 3] = p[colours];
            }
            if (auto done = conversion->convert_to(std::span<const float>(device), to, stride); !done) {
                return tl::unexpected(colour_failed(done.error()));
            }
            return {};
        };
        // Checked before the buffer or any output row is made.
        if (TIFFIsTiled(tif_) && !tiles_inside_file()) {
            return tl::unexpected(CodecError{CodecError::Kind::Decoding, "a TIFF tile lies outside the file"});
        }
        std::vector<T> raw(scratch_bytes() / sizeof(T));
        if (!TIFFIsTiled(tif_)) {
            // Guards TIFFReadScanline's write into `raw`: 100 pixels of 16-bit CMYK are 800 bytes,
            // so 400 samples.
            if (raw.size() != std::size_t(width_) * spp) return failed();
            for (std::uint32_t y = 0; y < height_; ++y) {
                if (TIFFReadScanline(tif_, raw.data(), y, 0) < 0) return failed();
                if (auto done = convert(raw.data(), width_, rows.template rows<T>(y, 1)); !done) return done;
            }
            return {};
        }
        const auto tile_w = field<std::uint32_t>(tif_, TIFFTAG_TILEWIDTH, 0);
        const auto tile_h = field<std::uint32_t>(tif_, TIFFTAG_TILELENGTH, 0);
        const std::size_t row_samples = std::size_t(tile_w) * spp;
        // A zero tile size would keep the loops below from advancing, and the size test confirms
        // that tile rows are packed as the indexing assumes.
        if (tile_w == 0 || tile_h == 0 || raw.size() != row_samples * std::min(tile_h, height_)) return failed();
        for (std::uint32_t ty = 0; ty < height_; ty += tile_h) {
            for (std::uint32_t tx = 0; tx < width_; tx += tile_w) {
                // Edge tiles are cropped: at width 300 with 256-pixel tiles, the second column
                // supplies 44 pixels.
                const std::size_t cols = std::min(tile_w, width_ - tx), count = std::min(tile_h, height_ - ty);
                // Only the rows inside the picture are decoded.
                const auto wanted = static_cast<tmsize_t>(count * row_samples * sizeof(T));
                if (TIFFReadEncodedTile(tif_, TIFFComputeTile(tif_, tx, ty, 0, 0), raw.data(), wanted) < 0) {
                    return failed();
                }
                T* band = rows.template rows<T>(ty, count);
                for (std::size_t r = 0; r < count; ++r) {
                    // Output rows are width_ pixels apart, tile rows tile_w. At width 300, row 1
                    // of the tile at tx 256 starts at pixel 556, sample 1668 for RGB.
                    T* to = band + (r * std::size_t(width_) + tx) * stride;
                    if (auto done = convert(raw.data() + r * tile_w * spp, cols, to); !done) return done;
                }
            }
        }
        return {};
    }

    bool tiles_inside_file() const {
        const std::uint64_t file = memory_->bytes.size();
        for (std::uint32_t t = 0, n = TIFFNumberOfTiles(tif_); t < n; ++t) {
            const std::uint64_t at = TIFFGetStrileOffset(tif_, t), size = TIFFGetStrileByteCount(tif_, t);
            // Testing `at` first keeps file - at from wrapping, and subtracting avoids an
            // overflowing sum: in 1000 bytes, a tile at 900 of size 200 fails as 200 > 100. Empty
            // tiles are refused as well.
            if (size == 0 || at > file || size > file - at) return false;
        }
        return true;
    }

    std::unique_ptr<Memory> memory_;
    TIFF* tif_;
    std::uint64_t max_metadata_;
    std::uint32_t width_ = 0, height_ = 0;
    std::uint16_t spp_ = 1;
    ColorType type_ = ColorType::Rgba8;
    std::optional<DeviceLayout> device_;
    bool scanlines_ = false, associated_ = false;
};

}  // namespace

DecoderResult make_tiff_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    auto memory = std::make_unique<Memory>();
    // Set before opening, since libtiff reads the header through read_proc during the open call.
    memory->bytes = bytes;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    // Caps each single allocation, not their sum. tmsize_t is signed, hence the bound at
    // INT64_MAX.
    TIFFOpenOptionsSetMaxSingleMemAlloc(
        options, static_cast<tmsize_t>(std::min<std::uint64_t>(limits.max_alloc, std::uint64_t(INT64_MAX))));
    TIFFOpenOptionsSetErrorHandlerExtR(options, on_error, memory.get());
    TIFFOpenOptionsSetWarningHandlerExtR(options, on_warning, nullptr);
    // The "m" in the mode turns off memory mapping, in line with map_proc.
    TIFF* tif = TIFFClientOpenExt("memory", "rm", memory.get(), read_proc, write_proc, seek_proc, close_proc, size_proc,
                                  map_proc, unmap_proc, options);
    TIFFOpenOptionsFree(options);
    if (tif == nullptr) {
        const char* text = memory->message[0] != '\0' ? memory->message : "the TIFF header could not be read";
        return tl::unexpected(CodecError{CodecError::Kind::Decoding, text});
    }
    // Owns `tif` from here on, so the early return below also closes it. The size check has to
    // follow, as the dimensions and colour type come from the decoder.
    auto decoder = std::make_unique<TiffDecoder>(std::move(memory), tif, limits.max_metadata);
    // Counts at least 4 bytes per pixel: L8 is charged 4 rather than 1, while Rgba32F keeps its
    // 16.
    const std::uint64_t bpp = std::max<std::uint64_t>(color_type_info(decoder->color_type()).bytes_per_pixel, 4);
    if (auto fits = check_decoder_size(decoder->width(), decoder->height(), bpp, limits); !fits) {
        return tl::unexpected(fits.error());
    }
    return decoder;
}

}  // namespace pictures
