#include "sample_pool.hpp"

#include <array>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace compositor {

namespace {

// Smaller buffers come back from the heap's own free lists without fresh pages.
constexpr std::size_t kLeastSamples = (std::size_t(4) << 20) / sizeof(float);
constexpr std::size_t kMostBuffers = 6;
constexpr std::size_t kMostSamples = (std::size_t(512) << 20) / sizeof(float);

using Samples = std::vector<float>;

struct Pool {
    std::mutex lock;
    std::array<Samples, kMostBuffers> buffers;  // the first `count`, oldest first
    std::size_t count = 0;
    std::size_t samples = 0;

    // Takes out buffer i, closing the gap.
    Samples remove(std::size_t i) {
        Samples out = std::move(buffers[i]);
        for (std::size_t k = i + 1; k < count; ++k) buffers[k - 1] = std::move(buffers[k]);
        --count;
        samples -= out.size();
        return out;
    }
};

// Never destroyed, so that pictures released during exit may still reach it.
Pool& pool() {
    static Pool* const p = new Pool;
    return *p;
}

std::optional<Samples> take(std::size_t n) {
    Pool& p = pool();
    const std::lock_guard<std::mutex> hold(p.lock);
    for (std::size_t i = p.count; i-- > 0;) {
        if (p.buffers[i].size() == n) return p.remove(i);
    }
    return std::nullopt;
}

}  // namespace

FloatImage unfilled_image(std::size_t width, std::size_t height, std::size_t channels) {
    std::size_t n = 0;
    if (!__builtin_mul_overflow(width, height, &n) && !__builtin_mul_overflow(n, channels, &n) && n >= kLeastSamples) {
        if (std::optional<Samples> samples = take(n)) return {std::move(*samples), width, height, channels};
    }
    return pictures::new_float_image(width, height, channels, 0.0f);
}

void recycle(FloatImage picture) noexcept {
    Samples samples = std::move(picture.samples);
    const std::size_t n = samples.size();
    // A buffer with room to spare would hold memory that no picture of its size uses.
    if (n < kLeastSamples || n > kMostSamples || samples.capacity() != n) return;
    std::array<Samples, kMostBuffers> dropped;  // freed after the lock is let go
    Pool& p = pool();
    const std::lock_guard<std::mutex> hold(p.lock);
    for (std::size_t k = 0; p.count == kMostBuffers || p.samples + n > kMostSamples; ++k) dropped[k] = p.remove(0);
    p.buffers[p.count++] = std::move(samples);
    p.samples += n;
}

}  // namespace compositor
