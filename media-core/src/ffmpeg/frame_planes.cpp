/*
 * Turns a decoded frame into planes that no longer depend on the decoder's memory. 8-bit 4:2:0
 * frames keep their samples and end as NV12; the rest, including those with a stride that is not
 * positive, go through swscale to BGRA. Rows are packed without padding and copied in parallel,
 * each worker writing only its own rows. Buffers come from the pool and are shared back through
 * it.
 */
#include "ffmpeg/frame_planes.hpp"

#include <cstring>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "platform/parallel_rows.hpp"

namespace media_core::ffmpeg {

namespace {

// `rows` rows of `row_bytes` from a plane, tightly packed.
PlaneBytes copy_rows(const platform::BufferPool<std::uint8_t>& pool, const std::uint8_t* src, int linesize,
                     std::size_t row_bytes, std::size_t rows) {
    // The source stride may be wider than the row, so rows are copied one by one and the padding
    // is left behind.
    std::vector<std::uint8_t> out = pool.take(row_bytes * rows);
    platform::parallel_rows(rows, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y)
            std::memcpy(out.data() + y * row_bytes, src + y * std::size_t(linesize), row_bytes);
    });
    return pool.share(std::move(out));
}

// Codes other than 2 and 3 fall back to BT.709.
int sws_matrix(std::uint8_t matrix) {
    if (matrix == 3) return SWS_CS_BT2020;
    if (matrix == 2) return SWS_CS_ITU601;
    return SWS_CS_ITU709;
}

}  // namespace

bool frame_full_range(const AVFrame& frame) {
    return frame.color_range == AVCOL_RANGE_JPEG || frame.format == AV_PIX_FMT_YUVJ420P ||
           frame.format == AV_PIX_FMT_YUVJ422P || frame.format == AV_PIX_FMT_YUVJ444P;
}

tl::expected<VideoPlanes, MediaError> FramePlanes::copy(const AVFrame& frame, bool full_range, std::uint8_t matrix) {
    if (frame.width <= 0 || frame.height <= 0) return tl::unexpected(decode_failed("the picture has no memory"));
    const std::size_t w = std::size_t(frame.width), h = std::size_t(frame.height);
    // Chroma is rounded up so an odd last column or row keeps its colour: 1919 x 1079 gives 960 x
    // 540 chroma samples, in rows of 1920 bytes.
    const std::size_t cw = (w + 1) / 2, ch = (h + 1) / 2;
    // The row copies compute offsets with an unsigned stride, so a negative one, used for pictures
    // stored bottom up, must not reach them.
    const bool positive = frame.linesize[0] > 0 && frame.linesize[1] > 0;
    VideoPlanes out;
    out.width = std::uint32_t(w);
    out.height = std::uint32_t(h);
    out.layout = PlaneLayout::Nv12;
    if (frame.format == AV_PIX_FMT_NV12 && positive) {
        out.planes.push_back({copy_rows(bytes_, frame.data[0], frame.linesize[0], w, h), w});
        out.planes.push_back({copy_rows(bytes_, frame.data[1], frame.linesize[1], cw * 2, ch), cw * 2});
        return out;
    }
    const bool planar420 = frame.format == AV_PIX_FMT_YUV420P || frame.format == AV_PIX_FMT_YUVJ420P;
    if (planar420 && positive && frame.linesize[2] > 0) {
        out.planes.push_back({copy_rows(bytes_, frame.data[0], frame.linesize[0], w, h), w});
        std::vector<std::uint8_t> chroma = bytes_.take(cw * 2 * ch);
        platform::parallel_rows(ch, [&](std::size_t first, std::size_t last) {
            for (std::size_t y = first; y < last; ++y) {
                const std::uint8_t* u = frame.data[1] + y * std::size_t(frame.linesize[1]);
                const std::uint8_t* v = frame.data[2] + y * std::size_t(frame.linesize[2]);
                std::uint8_t* d = chroma.data() + y * cw * 2;
                // NV12 wants U and V side by side: U goes to the even bytes and V to the odd ones.
                for (std::size_t x = 0; x < cw; ++x) {
                    d[2 * x] = u[x];
                    d[2 * x + 1] = v[x];
                }
            }
        });
        out.planes.push_back({bytes_.share(std::move(chroma)), cw * 2});
        return out;
    }
    return scale_to_bgra(frame, full_range, matrix);
}

tl::expected<VideoPlanes, MediaError> FramePlanes::scale_to_bgra(const AVFrame& frame, bool full_range,
                                                                 std::uint8_t matrix) {
    // A context that no longer fits is freed by FFmpeg and replaced.
    sws_.reset(sws_getCachedContext(sws_.release(), frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                    frame.height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!sws_) return tl::unexpected(unsupported("pixel format of the decoded picture"));
    const int* coefficients = sws_getCoefficients(sws_matrix(matrix));
    // Set for each frame, because the cached context is matched by size, format and flags, not by
    // matrix or range. The output is full range, with neutral brightness, contrast and saturation.
    sws_setColorspaceDetails(sws_.get(), coefficients, full_range ? 1 : 0, coefficients, 1, 0, 1 << 16, 1 << 16);
    const std::size_t row = std::size_t(frame.width) * 4;
    std::vector<std::uint8_t> bgra = bytes_.take(row * std::size_t(frame.height));
    std::uint8_t* dst[4] = {bgra.data(), nullptr, nullptr, nullptr};
    const int dst_stride[4] = {int(row), 0, 0, 0};
    // swscale returns the number of rows written; anything but the full height is a failure.
    if (sws_scale(sws_.get(), frame.data, frame.linesize, 0, frame.height, dst, dst_stride) != frame.height)
        return tl::unexpected(decode_failed("the picture could not be read"));
    // The scaler's alpha is straight; frames travel with their colour premultiplied.
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    // Without an alpha channel in the source every pixel comes out opaque, so the pass is left
    // out.
    if (format && (format->flags & AV_PIX_FMT_FLAG_ALPHA)) {
        platform::parallel_rows(std::size_t(frame.height), [&](std::size_t first, std::size_t last) {
            for (std::uint8_t* p = bgra.data() + first * row; p < bgra.data() + last * row; p += 4) {
                const unsigned a = p[3];
                if (a == 255) continue;
                // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 +
                // 127) / 255 = 100. At alpha 0 the colour becomes 0.
                for (int c = 0; c < 3; ++c) p[c] = std::uint8_t((p[c] * a + 127) / 255);
            }
        });
    }
    return packed_bgra_planes(bytes_.share(std::move(bgra)), std::uint32_t(frame.width), std::uint32_t(frame.height));
}

}  // namespace media_core::ffmpeg
