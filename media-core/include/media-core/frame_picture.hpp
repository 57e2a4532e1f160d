#pragma once
// A video frame in the compositor's form: four channels of linear, premultiplied floats,
// shared by reference count, with the digest of its samples.

#include "media-core/video_planes.hpp"
#include "model/scene/frame_conversion.hpp"
#include "platform/buffer_pool.hpp"
#include "platform/expected.hpp"

namespace media_core {

using FramePicture = model::scene::Pixels;

// NV12 goes in one pass to the floats its `planes_to_bgra` bytes give; BGRA rows go through
// the compositor's video-frame conversion. Either way the samples are taken from `floats`
// and given back there when the frame's last holder lets go. Fails with the compositor's
// picture size error (checked before any memory is taken), "the video frame could not be
// read" (the conversion), "the video frame has no pixels" (no plane) or the compositor's
// "the video frame is shorter than its size".
tl::expected<FramePicture, model::RenderError> video_frame_to_picture(const VideoPlanes& planes, ColorCode color,
                                                                      const platform::BufferPool<float>& floats);

}  // namespace media_core
