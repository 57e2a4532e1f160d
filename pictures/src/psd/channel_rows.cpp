/*
 * Unpacks one channel of a PSD a row at a time from raw, run-length or zip data. make picks the
 * method and checks what it can up front; next_row then gives the rows in stored order, with no
 * way back, since the read position or the zip stream carries over from row to row.
 * check_packed_size tells from lengths alone whether data is too short for the rows claimed.
 * undo_prediction turns the differences in predicted zip rows back into samples.
 */
#include "pictures/psd/channel_rows.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

#include <zlib.h>

namespace pictures::psd {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
// Input is handed to the decompressor at most this much at a time.
constexpr std::uint64_t kInflateChunk = 32 * 1024;

// Packed length of one row, stored big-endian. Bounds are not checked here: make cuts the table to
// the row count, and next_row stops after the last row.
std::uint64_t table_entry(Bytes table, std::uint64_t row, bool wide) {
    if (wide) {
        const std::uint8_t* p = table.data() + row * 4;
        return std::uint64_t(p[0]) << 24 | std::uint64_t(p[1]) << 16 | std::uint64_t(p[2]) << 8 | p[3];
    }
    const std::uint8_t* p = table.data() + row * 2;
    return std::uint64_t(p[0]) << 8 | p[1];
}

}  // namespace

// Lives behind a pointer because zlib's inner state refers back to its z_stream; moving a
// ChannelRows must leave the stream at its address.
struct ChannelRows::Inflater {
    z_stream stream{};
    // Set once inflateInit has succeeded, so the destructor does not end a stream that never
    // started.
    bool open = false;
    bool ended = false;
    bool predicted = false;
    Bytes input;
    // Input handed to zlib so far, which it may not have used up yet.
    std::uint64_t consumed = 0;

    ~Inflater() {
        if (open) inflateEnd(&stream);
    }
};

// Defaulted here, where Inflater is complete, because the owning pointer has to be able to delete
// it.
ChannelRows::ChannelRows(ChannelRows&&) noexcept = default;
ChannelRows& ChannelRows::operator=(ChannelRows&&) noexcept = default;
ChannelRows::~ChannelRows() = default;

Result<ChannelRows> ChannelRows::make(std::uint16_t compression, Bytes data, std::uint64_t width, std::uint64_t rows,
                                      std::uint32_t bytes_per_sample, bool is_psb) {
    // Tests by division, so that no product wraps. The last test matters when rows is 0: the
    // second is then skipped, yet the bytes of a single row must still fit.
    if ((width != 0 && rows > kMax / width) || (width * rows != 0 && bytes_per_sample > kMax / (width * rows)) ||
        (bytes_per_sample != 0 && width > kMax / bytes_per_sample)) {
        return damaged("channel too large");
    }
    ChannelRows r;
    r.data_ = data;
    r.width_ = width;
    r.rows_ = rows;
    r.bytes_per_sample_ = bytes_per_sample;
    switch (compression) {
        case std::uint16_t(Compression::Raw): r.method_ = Compression::Raw; return r;
        case std::uint16_t(Compression::Rle): {
            const std::uint64_t entry = is_psb ? 4 : 2;
            // 100 rows need a table of 200 bytes, or 400 in a PSB. The packed rows begin right
            // behind it.
            if (rows > kMax / entry || data.size() < rows * entry) return damaged("short RLE table");
            return rle_rows(data, rows * entry, data.first(rows * entry), is_psb, width, rows, bytes_per_sample);
        }
        case std::uint16_t(Compression::Zip):
        case std::uint16_t(Compression::ZipPredicted): {
            r.method_ = Compression(compression);
            r.inflater_ = std::make_unique<Inflater>();
            r.inflater_->predicted = compression == std::uint16_t(Compression::ZipPredicted);
            r.inflater_->input = data;
            if (inflateInit(&r.inflater_->stream) != Z_OK) return damaged("broken zip channel data");
            r.inflater_->open = true;
            return r;
        }
        default: return damaged("unknown channel compression");
    }
}

