#include "media-core/frame_picture.hpp"

#include <array>

#include "platform/parallel_rows.hpp"
#include "raster-core/srgb.hpp"

namespace media {

namespace {

// Linear light of each encoded byte.
const std::array<float, 256>& linear_of_byte() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[std::size_t(i)] = raster::srgb_decode(float(i) / 255.0f);
        return t;
    }();
    return table;
}

void bgra_row_to_linear(const std::uint8_t* s, std::size_t width, float* d) {
    const auto& linear = linear_of_byte();
    for (std::size_t x = 0; x < width; ++x, s += 4, d += 4) {
        const float a = float(s[3]) * (1.0f / 255.0f);
        d[0] = linear[s[2]] * a;
        d[1] = linear[s[1]] * a;
        d[2] = linear[s[0]] * a;
        d[3] = a;
    }
}

// Rows hashed together; the digest does not depend on how the bands are spread over
// the workers.
constexpr std::size_t kBandRows = 64;

// What the picture is made of: its size, layout and colour code, then the digests of
// its planes' rows in bands.
platform::Blake3Digest content_digest(const VideoPlanes& planes, ColorCode color) {
    const bool nv12 = planes.layout == PlaneLayout::Nv12;
    const std::size_t count = nv12 ? 2 : 1;
    const std::size_t rows[2] = {planes.height, nv12 ? (planes.height + 1) / 2 : 0};
    const std::size_t row_bytes[2] = {nv12 ? planes.width : std::size_t(planes.width) * 4,
                                      (planes.width - planes.width / 2) * 2};
    const std::size_t bands[2] = {(rows[0] + kBandRows - 1) / kBandRows, (rows[1] + kBandRows - 1) / kBandRows};
    std::vector<platform::Blake3Digest> digests(bands[0] + bands[1]);
    platform::parallel_rows(digests.size(), [&](std::size_t first, std::size_t last) {
        for (std::size_t band = first; band < last; ++band) {
            const std::size_t p = band < bands[0] ? 0 : 1;
            const Plane& plane = planes.planes[p];
            const std::size_t y0 = (band - (p == 0 ? 0 : bands[0])) * kBandRows;
            const std::size_t y1 = std::min(rows[p], y0 + kBandRows);
            platform::Blake3Hasher hasher;
            if (plane.stride == row_bytes[p]) {
                hasher.update(std::span(plane.bytes->data() + y0 * plane.stride, (y1 - y0) * row_bytes[p]));
            } else {
                for (std::size_t y = y0; y < y1; ++y)
                    hasher.update(std::span(plane.bytes->data() + y * plane.stride, row_bytes[p]));
            }
            digests[band] = hasher.finalize();
        }
    });
    platform::Blake3Hasher hasher;
    const std::uint64_t head[5] = {planes.width, planes.height, std::uint64_t(planes.layout), color, count};
    hasher.update(std::span(reinterpret_cast<const std::uint8_t*>(head), sizeof head));
    for (const platform::Blake3Digest& d : digests) hasher.update(d);
    return hasher.finalize();
}

}  // namespace

tl::expected<FramePicture, MediaError> video_frame_to_picture(const VideoPlanes& planes, ColorCode color) {
    if (!check_nv12_planes(planes)) return tl::unexpected(invalid("the video frame could not be read"));
    if (planes.planes.empty() || !planes.planes[0].bytes) return tl::unexpected(invalid("the video frame has no pixels"));
    const std::size_t w = planes.width, h = planes.height;
    const std::size_t row = w * 4;
    const Plane& plane = planes.planes[0];
    const bool nv12 = planes.layout == PlaneLayout::Nv12;
    if (!nv12 && (plane.stride < row || (h > 0 && plane.bytes->size() < plane.stride * (h - 1) + row)))
        return tl::unexpected(invalid("the video frame is shorter than its size"));

    raster::FloatImage image;
    image.width = w;
    image.height = h;
    image.channels = 4;
    image.samples.resize(w * h * 4);
    // NV12 rows go through BGRA one row at a time, as `planes_to_bgra` would convert them.
    const YcbcrCoefficients k = ycbcr_coefficients(color);
    platform::parallel_rows(h, [&](std::size_t first, std::size_t last) {
        thread_local std::vector<std::uint8_t> bgra;
        bgra.resize(nv12 ? row : 0);
        for (std::size_t y = first; y < last; ++y) {
            const std::uint8_t* src = plane.bytes->data() + y * plane.stride;
            if (nv12) {
                const Plane& chroma = planes.planes[1];
                ycbcr_row_to_bgra(src, chroma.bytes->data() + (y / 2) * chroma.stride, w, k, (color & 1) != 0,
                                  bgra.data());
                src = bgra.data();
            }
            bgra_row_to_linear(src, w, image.samples.data() + y * row);
        }
    });
    return FramePicture{compositor::SharedImage(std::move(image)), content_digest(planes, color)};
}

}  // namespace media
