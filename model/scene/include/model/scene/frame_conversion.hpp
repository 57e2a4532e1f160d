#pragma once
// Pictures into and out of the drawing side's working form: four-channel float pictures in
// linear light with premultiplied alpha. Everything entering is at most 16384 pixels on a
// side (and at least 1); an error returns no picture. A sealed picture is a `Pixels` whose
// id is the BLAKE3 digest of its size and samples, which names it in cache keys. All
// functions are plain and usable on any thread.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/render_error.hpp"
#include "model/scene/picture.hpp"
#include "pictures/decoded_picture.hpp"
#include "pictures/float_image.hpp"
#include "platform/buffer_pool.hpp"
#include "platform/expected.hpp"

namespace model::scene {

// "the picture is too large ({} x {} pixels)" unless both sides lie in 1..16384.
tl::expected<void, RenderError> check_picture_size(std::uint64_t width, std::uint64_t height);

// A grey or RGB picture, with or without alpha, decoded, premultiplied and sealed.
tl::expected<Pixels, RenderError> picture_to_frame(const pictures::DecodedPicture& picture);

// Straight sRGB-encoded samples (grey: 1 or 2 channels, RGB: 3 or 4, alpha last) to the
// working form. Non-finite samples count as 0; values outside 0..1 are decoded unclamped.
tl::expected<pictures::FloatImage, RenderError> samples_to_float_image(const pictures::FloatImage& samples, bool grey);

// Seals a four-channel picture with the BLAKE3 digest of its size and sample bits; the
// samples move into the frame.
tl::expected<Pixels, RenderError> frame_digest(pictures::FloatImage picture);

// Writes rows [first, last) of a picture's samples.
using FrameRows = std::function<void(std::size_t first, std::size_t last, float* samples)>;

// Seals a four-channel picture as `write_rows` writes its rows on the worker pool, every
// range of rows hashed straight after, while it is still in cache. The samples, sized for
// the picture, are shared from `floats` and go back there when the frame's last holder
// lets go; on an error nothing is written.
tl::expected<Pixels, RenderError> seal_written_frame(pictures::FloatImage picture, const FrameRows& write_rows,
                                                     const platform::BufferPool<float>& floats);

// The vector rasteriser's 8-bit premultiplied RGBA to the working form.
tl::expected<pictures::FloatImage, RenderError> picture_from_premultiplied_rgba8(std::uint64_t width,
                                                                                 std::uint64_t height,
                                                                                 std::span<const std::uint8_t> bytes);

// One decoded video frame as 8-bit BGRA rows `stride` bytes apart.
struct BgraPlane {
    std::span<const std::uint8_t> bytes;
    std::uint64_t stride = 0;
    std::uint32_t width = 0, height = 0;
};

// A video frame's pixels in the working form, sealed, in samples taken from `floats` and
// given back there when the frame's last holder lets go.
tl::expected<Pixels, RenderError> frame_from_video_plane(const BgraPlane& plane,
                                                         const platform::BufferPool<float>& floats);

// 8-bit straight sRGB RGBA, four bytes a pixel. Four-channel pictures are un-premultiplied
// and encoded; pictures of one to three channels give their last channel as opaque grey
// without a transfer curve. Rows run on the worker pool.
std::vector<std::uint8_t> frame_to_rgba8(const pictures::FloatImage& picture);

// How many bytes frame_to_rgba8 gives the picture; frame_to_rgba8_into writes those bytes
// into `out`, which must hold exactly that many: false, with nothing written, otherwise.
std::size_t rgba8_size(const pictures::FloatImage& picture);
[[nodiscard]] bool frame_to_rgba8_into(const pictures::FloatImage& picture, std::span<std::uint8_t> out);
// Only the listed rows of those bytes, each at its place in `out`; the other rows are left
// as they are. False, with nothing written, when `out` is not of that size or a row lies
// outside the picture.
[[nodiscard]] bool frame_rows_to_rgba8_into(const pictures::FloatImage& picture, std::span<const std::uint32_t> rows,
                                            std::span<std::uint8_t> out);

// Linear light of each 8-bit encoded value; built once, then shared read-only.
const std::array<float, 256>& srgb8_to_linear_table();

}  // namespace model::scene