// The table may also lie apart from the rows; rows_start is where the first packed row begins in
// data. Nothing is checked here, so the table must hold an entry for each row.
ChannelRows ChannelRows::rle_rows(Bytes data, std::uint64_t rows_start, Bytes table, bool wide_counts,
                                  std::uint64_t width, std::uint64_t rows, std::uint32_t bytes_per_sample) {
    ChannelRows r;
    r.method_ = Compression::Rle;
    r.data_ = data;
    r.pos_ = rows_start;
    r.table_ = table;
    r.wide_counts_ = wide_counts;
    r.width_ = width;
    r.rows_ = rows;
    r.bytes_per_sample_ = bytes_per_sample;
    return r;
}

Result<void> ChannelRows::next_row(std::span<std::uint8_t> out) {
    if (next_ >= rows_) return damaged("read past the last row");
    // A longer buffer is fine; the bytes beyond the row are left alone.
    if (out.size() < row_bytes()) return damaged("row buffer too small");
    Result<void> done;
    switch (method_) {
        case Compression::Raw: done = raw_row(out); break;
        case Compression::Rle: done = rle_row(out); break;
        default: done = zip_row(out); break;
    }
    if (done) ++next_;
    return done;
}

Result<void> ChannelRows::raw_row(std::span<std::uint8_t> out) {
    const std::uint64_t n = row_bytes();
    if (pos_ > data_.size() || data_.size() - pos_ < n) return damaged("short raw channel");
    std::memcpy(out.data(), data_.data() + pos_, n);
    pos_ += n;
    return {};
}

Result<void> ChannelRows::rle_row(std::span<std::uint8_t> out) {
    const std::uint64_t n = row_bytes();
    const std::uint64_t packed = table_entry(table_, table_row_, wide_counts_);
    if (pos_ > data_.size() || data_.size() - pos_ < packed) return damaged("short RLE data");
    const std::uint8_t* in = data_.data() + pos_;
    std::uint64_t i = 0;
    std::uint64_t o = 0;
    while (o < n) {
        if (i >= packed) return damaged("short RLE row");
        const auto h = std::int8_t(in[i++]);
        // -128 is a filler that stands for no output and has no data byte.
        if (h == -128) continue;
        if (h < 0) {
            if (i >= packed) return damaged("short RLE run");
            // A negative header repeats the next byte 1 - h times: 0xFD is -3, so 4 copies.
            // Otherwise h + 1 literal bytes follow, so 0x02 brings 3.
            const std::uint64_t count = std::uint64_t(1 - h);
            // Runs and literals must end within the row; without this test the write would pass
            // the end of the row.
            if (count > n - o) return damaged("RLE row too long");
            std::memset(out.data() + o, in[i++], count);
            o += count;
        } else {
            const std::uint64_t count = std::uint64_t(h) + 1;
            if (count > packed - i) return damaged("short RLE literal");
            if (count > n - o) return damaged("RLE row too long");
            std::memcpy(out.data() + o, in + i, count);
            i += count;
            o += count;
        }
    }
    // Moves on by the length in the table, not by the bytes used, so anything left over in this
    // row is skipped and the next one starts at its proper place.
    pos_ += packed;
    ++table_row_;
    return {};
}

