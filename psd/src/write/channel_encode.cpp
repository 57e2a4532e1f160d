// Rows of channel samples in the file's format, and their two compressions.

#include "psd/channel_encode.hpp"

#include <tbb/enumerable_thread_specific.h>
#include <tbb/task_arena.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "pictures/psd/big_endian.hpp"
#include "platform/parallel_rows.hpp"
#include "raster-core/tiled_region.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

constexpr std::string_view kRleRowTooLong = "an RLE row is too long for PSD";
constexpr std::string_view kDeflateFailed = "corrupt deflate stream";
constexpr std::size_t kZipBuffer = 32 * 1024;
// Rows fetched and encoded together: enough bands to keep every worker busy on a canvas of
// a few thousand rows.
constexpr std::int32_t kBandRows = 64;

std::int32_t band_start(std::int32_t row) {
    return std::int32_t(std::int64_t(row) - ((std::int64_t(row) % kBandRows + kBandRows) % kBandRows));
}

// trunc(v × scale + 0.5), clamped to 0..scale; NaN gives 0. Written as selects, which
// compile to min and max without branches.
std::uint32_t quantise(float v, float scale) {
    const float x = v * scale + 0.5f;
    const float low = x > 0 ? x : 0.0f;
    return std::uint32_t(low < scale ? low : scale);
}

// Workers that may each hold a band of `bytes` at once within the budget, at least one.
std::uint64_t band_workers(std::uint64_t bytes) {
    const auto threads = std::uint64_t(tbb::this_task_arena::max_concurrency());
    return std::clamp<std::uint64_t>(kBandBudget / std::max<std::uint64_t>(bytes, 1), 1, threads);
}

PsdResult<void> load_band(RowBand& band, const ChannelSource& source, std::int32_t first_row) {
    const auto& r = source.rect;
    const std::int32_t end = std::int32_t(std::min<std::int64_t>(std::int64_t(first_row) + kBandRows, r.y1));
    band.rect = raster_core::PixelRect{r.x0, std::max(r.y0, first_row), r.x1, end};
    band.loaded = false;
    auto samples = raster_core::read_region(source.picture, band.rect);
    if (!samples) return tl::make_unexpected(PsdError::write(samples.error().display()));
    band.samples = std::move(*samples);
    band.first_row = first_row;
    band.loaded = true;
    return {};
}

void delta_rows(std::span<std::uint8_t> bytes, std::size_t width, std::uint32_t bps,
                std::vector<std::uint8_t>& scratch) {
    const std::size_t row_bytes = width * bps;
    if (row_bytes == 0) return;
    for (std::size_t at = 0; at + row_bytes <= bytes.size(); at += row_bytes) {
        std::uint8_t* row = bytes.data() + at;
        if (bps == 1) {
            for (std::size_t j = row_bytes - 1; j >= 1; --j) row[j] = std::uint8_t(row[j] - row[j - 1]);
        } else if (bps == 2) {
            for (std::size_t j = width - 1; j >= 1; --j) {
                const auto cur = std::uint16_t(row[2 * j] << 8 | row[2 * j + 1]);
                const auto left = std::uint16_t(row[2 * j - 2] << 8 | row[2 * j - 1]);
                const auto d = std::uint16_t(cur - left);
                row[2 * j] = std::uint8_t(d >> 8);
                row[2 * j + 1] = std::uint8_t(d);
            }
        } else {
            scratch.resize(row_bytes);
            for (std::size_t s = 0; s < width; ++s) {
                for (std::size_t b = 0; b < 4; ++b) scratch[b * width + s] = row[s * 4 + b];
            }
            for (std::size_t j = row_bytes - 1; j >= 1; --j) row[j] = std::uint8_t(scratch[j] - scratch[j - 1]);
            row[0] = scratch[0];
        }
    }
}

// One channel's zlib stream of rows with the prediction filter, into its own buffer; not
// movable, as zlib's state points back at its stream.
struct ZipStream {
    ZipStream() { ok = deflateInit(&z, 6) == Z_OK; }
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;
    ~ZipStream() { deflateEnd(&z); }

    // Filters `row` in place and feeds it to the stream.
    void add_row(std::size_t width, std::uint32_t bps) {
        delta_rows(row, width, bps, scratch);
        z.next_in = row.data();
        z.avail_in = unsigned(row.size());
        ok = ok && pump(Z_NO_FLUSH);
    }
    void finish() { ok = ok && pump(Z_FINISH); }

    bool pump(int flush) {
        int status = Z_OK;
        do {
            z.next_out = chunk.data();
            z.avail_out = unsigned(chunk.size());
            status = deflate(&z, flush);
            if (status == Z_STREAM_ERROR) return false;
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
        } while (z.avail_out == 0);
        return flush != Z_FINISH || status == Z_STREAM_END;
    }

