#include "sample_bytes.hpp"

#include <bit>

namespace raster_core {

static_assert(std::endian::native == std::endian::little, "scratch tiles are stored in little-endian order");

std::span<const char> sample_bytes(const pictures::SampleBuffer& samples) {
    return std::visit(
        [](const auto& s) {
            return std::span<const char>(reinterpret_cast<const char*>(s.data()), s.size() * sizeof(s[0]));
        },
        samples.samples);
}

std::span<char> sample_bytes(pictures::SampleBuffer& samples) {
    return std::visit(
        [](auto& s) { return std::span<char>(reinterpret_cast<char*>(s.data()), s.size() * sizeof(s[0])); },
        samples.samples);
}

pictures::SampleBuffer zero_samples(pictures::SampleKind kind, std::uint64_t count) {
    // Without a byte limit only a count whose bytes overflow fails, and tile counts come
    // from buffers that exist.
    auto zeros = pictures::alloc_sample_buffer(kind, count, UINT64_MAX);
    return zeros ? std::move(*zeros) : pictures::SampleBuffer{};
}

}  // namespace raster_core
