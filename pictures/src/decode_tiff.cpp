// TIFF and BigTIFF through libtiff, read from memory. Strips of 8- and 16-bit grey or RGB
// and 32-bit float RGB are read as they are stored; every other layout goes through
// libtiff's RGBA reader as 8-bit RGBA.

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <tiffio.h>

#include "image_decoder.hpp"
#include "pictures/unpremultiply.hpp"

namespace pictures {

namespace {

struct Memory {
    std::span<const std::uint8_t> bytes;
    toff_t at = 0;
    char message[256] = {};
};

tmsize_t read_proc(thandle_t h, void* out, tmsize_t size) {
    auto* m = static_cast<Memory*>(h);
    if (size <= 0 || m->at >= m->bytes.size()) return 0;
    const std::size_t n = std::min<std::size_t>(std::size_t(size), m->bytes.size() - m->at);
    std::memcpy(out, m->bytes.data() + m->at, n);
    m->at += n;
    return tmsize_t(n);
}

tmsize_t write_proc(thandle_t, void*, tmsize_t) { return 0; }

toff_t seek_proc(thandle_t h, toff_t offset, int whence) {
    auto* m = static_cast<Memory*>(h);
    const toff_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->bytes.size() : 0;
    m->at = base + offset;
    return m->at;
}

int close_proc(thandle_t) { return 0; }
toff_t size_proc(thandle_t h) { return static_cast<Memory*>(h)->bytes.size(); }
int map_proc(thandle_t, void**, toff_t*) { return 0; }
void unmap_proc(thandle_t, void*, toff_t) {}

int on_error(TIFF*, void* user, const char*, const char* format, va_list args) {
    auto* m = static_cast<Memory*>(user);
    std::vsnprintf(m->message, sizeof m->message, format, args);
    return 1;
}

int on_warning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

template <class T>
T field(TIFF* tif, ttag_t tag, T fallback) {
    T value = fallback;
    return TIFFGetFieldDefaulted(tif, tag, &value) == 1 ? value : fallback;
}

std::optional<Blob> counted_blob(TIFF* tif, ttag_t tag, std::size_t unit) {
    std::uint32_t count = 0;
    void* data = nullptr;
    if (TIFFGetField(tif, tag, &count, &data) != 1 || data == nullptr) return std::nullopt;
    const auto* p = static_cast<const std::uint8_t*>(data);
    return Blob(p, p + std::size_t(count) * unit);
}

class TiffDecoder final : public ImageDecoder {
public:
    TiffDecoder(std::unique_ptr<Memory> memory, TIFF* tif) : memory_(std::move(memory)), tif_(tif) {
        width_ = field<std::uint32_t>(tif, TIFFTAG_IMAGEWIDTH, 0);
        height_ = field<std::uint32_t>(tif, TIFFTAG_IMAGELENGTH, 0);
        type_ = stored_type().value_or(ColorType::Rgba8);
        scanlines_ = stored_type().has_value();
    }
    ~TiffDecoder() override { TIFFClose(tif_); }

    std::uint64_t width() const override { return width_; }
    std::uint64_t height() const override { return height_; }
    ColorType color_type() const override { return type_; }
    std::optional<Blob> icc() override { return counted_blob(tif_, TIFFTAG_ICCPROFILE, 1); }
    std::optional<Blob> xmp() override { return counted_blob(tif_, TIFFTAG_XMLPACKET, 1); }
    std::optional<Blob> iptc() override { return counted_blob(tif_, TIFFTAG_RICHTIFFIPTC, 4); }