    z_stream z{};
    bool ok = false;
    Buffer out;
    Buffer row;
    std::vector<std::uint8_t> scratch;
    std::array<std::uint8_t, kZipBuffer> chunk;
};

// The rows of one band of a rectangle.
struct BandRows {
    std::int32_t first;
    std::int32_t end;
};

// Every band of `rect`, top to bottom.
std::vector<BandRows> band_rows(const raster_core::PixelRect& rect) {
    std::vector<BandRows> bands;
    for (std::int32_t first = rect.y0; first < rect.y1;) {
        const auto end = std::int32_t(std::min<std::int64_t>(std::int64_t(band_start(first)) + kBandRows, rect.y1));
        bands.push_back({first, end});
        first = end;
    }
    return bands;
}

// `encode(band, rows)` for every band of `rect`, `band` holding its samples of `source`
// (none without one); bands in parallel, on no more workers than their samples fit in the
// budget. The bands' pieces in order, or the first band's error.
template <class Piece, class Encode>
PsdResult<std::vector<Piece>> encode_bands(const ChannelSource* source, const raster_core::PixelRect& rect,
                                           const Encode& encode) {
    const std::vector<BandRows> bands = band_rows(rect);
    std::vector<PsdResult<Piece>> pieces(bands.size());
    const auto all = [&] {
        platform::parallel_rows(bands.size(), [&](std::size_t begin, std::size_t end) {
            for (std::size_t b = begin; b < end; ++b) {
                // Let go once encoded, so that a worker holds no samples between bands.
                RowBand band;
                if (source) {
                    if (auto loaded = load_band(band, *source, band_start(bands[b].first)); !loaded) {
                        pieces[b] = tl::make_unexpected(loaded.error());
                        continue;
                    }
                }
                pieces[b] = encode(band, bands[b]);
            }
        });
    };
    const std::uint64_t workers = band_workers(source ? band_bytes(*source) : 0);
    if (workers == std::uint64_t(tbb::this_task_arena::max_concurrency())) {
        all();
    } else {
        tbb::task_arena(int(workers)).execute(all);
    }
    std::vector<Piece> out;
    out.reserve(pieces.size());
    for (auto& piece : pieces) {
        if (!piece) return tl::make_unexpected(piece.error());
        out.push_back(std::move(*piece));
    }
    return out;
}

// One channel's table entries and packed rows over one band.
struct RleBand {
    Buffer table;
    Buffer rows;
};

// A worker's buffers, kept from band to band and channel to channel: one row in the file's
// format and the packed rows of the channel it is on.
struct RleScratch {
    Buffer row;
    Buffer rows;
};

// The most room reserved for a band's packed rows; a wider band grows the worker's buffer,
// which it keeps.
constexpr std::size_t kMostRowsReserved = std::size_t(16) << 20;

PsdResult<std::vector<RleBand>> encode_band(RleScratch& scratch, const RowBand& band, const ChannelSource* source,
                                            std::span<const std::size_t> channels, BandRows rows, std::size_t row_bytes,
                                            std::uint32_t bps, bool psb) {
    std::vector<RleBand> encoded(channels.size());
    // Without a source every row is zeros.
    if (scratch.row.size() != row_bytes) scratch.row.assign(row_bytes, 0);
    const auto count = std::size_t(rows.end - rows.first);
    // PackBits adds at most one byte in 128.
    scratch.rows.reserve(std::min(count * (row_bytes + (row_bytes + 127) / 128), kMostRowsReserved));
    for (std::size_t c = 0; c < channels.size(); ++c) {
        scratch.rows.clear();
        Buffer& table = encoded[c].table;
        table.reserve(count * (psb ? 4 : 2));
        RleRows rle(table, scratch.rows, psb);
        for (std::int32_t y = rows.first; y < rows.end; ++y) {
            if (source) band_row(band, *source, channels[c], y, bps, scratch.row);
            if (auto added = rle.add(scratch.row); !added) return tl::make_unexpected(added.error());
        }
        // Kept at its size, so that a band holds no more than it wrote.
        encoded[c].rows.assign(scratch.rows.begin(), scratch.rows.end());
    }
    return encoded;
}

// Whether a channel over `rect` is stored with zip and prediction (code 3) rather than RLE.
bool uses_zip(const raster_core::PixelRect& rect, std::uint32_t bps, bool psb) {
    const std::size_t row_bytes = rect.width() * bps;
    return bps == 4 || (!psb && row_bytes + (row_bytes + 127) / 128 > 65535);
}

}  // namespace

