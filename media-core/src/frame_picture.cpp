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

}  // namespace

tl::expected<FramePicture, MediaError> video_frame_to_picture(const VideoPlanes& planes, ColorCode color) {
    auto bgra = planes_to_bgra(planes, color);
    if (!bgra) return tl::unexpected(invalid("the video frame could not be read"));
    if (bgra->planes.empty() || !bgra->planes[0].bytes) return tl::unexpected(invalid("the video frame has no pixels"));
    const Plane& plane = bgra->planes[0];
    const std::size_t w = bgra->width, h = bgra->height;
    const std::size_t row = w * 4;
    if (plane.stride < row || (h > 0 && plane.bytes->size() < plane.stride * (h - 1) + row))
        return tl::unexpected(invalid("the video frame is shorter than its size"));

    raster::FloatImage image;
    image.width = w;
    image.height = h;
    image.channels = 4;
    image.samples.resize(w * h * 4);
    const auto& linear = linear_of_byte();
    const std::uint8_t* src = plane.bytes->data();
    platform::parallel_rows(h, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            const std::uint8_t* s = src + y * plane.stride;
            float* d = image.samples.data() + y * row;
            for (std::size_t x = 0; x < w; ++x, s += 4, d += 4) {
                const float a = float(s[3]) * (1.0f / 255.0f);
                d[0] = linear[s[2]] * a;
                d[1] = linear[s[1]] * a;
                d[2] = linear[s[0]] * a;
                d[3] = a;
            }
        }
    });

    platform::Blake3Hasher hasher;
    const std::uint64_t size[2] = {w, h};
    hasher.update(std::span(reinterpret_cast<const std::uint8_t*>(size), sizeof size));
    for (std::size_t y = 0; y < h; ++y) hasher.update(std::span(src + y * plane.stride, row));
    return FramePicture{compositor::SharedImage(std::move(image)), hasher.finalize()};
}

}  // namespace media
