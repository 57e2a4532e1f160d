#pragma once
// The row decoder of PSD channel planes: raw, PackBits RLE, zip and zip with prediction.
// One row at a time into the caller's buffer, so a plane needs one row of scratch memory.
// Belongs to one thread at a time; it only reads the file's bytes.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "pictures/psd/byte_cursor.hpp"

namespace pictures::psd {

enum class Compression : std::uint16_t { Raw = 0, Rle = 1, Zip = 2, ZipPredicted = 3 };

class ChannelRows {
public:
    // `data` is the plane after its compression code; `rows` rows of `width` samples of
    // `bytes_per_sample` bytes. For RLE, PSB row counts are 32-bit.
    static Result<ChannelRows> make(std::uint16_t compression, Bytes data, std::uint64_t width, std::uint64_t rows,
                                    std::uint32_t bytes_per_sample, bool is_psb);
    // An RLE plane whose packed rows start at `rows_start` within `data`, with the row
    // counts of `table`: the merged image shares one table among its channels.
    static ChannelRows rle_rows(Bytes data, std::uint64_t rows_start, Bytes table, bool wide_counts,
                                std::uint64_t width, std::uint64_t rows, std::uint32_t bytes_per_sample);

    ChannelRows(ChannelRows&&) noexcept;
    ChannelRows& operator=(ChannelRows&&) noexcept;
    ~ChannelRows();

    std::uint64_t row_bytes() const { return width_ * bytes_per_sample_; }

    // Fills the first `row_bytes()` of `out` with the next row, samples big-endian.
    Result<void> next_row(std::span<std::uint8_t> out);

private:
    struct Inflater;
    ChannelRows() = default;

    Result<void> raw_row(std::span<std::uint8_t> out);
    Result<void> rle_row(std::span<std::uint8_t> out);
    Result<void> zip_row(std::span<std::uint8_t> out);

    Compression method_ = Compression::Raw;
    bool wide_counts_ = false;
    Bytes data_;
    std::uint64_t pos_ = 0;
    Bytes table_;
    std::uint64_t table_row_ = 0;
    std::unique_ptr<Inflater> inflater_;
    std::uint64_t width_ = 0;
    std::uint64_t rows_ = 0;
    std::uint32_t bytes_per_sample_ = 1;
    std::uint64_t next_ = 0;
    std::vector<std::uint8_t> scratch_;
};

// Fails, before any row buffer exists, when `available` bytes (after an RLE plane's count
// table) cannot hold `rows` rows of `row_bytes` even packed as tightly as the method allows:
// raw keeps every byte, a PackBits run codes at most 128 bytes in 2, deflate reaches 1032:1.
// An unknown method fails too.
Result<void> check_packed_size(std::uint16_t compression, std::uint64_t available, std::uint64_t rows,
                               std::uint64_t row_bytes);

// Undoes the delta coding of one inflated row (1, 2 or 4 bytes per sample); `scratch`
// holds a copy of the row for the 4-byte rule.
void undo_prediction(std::span<std::uint8_t> row, std::uint64_t width, std::uint32_t bytes_per_sample,
                     std::vector<std::uint8_t>& scratch);

}  // namespace pictures::psd
