// GIF through giflib: the first frame drawn on a transparent canvas of the logical screen.

#include <cstring>

#include <gif_lib.h>

#include "image_decoder.hpp"

namespace pictures {

namespace {

// A read position over bytes it does not own. `at` never passes `bytes.size()`, which the
// subtraction in `read_bytes` relies on.
struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// The input callback giflib pulls its data through. It copies what is left when less remains than
// asked: with 10 bytes left and 16 wanted it returns 10, and giflib takes the short count as a
// failed read. A negative length counts as 0.
int read_bytes(GifFileType* gif, GifByteType* out, int length) {
    auto* r = static_cast<Reader*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(std::size_t(length > 0 ? length : 0), r->bytes.size() - r->at);
    std::memcpy(out, r->bytes.data() + r->at, n);
    r->at += n;
    return static_cast<int>(n);
}

CodecError gif_error(int code) {
    // giflib has no text for codes it does not know and returns null, hence the fallback.
    const char* text = GifErrorString(code);
    return {CodecError::Kind::Decoding, text != nullptr ? text : "the GIF data could not be read"};
}

// Owns the giflib handle and the `Reader` that the handle points to through `UserData`. Decoding
// consumes the stream, so `decode` works once per decoder.
class GifDecoder final : public ImageDecoder {
public:
    GifDecoder(std::unique_ptr<Reader> reader, GifFileType* gif, const DecoderLimits& limits)
        : reader_(std::move(reader)), gif_(gif), limits_(limits) {}
    // The body runs before the members are destroyed, so the handle is closed while its `Reader`
    // still exists.
    ~GifDecoder() override {
        int error = 0;
        DGifCloseFile(gif_, &error);
    }

    std::uint64_t width() const override { return std::uint64_t(gif_->SWidth); }
    std::uint64_t height() const override { return std::uint64_t(gif_->SHeight); }
    ColorType color_type() const override { return ColorType::Rgba8; }

    // Walks the records up to the first image, draws it and stops there; later frames are not
    // read. A file that ends its records before any image is an error.
    tl::expected<void, CodecError> decode(SampleRows& canvas) override {
        int transparent = NO_TRANSPARENT_COLOR;
        for (;;) {
            GifRecordType record{};
            if (DGifGetRecordType(gif_, &record) == GIF_ERROR) return tl::unexpected(gif_error(gif_->Error));
            if (record == TERMINATE_RECORD_TYPE) return tl::unexpected(gif_error(D_GIF_ERR_NO_IMAG_DSCR));
            if (record == EXTENSION_RECORD_TYPE) {
                int code = 0;
                GifByteType* ext = nullptr;
                if (DGifGetExtension(gif_, &code, &ext) == GIF_ERROR) return tl::unexpected(gif_error(gif_->Error));
                if (code == GRAPHICS_EXT_FUNC_CODE && ext != nullptr) {
                    GraphicsControlBlock gcb;
                    // `ext[0]` is the block's length and its data follow. A later control block
                    // replaces an earlier one, and one without transparency sets the index to -1,
                    // which no pixel matches.
                    if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
                }
                // The remaining sub-blocks have to be read up to the null one, or the next record
                // type would be taken from the middle of this extension.
                while (ext != nullptr) {
                    if (DGifGetExtensionNext(gif_, &ext) == GIF_ERROR) return tl::unexpected(gif_error(gif_->Error));
                }
            } else if (record == IMAGE_DESC_RECORD_TYPE) {
                if (DGifGetImageDesc(gif_) == GIF_ERROR) return tl::unexpected(gif_error(gif_->Error));
                return draw_frame(canvas, transparent);
            }
        }
    }

private:
    // The canvas rows are made as the frame's lines reach them.
    tl::expected<void, CodecError> draw_frame(SampleRows& canvas, int transparent) {
        const GifImageDesc& d = gif_->Image;
        // The frame's own colour map wins over the screen's; both may be absent.
        const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif_->SColorMap;
        if (d.Width <= 0 || d.Height <= 0) return {};
        // The frame's own size bounds the lines decoded, so it must pass the limits as the
        // screen did, and may not be larger than the screen it is drawn on.
        if (auto fits = check_decoder_size(std::uint64_t(d.Width), std::uint64_t(d.Height), 4, limits_); !fits) {
            return tl::unexpected(fits.error());
        }
        if (d.Width > gif_->SWidth || d.Height > gif_->SHeight) {
            return tl::unexpected(CodecError{CodecError::Kind::Decoding, "the GIF frame is larger than its screen"});
        }
        std::vector<GifPixelType> line(std::size_t(d.Width));
        const std::size_t w = std::size_t(gif_->SWidth), h = std::size_t(gif_->SHeight);
        // Draws the decoded line at the frame's offset and clips it to the screen. On a screen 10
        // wide, a frame 4 wide at Left 8 fills columns 8 and 9 and drops its last two pixels.
        const auto put_row = [&](int row) {
            const long y = long(d.Top) + row;
            if (y < 0 || std::size_t(y) >= h) return;
            std::uint8_t* to = canvas.rows<std::uint8_t>(std::size_t(y), 1);
            for (int i = 0; i < d.Width; ++i) {
                const long x = long(d.Left) + i;
                const int index = line[std::size_t(i)];
                if (x < 0 || std::size_t(x) >= w || index == transparent) continue;
                std::uint8_t* px = to + std::size_t(x) * 4;
                // An index beyond the map leaves the colour bytes as they were, yet the pixel
                // still becomes opaque.
                if (map != nullptr && index < map->ColorCount) {
                    const GifColorType& c = map->Colors[index];
                    px[0] = c.Red, px[1] = c.Green, px[2] = c.Blue;
                }
                px[3] = 255;
            }
        };
        // Interlaced lines arrive in four passes. For a height of 10 they are rows 0, 8, then 4,
        // then 2, 6, then 1, 3, 5, 7, 9.
        static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
        const int passes = d.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            const int first = d.Interlace ? kStart[pass] : 0, step = d.Interlace ? kStep[pass] : 1;
            for (int row = first; row < d.Height; row += step) {
                // Lines come only in file order, so a row that falls off the screen is decoded too
                // before `put_row` skips it.
                if (DGifGetLine(gif_, line.data(), d.Width) == GIF_ERROR) return tl::unexpected(gif_error(gif_->Error));
                put_row(row);
            }
        }
        return {};
    }

    std::unique_ptr<Reader> reader_;
    GifFileType* gif_;
    DecoderLimits limits_;
};

}  // namespace

DecoderResult make_gif_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    // On the heap so that its address, which giflib keeps, stays the same when ownership moves to
    // the decoder.
    auto reader = std::make_unique<Reader>(Reader{bytes, 0});
    int error = 0;
    GifFileType* gif = DGifOpen(reader.get(), read_bytes, &error);
    if (gif == nullptr) return tl::unexpected(gif_error(error));
    // The decoder takes the handle before the size check, so a refused picture still closes it.
    auto decoder = std::make_unique<GifDecoder>(std::move(reader), gif, limits);
    if (auto fits = check_decoder_size(decoder->width(), decoder->height(), 4, limits); !fits) {
        return tl::unexpected(fits.error());
    }
    return decoder;
}

}  // namespace pictures
