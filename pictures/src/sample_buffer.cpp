#include "pictures/sample_buffer.hpp"

#include <algorithm>
#include <limits>

namespace pictures {

namespace {

template <class T>
SampleBuffer zeros(std::uint64_t count) {
    return SampleBuffer{std::vector<T>(static_cast<std::size_t>(count))};
}

}  // namespace

tl::expected<SampleBuffer, PictureError> alloc_sample_buffer(SampleKind kind, std::uint64_t count,
                                                             std::uint64_t max_bytes) {
    const std::uint64_t size = bytes_per_sample(kind);
    const bool overflows = count > std::numeric_limits<std::uint64_t>::max() / size;
    if (overflows || count * size > max_bytes || count > std::numeric_limits<std::size_t>::max() / size) {
        return tl::make_unexpected(PictureError{PictureError::TooLarge{too_large::kMemory}});
    }
    switch (kind) {
        case SampleKind::U8: return zeros<std::uint8_t>(count);
        case SampleKind::U16: return zeros<std::uint16_t>(count);
        case SampleKind::F16: return zeros<Half>(count);
        case SampleKind::F32: return zeros<float>(count);
    }
    return tl::make_unexpected(PictureError{PictureError::Unsupported{}});
}

void read_samples_f32(const SampleBuffer& buffer, std::uint64_t start, std::span<float> out) {
    std::visit(
        [&](const auto& samples) {
            if (start >= samples.size()) return;
            const std::size_t n = std::min<std::uint64_t>(out.size(), samples.size() - start);
            const auto* in = samples.data() + start;
            using T = std::decay_t<decltype(*in)>;
            for (std::size_t i = 0; i < n; ++i) {
                if constexpr (std::is_same_v<T, std::uint8_t>) {
                    out[i] = static_cast<float>(in[i]) * 0.003921569f;
                } else if constexpr (std::is_same_v<T, std::uint16_t>) {
                    out[i] = static_cast<float>(in[i]) * 1.5259022e-5f;
                } else if constexpr (std::is_same_v<T, Half>) {
                    out[i] = half_to_float(in[i]);
                } else {
                    out[i] = in[i];
                }
            }
        },
        buffer.samples);
}

}  // namespace pictures
