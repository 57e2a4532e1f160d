#include "sample_pool.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "platform/buffer_shelf.hpp"

namespace compositor {

namespace {

// Smaller buffers come back from the heap's own free lists without fresh pages.
constexpr std::size_t kLeastSamples = (std::size_t(4) << 20) / sizeof(float);
constexpr std::size_t kMostBuffers = 6;
constexpr std::size_t kMostSamples = (std::size_t(512) << 20) / sizeof(float);

// Never destroyed, so that pictures released during exit may still reach it.
platform::BufferShelf<float>& shelf() {
    static auto* const s = new platform::BufferShelf<float>(kMostBuffers, kMostSamples);
    return *s;
}

}  // namespace

FloatImage unfilled_image(std::size_t width, std::size_t height, std::size_t channels) {
    std::size_t n = 0;
    if (!__builtin_mul_overflow(width, height, &n) && !__builtin_mul_overflow(n, channels, &n) && n >= kLeastSamples) {
        if (std::optional<std::vector<float>> samples = shelf().take(n)) {
            return {std::move(*samples), width, height, channels};
        }
    }
    return pictures::new_float_image(width, height, channels, 0.0f);
}

void recycle(FloatImage picture) noexcept {
    std::vector<float> samples = std::move(picture.samples);
    // A buffer with room to spare would hold memory that no picture of its size uses.
    if (samples.size() < kLeastSamples || samples.capacity() != samples.size()) return;
    shelf().put(std::move(samples));
}

}  // namespace compositor
