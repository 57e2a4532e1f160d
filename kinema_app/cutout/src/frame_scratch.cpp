/*
 * Frees each scratch buffer whose allocation exceeds 64 MiB, and leaves smaller ones allocated for
 * reuse.
 */
#include "cutout/frame_scratch.hpp"

#include <type_traits>

namespace cutout {

void FrameScratch::release_large() {
    constexpr std::size_t kKeptBytes = std::size_t{64} << 20;
    const auto release = [](auto& buffer) {
        // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
        if (buffer.capacity() * sizeof(buffer[0]) > kKeptBytes) std::decay_t<decltype(buffer)>().swap(buffer);
    };
    release(rgba);
    release(tensor);
    release(plane);
    release(across);
}

}  // namespace cutout