std::uint64_t band_bytes(const ChannelSource& source) {
    const auto rows = std::min<std::uint64_t>(kBandRows, source.rect.height());
    return rows * source.rect.width() * source.picture.channels() * sizeof(float);
}

bool band_fits_every_worker(std::uint64_t bytes) {
    return band_workers(bytes) == std::uint64_t(tbb::this_task_arena::max_concurrency());
}

std::uint32_t file_bytes_per_sample(pictures::SampleKind kind) {
    switch (kind) {
        case pictures::SampleKind::U8: return 1;
        case pictures::SampleKind::U16: return 2;
        default: return 4;
    }
}

PsdResult<void> read_channel_row(RowBand& band, const ChannelSource& source, std::size_t channel, std::int32_t row,
                                 std::uint32_t bps, std::span<std::uint8_t> out) {
    const std::int32_t first = band_start(row);
    if (!band.loaded || band.first_row != first) {
        if (auto loaded = load_band(band, source, first); !loaded) return loaded;
    }
    band_row(band, source, channel, row, bps, out);
    return {};
}

void band_row(const RowBand& band, const ChannelSource& source, std::size_t channel, std::int32_t row,
              std::uint32_t bps, std::span<std::uint8_t> out) {
    const auto& img = band.samples;
    const std::size_t width = source.rect.width(), step = img.channels;
    // A picture without the channel asked for (alpha of an opaque picture) reads as 1.
    const bool present = channel < img.channels;
    const float* p = present ? img.pixel(0, std::size_t(row - band.rect.y0)) + channel : nullptr;
    const auto each = [&](auto&& put) {
        std::uint8_t* o = out.data();
        if (present) {
            for (std::size_t x = 0; x < width; ++x, o += bps) put(o, p[x * step]);
        } else {
            for (std::size_t x = 0; x < width; ++x, o += bps) put(o, 1.0f);
        }
    };
    if (bps == 1) {
        each([](std::uint8_t* o, float v) { o[0] = std::uint8_t(quantise(v, 255.0f)); });
    } else if (bps == 2) {
        each([](std::uint8_t* o, float v) {
            const auto q = quantise(v, 65535.0f);
            o[0] = std::uint8_t(q >> 8);
            o[1] = std::uint8_t(q);
        });
    } else {
        each([](std::uint8_t* o, float v) {
            const auto bits = std::bit_cast<std::uint32_t>(v);
            o[0] = std::uint8_t(bits >> 24);
            o[1] = std::uint8_t(bits >> 16);
            o[2] = std::uint8_t(bits >> 8);
            o[3] = std::uint8_t(bits);
        });
    }
}

void packbits_encode(std::span<const std::uint8_t> b, Buffer& out) {
    const std::size_t n = b.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + 1 == n) {
            out.push_back(0);
            out.push_back(b[i]);
            return;
        }
        std::size_t run = 1;
        while (i + run < n && run < 128 && b[i + run] == b[i]) ++run;
        if (run >= 2) {
            out.push_back(std::uint8_t(1 - int(run)));
            out.push_back(b[i]);
            i += run;
            continue;
        }
        std::size_t len = 1;
        while (i + len < n && len < 128 &&
               !(i + len + 2 < n && b[i + len] == b[i + len + 1] && b[i + len] == b[i + len + 2])) {
            ++len;
        }
        if (i + len + 1 == n && len < 128) ++len;
        out.push_back(std::uint8_t(len - 1));
        out.insert(out.end(), b.begin() + std::ptrdiff_t(i), b.begin() + std::ptrdiff_t(i + len));
        i += len;
    }
}

RleRows::RleRows(Buffer& table, Buffer& rows, bool psb) : table_(table), rows_(rows), psb_(psb) {}

PsdResult<void> RleRows::add(std::span<const std::uint8_t> row) {
    const std::size_t start = rows_.size();
    packbits_encode(row, rows_);
    const std::size_t length = rows_.size() - start;
    if (!psb_ && length > 65535) return tl::make_unexpected(PsdError::write(std::string(kRleRowTooLong)));
    push_be(table_, length, psb_ ? 4 : 2);
    return {};
}

