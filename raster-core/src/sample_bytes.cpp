#include "sample_bytes.hpp"

#include <bit>
#include <cstring>

namespace raster {

static_assert(std::endian::native == std::endian::little, "scratch tiles are stored in the machine's byte order");

std::vector<char> sample_bytes(const pictures::SampleBuffer& samples) {
    return std::visit(
        [](const auto& s) {
            std::vector<char> out(s.size() * sizeof(s[0]));
            if (!s.empty()) std::memcpy(out.data(), s.data(), out.size());
            return out;
        },
        samples.samples);
}

pictures::SampleBuffer samples_from_bytes(pictures::SampleKind kind, std::uint64_t count,
                                          std::span<const char> bytes) {
    pictures::SampleBuffer out = zero_samples(kind, count);
    std::visit(
        [&](auto& s) {
            if (!s.empty()) std::memcpy(s.data(), bytes.data(), std::min(bytes.size(), s.size() * sizeof(s[0])));
        },
        out.samples);
    return out;
}

pictures::SampleBuffer zero_samples(pictures::SampleKind kind, std::uint64_t count) {
    // Without a byte limit only a count whose bytes overflow fails, and tile counts come
    // from buffers that exist.
    auto zeros = pictures::alloc_sample_buffer(kind, count, UINT64_MAX);
    return zeros ? std::move(*zeros) : pictures::SampleBuffer{};
}

}  // namespace raster
