// WebP through libwebp; metadata chunks and the first frame of an animation through its
// demuxer.

#include <cstring>

#include <webp/decode.h>
#include <webp/demux.h>

#include "image_decoder.hpp"

namespace pictures {

namespace {

CodecError failed(const char* what) { return {CodecError::Kind::Decoding, what}; }

// Owns the demuxer and frees it in the destructor, but only views the file's bytes. The demuxer
// also points into those bytes instead of copying them, so the caller has to keep them alive for
// as long as the decoder exists.
class WebpDecoder final : public ImageDecoder {
public:
    WebpDecoder(std::span<const std::uint8_t> bytes, WebPDemuxer* demux, const WebPBitstreamFeatures& features)
        : bytes_(bytes), demux_(demux), features_(features) {}
    ~WebpDecoder() override { WebPDemuxDelete(demux_); }

    std::uint64_t width() const override { return std::uint64_t(features_.width); }
    std::uint64_t height() const override { return std::uint64_t(features_.height); }
    // An animation counts as Rgba8 even when its header states no alpha, because first_frame
    // copies the animation decoder's four-channel canvas as it is.
    ColorType color_type() const override {
        return features_.has_alpha || features_.has_animation ? ColorType::Rgba8 : ColorType::Rgb8;
    }
    std::optional<Blob> icc() override { return chunk("ICCP"); }
    std::optional<Blob> exif() override { return chunk("EXIF"); }
    // The trailing space is part of the name: chunk names have exactly four characters.
    std::optional<Blob> xmp() override { return chunk("XMP "); }
    // The animation decoder keeps two RGBA canvases of its own.
    std::uint64_t scratch_bytes() const override { return features_.has_animation ? 2 * width() * height() * 4 : 0; }

    tl::expected<void, CodecError> decode(SampleRows& rows) override {
        std::uint8_t* out = rows.all<std::uint8_t>();
        // This counts samples, and since each sample is one byte it also serves as the byte size
        // libwebp wants.
        const std::size_t size = rows.row_samples() * rows.height();
        if (features_.has_animation) return first_frame(out, size);
        const bool alpha = color_type() == ColorType::Rgba8;
        // Rows are packed without padding: a picture 100 pixels wide takes 400 bytes a row with
        // alpha and 300 without.
        const int stride = features_.width * (alpha ? 4 : 3);
        // Both calls return null for damaged data and also when `size` is too small for `stride`
        // times the height.
        const auto* done = alpha ? WebPDecodeRGBAInto(bytes_.data(), bytes_.size(), out, size, stride)
                                 : WebPDecodeRGBInto(bytes_.data(), bytes_.size(), out, size, stride);
        if (done == nullptr) return tl::unexpected(failed("the WebP data could not be decoded"));
        return {};
    }

private:
    std::optional<Blob> chunk(const char* fourcc) {
        WebPChunkIterator it;
        // Chunk numbers start at 1, so this asks for the first chunk of that name. A file without
        // one gives nullopt, which is not an error.
        if (!WebPDemuxGetChunk(demux_, fourcc, 1, &it)) return std::nullopt;
        // The iterator points into the file's data, so the payload is copied and the Blob depends
        // on neither the iterator nor the demuxer.
        Blob out(it.chunk.bytes, it.chunk.bytes + it.chunk.size);
        WebPDemuxReleaseChunkIterator(&it);
        return out;
    }

    tl::expected<void, CodecError> first_frame(std::uint8_t* out, std::size_t size) {
        WebPAnimDecoderOptions options;
        WebPAnimDecoderOptionsInit(&options);
        // MODE_RGBA keeps the colour unmultiplied by alpha, as WebPDecodeRGBAInto does for still
        // pictures.
        options.color_mode = MODE_RGBA;
        const WebPData data{bytes_.data(), bytes_.size()};
        WebPAnimDecoder* anim = WebPAnimDecoderNew(&data, &options);
        if (anim == nullptr) return tl::unexpected(failed("the WebP animation could not be read"));
        std::uint8_t* frame = nullptr;
        int timestamp = 0;
        const bool ok = WebPAnimDecoderGetNext(anim, &frame, &timestamp) != 0 && frame != nullptr;
        // The frame belongs to the animation decoder, so it must be copied before
        // WebPAnimDecoderDelete runs.
        if (ok) std::memcpy(out, frame, size);
        WebPAnimDecoderDelete(anim);
        if (!ok) return tl::unexpected(failed("the first WebP frame could not be decoded"));
        return {};
    }

    std::span<const std::uint8_t> bytes_;
    WebPDemuxer* demux_;
    WebPBitstreamFeatures features_;
};

}  // namespace

DecoderResult make_webp_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(bytes.data(), bytes.size(), &features);
    if (status == VP8_STATUS_UNSUPPORTED_FEATURE) return tl::unexpected(CodecError{CodecError::Kind::Unsupported, {}});
    if (status != VP8_STATUS_OK) return tl::unexpected(failed("the WebP header could not be read"));
    // The size is checked before the demuxer is created, so a refusal here has nothing to free.
    // The 4 is passed even for pictures that will decode to three channels.
    if (auto fits = check_decoder_size(std::uint64_t(features.width), std::uint64_t(features.height), 4, limits);
        !fits) {
        return tl::unexpected(fits.error());
    }
    const WebPData data{bytes.data(), bytes.size()};
    WebPDemuxer* demux = WebPDemux(&data);
    if (demux == nullptr) return tl::unexpected(failed("the WebP container could not be read"));
    // From here the decoder owns `demux` and keeps viewing `bytes`.
    return std::make_unique<WebpDecoder>(bytes, demux, features);
}

}  // namespace pictures