    tl::expected<void, CodecError> decode(SampleBuffer& samples) override {
        auto* out = static_cast<std::uint8_t*>(std::visit([](auto& v) { return static_cast<void*>(v.data()); },
                                                          samples.samples));
        if (scanlines_) {
            const std::size_t row = std::size_t(width_) * color_type_info(type_).bytes_per_pixel;
            if (std::size_t(TIFFScanlineSize64(tif_)) != row) return failed();
            for (std::uint32_t y = 0; y < height_; ++y) {
                if (TIFFReadScanline(tif_, out + row * y, y, 0) < 0) return failed();
            }
            return {};
        }
        // Rows as stored: ask for the file's own orientation so that nothing is turned here.
        const int stored = field<std::uint16_t>(tif_, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        if (TIFFReadRGBAImageOriented(tif_, width_, height_, reinterpret_cast<std::uint32_t*>(out), stored, 0) != 1) {
            return failed();
        }
        // The reader packs ABGR into native 32-bit words: on little-endian hosts that is R, G, B, A in memory.
        if constexpr (std::endian::native == std::endian::big) {
            for (std::size_t i = 0; i < samples.size(); i += 4) std::reverse(out + i, out + i + 4);
        }
        // The reader premultiplies colour by alpha.
        unpremultiply_rgba8({out, samples.size()});
        return {};
    }

private:
    tl::expected<void, CodecError> failed() const {
        const char* text = memory_->message[0] != '\0' ? memory_->message : "the TIFF data could not be read";
        return tl::unexpected(CodecError{CodecError::Kind::Decoding, text});
    }

    std::optional<ColorType> stored_type() const {
        if (TIFFIsTiled(tif_) || field<std::uint16_t>(tif_, TIFFTAG_PLANARCONFIG, 0) != PLANARCONFIG_CONTIG) {
            return std::nullopt;
        }
        const auto bits = field<std::uint16_t>(tif_, TIFFTAG_BITSPERSAMPLE, 1);
        const auto spp = field<std::uint16_t>(tif_, TIFFTAG_SAMPLESPERPIXEL, 1);
        const auto photometric = field<std::uint16_t>(tif_, TIFFTAG_PHOTOMETRIC, 0);
        const auto format = field<std::uint16_t>(tif_, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
        if (photometric == PHOTOMETRIC_MINISBLACK && format == SAMPLEFORMAT_UINT) {
            if (bits == 8 && spp <= 2) return spp == 1 ? ColorType::L8 : ColorType::La8;
            if (bits == 16 && spp <= 2) return spp == 1 ? ColorType::L16 : ColorType::La16;
        }
        if (photometric == PHOTOMETRIC_RGB && (spp == 3 || spp == 4)) {
            const bool alpha = spp == 4;
            if (format == SAMPLEFORMAT_UINT && bits == 8) return alpha ? ColorType::Rgba8 : ColorType::Rgb8;
            if (format == SAMPLEFORMAT_UINT && bits == 16) return alpha ? ColorType::Rgba16 : ColorType::Rgb16;
            if (format == SAMPLEFORMAT_IEEEFP && bits == 32) return alpha ? ColorType::Rgba32F : ColorType::Rgb32F;
        }
        return std::nullopt;
    }

    std::unique_ptr<Memory> memory_;
    TIFF* tif_;
    std::uint32_t width_ = 0, height_ = 0;
    ColorType type_ = ColorType::Rgba8;
    bool scanlines_ = false;
};

}  // namespace

DecoderResult make_tiff_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    auto memory = std::make_unique<Memory>();
    memory->bytes = bytes;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(std::min<std::uint64_t>(
                                                     limits.max_alloc, std::uint64_t(INT64_MAX))));
    TIFFOpenOptionsSetErrorHandlerExtR(options, on_error, memory.get());
    TIFFOpenOptionsSetWarningHandlerExtR(options, on_warning, nullptr);
    TIFF* tif = TIFFClientOpenExt("memory", "rm", memory.get(), read_proc, write_proc, seek_proc, close_proc,
                                  size_proc, map_proc, unmap_proc, options);
    TIFFOpenOptionsFree(options);
    if (tif == nullptr) {
        const char* text = memory->message[0] != '\0' ? memory->message : "the TIFF header could not be read";
        return tl::unexpected(CodecError{CodecError::Kind::Decoding, text});
    }
    auto decoder = std::make_unique<TiffDecoder>(std::move(memory), tif);
    const std::uint64_t bpp = std::max<std::uint64_t>(color_type_info(decoder->color_type()).bytes_per_pixel, 4);
    if (auto fits = check_decoder_size(decoder->width(), decoder->height(), bpp, limits); !fits) {
        return tl::unexpected(fits.error());
    }
    return decoder;
}

}  // namespace pictures