Result<void> ChannelRows::zip_row(std::span<std::uint8_t> out) {
    Inflater& z = *inflater_;
    const std::uint64_t n = row_bytes();
    std::uint64_t produced = 0;
    while (produced < n) {
        // The stream is over but the row still lacks bytes. One that ends exactly with the last
        // row never gets here, as the loop has finished.
        if (z.ended) return damaged("broken zip channel data");
        if (z.stream.avail_in == 0) {
            // Refills once zlib has used up the previous chunk. At the end of the input the chunk
            // is 0, and zlib can still deliver output it holds back.
            const std::uint64_t chunk = std::min(kInflateChunk, z.input.size() - z.consumed);
            z.stream.next_in = const_cast<Bytef*>(z.input.data() + z.consumed);
            z.stream.avail_in = uInt(chunk);
            z.consumed += chunk;
        }
        // zlib counts output in a uInt, so a longer row is filled in several steps.
        const std::uint64_t want = std::min<std::uint64_t>(n - produced, std::numeric_limits<uInt>::max());
        z.stream.next_out = out.data() + produced;
        z.stream.avail_out = uInt(want);
        const int status = inflate(&z.stream, Z_NO_FLUSH);
        // Counted before the status is examined, because the call that ends the stream can also
        // deliver its last bytes.
        produced += want - z.stream.avail_out;
        // Z_BUF_ERROR means that zlib could make no progress. It is fatal once the input has run
        // out; otherwise the loop goes round and supplies more.
        if (status == Z_STREAM_END) {
            z.ended = true;
        } else if (status == Z_BUF_ERROR && z.stream.avail_in == 0 && z.consumed >= z.input.size()) {
            return damaged("broken zip channel data");
        } else if (status != Z_OK && status != Z_BUF_ERROR) {
            return damaged("broken zip channel data");
        }
    }
    // Cut to the row's own bytes, since the buffer may be longer and undo_prediction sums up to
    // the end of what it is given.
    if (z.predicted) undo_prediction(out.first(n), width_, bytes_per_sample_, scratch_);
    return {};
}

// Compares the data with the least that could hold the rows. Passing does not prove the data
// whole; next_row still checks as it unpacks.
Result<void> check_packed_size(std::uint16_t compression, std::uint64_t available, std::uint64_t rows,
                               std::uint64_t row_bytes) {
    // rows × each ≤ most, without overflow.
    const auto fits = [&](std::uint64_t each, std::uint64_t most) { return rows == 0 || each <= most / rows; };
    switch (compression) {
        case std::uint16_t(Compression::Raw):
            if (!fits(row_bytes, available)) return damaged("short raw channel");
            return {};
        case std::uint16_t(Compression::Rle):
            // Two packed bytes yield at most 128, so a row of 300 bytes needs at least 3 runs, or
            // 6 bytes.
            if (!fits((row_bytes / 128 + (row_bytes % 128 != 0)) * 2, available)) return damaged("short RLE data");
            return {};
        case std::uint16_t(Compression::Zip):
        case std::uint16_t(Compression::ZipPredicted):
            // Deflate expands data by no more than about 1032 to 1. The first test keeps the
            // multiplication from wrapping, and longer data is let through.
            if (available < kMax / 1033 && !fits(row_bytes, available * 1032 + 1031))
                return damaged("broken zip channel data");
            return {};
        default: return damaged("unknown channel compression");
    }
}

void undo_prediction(std::span<std::uint8_t> row, std::uint64_t width, std::uint32_t bytes_per_sample,
                     std::vector<std::uint8_t>& scratch) {
    if (bytes_per_sample == 2) {
        std::uint16_t prev = 0;
        for (std::uint64_t k = 0; k < width; ++k) {
            std::uint8_t* p = row.data() + 2 * k;
            // The difference applies to the whole 16-bit sample, so a carry must cross its bytes:
            // 0x00FF plus 1 gives 0x0100. Sums wrap, which lets values fall: 5 plus 0xFFFF gives
            // 4.
            const auto v = std::uint16_t((std::uint16_t(p[0]) << 8 | p[1]) + (k == 0 ? 0 : prev));
            p[0] = std::uint8_t(v >> 8);
            p[1] = std::uint8_t(v);
            prev = v;
        }
        return;
    }
    // Other sizes are summed byte by byte, wrapping at 256. Starting at 1 keeps the first byte as
    // stored and leaves an empty row untouched.
    for (std::uint64_t i = 1; i < row.size(); ++i) row[i] = std::uint8_t(row[i] + row[i - 1]);
    if (bytes_per_sample != 4) return;
    // The bytes now lie in four planes of `width` bytes: all first bytes, then all second…
    scratch.assign(row.begin(), row.end());
    // Gathers each sample from the four planes: with width 2, sample 0 takes scratch bytes 0, 2, 4
    // and 6. The copy is needed because row is overwritten on the way.
    for (std::uint64_t k = 0; k < width; ++k) {
        for (std::uint64_t b = 0; b < 4; ++b) row[4 * k + b] = scratch[b * width + k];
    }
}

}  // namespace pictures::psd
