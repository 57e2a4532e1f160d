#pragma once
// A video frame in the compositor's form: four channels of linear, premultiplied floats,
// shared by reference count, with a digest of its content.

#include <tl/expected.hpp>

#include "compositor/shared_image.hpp"
#include "media-core/media_error.hpp"
#include "media-core/video_planes.hpp"
#include "platform/blake3.hpp"

namespace media {

struct FramePicture {
    compositor::SharedImage image;
    platform::Blake3Digest digest{};
};

// NV12 goes through `planes_to_bgra` first; the 8-bit sRGB-encoded samples become linear
// light and colour is premultiplied by alpha. Fails with "the video frame could not be
// read" (the conversion), "the video frame has no pixels" (no plane) or "the video frame
// is shorter than its size" (plane 0 shorter than its rows, or a stride below width × 4).
tl::expected<FramePicture, MediaError> video_frame_to_picture(const VideoPlanes& planes, ColorCode color);

}  // namespace media