PsdResult<EncodedChannels> encode_rle_channels(const ChannelSource* source, std::span<const std::size_t> channels,
                                               const raster_core::PixelRect& rect, std::uint32_t bps, bool psb,
                                               RleLayout layout) {
    // Bands of rows are encoded apart, each channel's table entries and rows on their own,
    // and chained in order: the same bytes as one pass from the top.
    tbb::enumerable_thread_specific<RleScratch> scratch;
    auto bands = encode_bands<std::vector<RleBand>>(source, rect, [&](const RowBand& band, BandRows rows) {
        return encode_band(scratch.local(), band, source, channels, rows, rect.width() * bps, bps, psb);
    });
    if (!bands) return tl::make_unexpected(bands.error());
    EncodedChannels encoded;
    const auto code = [] {
        Buffer one;
        push_u16(one, 1);
        return one;
    };
    if (layout == RleLayout::TablesFirst) {
        encoded.bytes.add(code());
        for (std::size_t c = 0; c < channels.size(); ++c) {
            for (auto& b : *bands) encoded.bytes.add(std::move(b[c].table));
        }
    }
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const std::uint64_t start = encoded.bytes.size();
        if (layout == RleLayout::PerChannel) {
            encoded.bytes.add(code());
            for (auto& b : *bands) encoded.bytes.add(std::move(b[c].table));
        }
        for (auto& b : *bands) encoded.bytes.add(std::move(b[c].rows));
        encoded.lengths.push_back(encoded.bytes.size() - start);
    }
    return encoded;
}

PsdResult<EncodedChannels> encode_zip_channels(const ChannelSource* source, std::span<const std::size_t> channels,
                                               const raster_core::PixelRect& rect, std::uint32_t bps) {
    const std::size_t row_bytes = rect.width() * bps;
    std::vector<ZipStream> streams(channels.size());
    for (ZipStream& s : streams) s.row.assign(row_bytes, 0);
    RowBand band;
    for (const BandRows rows : band_rows(rect)) {
        if (source) {
            if (auto loaded = load_band(band, *source, band_start(rows.first)); !loaded) {
                return tl::make_unexpected(loaded.error());
            }
        }
        // Kept from the pool's other work, so that no worker takes up a second band.
        tbb::this_task_arena::isolate([&] {
            platform::parallel_rows(channels.size(), [&](std::size_t first, std::size_t last) {
                for (std::size_t c = first; c < last; ++c) {
                    ZipStream& s = streams[c];
                    for (std::int32_t y = rows.first; y < rows.end; ++y) {
                        if (source) band_row(band, *source, channels[c], y, bps, s.row);
                        s.add_row(rect.width(), bps);
                    }
                }
            });
        });
    }
    EncodedChannels encoded;
    for (ZipStream& s : streams) {
        s.finish();
        if (!s.ok) return tl::make_unexpected(PsdError::write(std::string(kDeflateFailed)));
        Buffer code;
        push_u16(code, 3);
        encoded.lengths.push_back(code.size() + s.out.size());
        encoded.bytes.add(std::move(code));
        encoded.bytes.add(std::move(s.out));
    }
    return encoded;
}

PsdResult<EncodedChannels> encode_channels(const ChannelSource* source, std::span<const std::size_t> channels,
                                           const raster_core::PixelRect& rect, std::uint32_t bps, bool psb) {
    return uses_zip(rect, bps, psb) ? encode_zip_channels(source, channels, rect, bps)
                                    : encode_rle_channels(source, channels, rect, bps, psb, RleLayout::PerChannel);
}

PsdResult<ByteChain> raw_channels(const ChannelSource& source, std::size_t channels, std::uint32_t bps) {
    const std::size_t row_bytes = source.rect.width() * bps;
    // Per band, its rows of each channel.
    tbb::enumerable_thread_specific<Buffer> scratch;
    auto bands = encode_bands<std::vector<Buffer>>(&source, source.rect, [&](const RowBand& band, BandRows rows) {
        Buffer& row = scratch.local();
        row.resize(row_bytes);
        std::vector<Buffer> planes(channels);
        for (std::size_t c = 0; c < channels; ++c) {
            planes[c].reserve(std::size_t(rows.end - rows.first) * row_bytes);
            for (std::int32_t y = rows.first; y < rows.end; ++y) {
                band_row(band, source, c, y, bps, row);
                planes[c].insert(planes[c].end(), row.begin(), row.end());
            }
        }
        return PsdResult<std::vector<Buffer>>(std::move(planes));
    });
    if (!bands) return tl::make_unexpected(bands.error());
    ByteChain out;
    out.add(Buffer(2, 0));  // code 0
    for (std::size_t c = 0; c < channels; ++c) {
        for (auto& band : *bands) out.add(std::move(band[c]));
    }
    return out;
}

PsdResult<std::uint64_t> write_compressed_channel(Buffer& out, const ChannelSource* source, std::size_t channel,
                                                  const raster_core::PixelRect& rect, std::uint32_t bps, bool psb) {
    if (rect.empty()) {
        push_u16(out, 0);
        return 2;
    }
    auto encoded = encode_channels(source, {&channel, 1}, rect, bps, psb);
    if (!encoded) return tl::make_unexpected(encoded.error());
    out.reserve(out.size() + encoded->bytes.size());
    encoded->bytes.append_to(out);
    return encoded->lengths.front();
}

}  // namespace psd
