#pragma once
// Decoded pixel samples of one type, and their reading as 32-bit floats.

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "pictures/half_float.hpp"
#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"

namespace pictures {

// The type of one sample; the code is the index of its vector in `SampleBuffer`.
enum class SampleKind : std::uint8_t { U8 = 0, U16 = 1, F16 = 2, F32 = 3 };

constexpr std::size_t bytes_per_sample(SampleKind kind) {
    switch (kind) {
        case SampleKind::U8: return 1;
        case SampleKind::F32: return 4;
        default: return 2;
    }
}

// One owned, contiguous vector of samples of one kind; its length counts samples.
struct SampleBuffer {
    std::variant<std::vector<std::uint8_t>, std::vector<std::uint16_t>, std::vector<Half>, std::vector<float>> samples;

    SampleKind kind() const { return static_cast<SampleKind>(samples.index()); }
    std::size_t size() const {
        return std::visit([](const auto& s) { return s.size(); }, samples);
    }
    bool operator==(const SampleBuffer&) const = default;
};

// `count` zero samples, refused with "decoded pixels exceed the memory limit" when their
// bytes exceed `max_bytes` or do not fit in 64 bits, or when the memory cannot be had.
tl::expected<SampleBuffer, PictureError> alloc_sample_buffer(SampleKind kind, std::uint64_t count,
                                                             std::uint64_t max_bytes);

// An empty buffer with room set aside for `count` samples and nothing written to it, so
// that no page of it is committed yet; refused as `alloc_sample_buffer` is.
tl::expected<SampleBuffer, PictureError> reserve_sample_buffer(SampleKind kind, std::uint64_t count,
                                                               std::uint64_t max_bytes);

// Converts the samples from `start` on into `out`, one float each: U8 times 1/255, U16
// times 1/65535, F16 widened exactly, F32 copied. A run that passes the end of the buffer
// is cut there and the rest of `out` is left as it was.
void read_samples_f32(const SampleBuffer& buffer, std::uint64_t start, std::span<float> out);

}  // namespace pictures
