/*
 * Makes each shelf once, on first use, and gives every caller shared ownership of it; the sample
 * limit counts floats, not bytes.
 */
#include "spare_buffers.hpp"

namespace media_core {

std::shared_ptr<platform::BufferShelf<float>> spare_frame_samples() {
    static const auto shelf = std::make_shared<platform::BufferShelf<float>>(8, (std::size_t(512) << 20) / sizeof(float));
    return shelf;
}

std::shared_ptr<platform::BufferShelf<std::uint8_t>> spare_plane_bytes() {
    static const auto shelf = std::make_shared<platform::BufferShelf<std::uint8_t>>(16, std::size_t(256) << 20);
    return shelf;
}

}  // namespace media_core
