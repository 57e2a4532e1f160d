/*
 * Supplies the pictures of a movie, one frame at a time. For a frame number it works out the time,
 * renders the composition offscreen, copies the picture into a reused buffer, converts it to
 * premultiplied BGRA and hands it on as planes that share that buffer. SessionFrameSource is a
 * thin entry to movie_frame_source, and the session, size, rate and buffers live in the state
 * passed along. Any failure comes back as an error in place of a frame.
 */
#include "export/movie_frame_source.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "compositor/filled_image.hpp"
#include "media-core/rational.hpp"
#include "model/scene/frame_conversion.hpp"
#include "platform/parallel_rows.hpp"

namespace exports {

namespace {

// A frame is shared out over the worker pool in blocks of this many pixels.
constexpr std::size_t kPixelsPerBlock = 16384;

}  // namespace

double movie_frame_time(std::int64_t n, double start, std::uint32_t rate_num, std::uint32_t rate_den) {
    // The time comes from the frame number as an exact fraction, so rounding does not build up
    // along the movie: frame 30 at 30000/1001 is 30 * 1001 / 30000 = 1.001 seconds after the
    // start. The product is formed in the wide type because a large frame number could overflow 64
    // bits. A zero rate gives a huge offset instead of a division by zero.
    const media_core::Rational offset = rate_num == 0
                                            ? media_core::Rational{std::numeric_limits<std::int64_t>::max(), 1}
                                            : media_core::reduce_wide(media_core::Wide(n) * rate_den, rate_num);
    return start + double(offset.num) / double(offset.den);
}

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

// Converts straight RGBA to premultiplied BGRA in place. Bytes after the last whole pixel are left
// alone.
void premultiply_to_bgra(std::span<std::uint8_t> bytes) {
    const std::size_t pixels = bytes.size() / 4;
    // The block count is rounded up: 20000 pixels make two blocks, and the min below ends the
    // second at pixel 20000. Blocks do not overlap, so workers can write without locking.
    platform::parallel_rows((pixels + kPixelsPerBlock - 1) / kPixelsPerBlock, [&](std::size_t first, std::size_t last) {
        const std::size_t end = std::min(last * kPixelsPerBlock, pixels) * 4;
        for (std::size_t i = first * kPixelsPerBlock * 4; i < end; i += 4) {
            std::uint8_t* p = bytes.data() + i;
            const unsigned a = p[3];
            // Multiplying by full alpha changes nothing, so an opaque pixel only needs its
            // channels reordered.
            if (a == 255) {
                // Red and blue trade places in one word.
                std::uint32_t v;
                std::memcpy(&v, p, 4);
                // Green and alpha stay in place, while the lowest byte and the third one swap.
                v = (v & 0xff00ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
                std::memcpy(p, &v, 4);
                continue;
            }
            std::swap(p[0], p[2]);
            // Adding 127 rounds to the nearest value: 255 at alpha 128 gives (32640 + 127) / 255 =
            // 128. Alpha itself is not touched.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * a + 127) / 255);
        }
    });
}

tl::expected<media_core::VideoPlanes, media_core::MediaError> movie_frame_source(MovieFrameState& state,
                                                                                 std::int64_t n) {
    // The callback is optional, and it is asked before the render, the costly part of a frame.
    if (state.cancelled && state.cancelled()) return tl::unexpected(media_core::invalid("cancelled"));
    const double t = movie_frame_time(n, state.start, state.rate_num, state.rate_den);
    auto picture = render::render_offscreen_frame(state.session, t);
    if (!picture) return tl::unexpected(media_core::invalid(std::move(picture.error())));
    // Too few pixels is the writer's length failure; enough of another shape would pass it
    // with the wrong rows.
    const bool enough = picture->width * picture->height >= std::uint64_t(state.width) * state.height;
    if (enough && (picture->width != state.width || picture->height != state.height)) {
        return tl::unexpected(media_core::invalid("the rendered frame is not the movie's size"));
    }
    std::vector<std::uint8_t> bytes = state.frames.take(model::scene::rgba8_size(*picture));
    if (!model::scene::frame_to_rgba8_into(*picture, bytes)) {
        return tl::unexpected(media_core::invalid("the picture data is shorter than its size"));
    }
    // The picture is given back only now that its pixels have been copied out; it must not be read
    // after this.
    compositor::recycle_picture(std::move(*picture));
    // Has to happen before the buffer is shared below, because it rewrites the bytes in place.
    premultiply_to_bgra(bytes);
    return media_core::packed_bgra_planes(state.frames.share(std::move(bytes)), state.width, state.height);
}

tl::expected<media_core::VideoPlanes, media_core::MediaError> SessionFrameSource::frame(std::uint64_t index) {
    // An index above the signed range is capped, as the cast would otherwise turn it into a
    // negative frame number.
    const auto n = static_cast<std::int64_t>(std::min<std::uint64_t>(index, std::numeric_limits<std::int64_t>::max()));
    return movie_frame_source(state_, n);
}

}  // namespace exports
