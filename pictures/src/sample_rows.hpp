#pragma once
// The samples of a picture while it decodes, made a run of rows at a time: room for every
// row is set aside at the start, but a row is written (zeroed) only when the decoder asks
// for it, so a file that holds less than it claims commits only the rows it reached.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pictures/sample_buffer.hpp"

namespace pictures {

class SampleRows {
public:
    // Room for `height` rows of `row_samples` samples; refused as `alloc_sample_buffer` is.
    static tl::expected<SampleRows, PictureError> make(SampleKind kind, std::uint64_t row_samples, std::uint64_t height,
                                                       std::uint64_t max_bytes);

    SampleKind kind() const { return buffer_.kind(); }
    std::size_t row_samples() const { return row_samples_; }
    std::size_t height() const { return height_; }

    // Rows `first` to `first + count - 1` (cut at the last row), every row before them made
    // too; the pointer is to row `first` and stays valid while the rows are filled.
    template <class T>
    T* rows(std::size_t first, std::size_t count) {
        auto& samples = std::get<std::vector<T>>(buffer_.samples);
        const std::size_t end = std::min(first + count, height_) * row_samples_;
        if (samples.size() < end) samples.resize(end);  // inside the room set aside: never moves
        return samples.data() + first * row_samples_;
    }
    // The same rows as bytes, whatever the kind.
    std::uint8_t* row_bytes(std::size_t first, std::size_t count);
    // Every row at once.
    template <class T>
    T* all() {
        return rows<T>(0, height_);
    }

    // The whole picture, rows never asked for as zeros.
    SampleBuffer finish() &&;

private:
    SampleRows(SampleBuffer buffer, std::size_t row_samples, std::size_t height)
        : buffer_(std::move(buffer)), row_samples_(row_samples), height_(height) {}

    SampleBuffer buffer_;
    std::size_t row_samples_ = 0, height_ = 0;
};

}  // namespace pictures
