#pragma once
// The buffers of video frames let go, kept for the next frames of every open video at once,
// so that many open videos hold a bounded amount of spare memory between them.

#include <cstdint>
#include <memory>

#include "platform/buffer_shelf.hpp"

namespace media_core {

// Spare float samples of converted frames: a few frames, at most 512 MiB.
std::shared_ptr<platform::BufferShelf<float>> spare_frame_samples();

// Spare bytes of decoded planes: a few frames' planes, at most 256 MiB.
std::shared_ptr<platform::BufferShelf<std::uint8_t>> spare_plane_bytes();

}  // namespace media_core
