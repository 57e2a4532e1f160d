/*
 * Reserves one buffer for a whole picture, hands out its rows while they are decoded, and gives
 * the buffer away at the end. The vector's size marks how far rows have been made, while its
 * capacity covers the whole picture from the start. `finish` comes last, since it moves the buffer
 * out.
 */
#include "sample_rows.hpp"

#include <limits>

namespace pictures {

tl::expected<SampleRows, PictureError> SampleRows::make(SampleKind kind, std::uint64_t row_samples,
                                                        std::uint64_t height, std::uint64_t max_bytes) {
    // Without this, 2^63 samples by 2 rows would wrap to 0 and pass the byte limit.
    if (height != 0 && row_samples > std::numeric_limits<std::uint64_t>::max() / height) {
        return tl::make_unexpected(PictureError{PictureError::TooLarge{too_large::kMemory}});
    }
    auto buffer = reserve_sample_buffer(kind, row_samples * height, max_bytes);
    if (!buffer) return tl::make_unexpected(buffer.error());
    return SampleRows(std::move(*buffer), static_cast<std::size_t>(row_samples), static_cast<std::size_t>(height));
}

std::uint8_t* SampleRows::row_bytes(std::size_t first, std::size_t count) {
    return std::visit(
        [&](auto& samples) {
            using T = typename std::decay_t<decltype(samples)>::value_type;
            return reinterpret_cast<std::uint8_t*>(rows<T>(first, count));
        },
        buffer_.samples);
}

SampleBuffer SampleRows::finish() && {
    // Only rows not yet made are zeroed; those already decoded keep their samples.
    std::visit([&](auto& samples) { samples.resize(row_samples_ * height_); }, buffer_.samples);
    return std::move(buffer_);
}

}  // namespace pictures
