#pragma once
// Channel image data as the writer stores it: rows of one channel fetched from a tiled
// picture band by band, PackBits rows or zlib with the prediction filter.

#include <cstdint>
#include <span>
#include <vector>

#include "pictures/float_image.hpp"
#include "pictures/psd/descriptor_writer.hpp"
#include "psd/byte_chain.hpp"
#include "psd/psd_error.hpp"
#include "raster-core/pixel_rect.hpp"
#include "raster-core/tiled_image.hpp"

namespace psd {

// The samples of a layer's channels: colour channels of the picture's model, then alpha.
struct ChannelSource {
    raster_core::TiledImage picture;
    raster_core::PixelRect rect;
};

// One band of 64 rows of a source, as floats; owned by one thread at a time.
struct RowBand {
    std::int32_t first_row = 0;
    bool loaded = false;
    raster_core::PixelRect rect;
    pictures::FloatImage samples;
};

// The samples of `source` one worker holds while it encodes a band of rows.
std::uint64_t band_bytes(const ChannelSource& source);

// Bands held at once by every worker of one call together: more than one band only while
// another fits. A call with larger bands runs on fewer workers.
inline constexpr std::uint64_t kBandBudget = std::uint64_t(1) << 30;

// Whether every worker may hold a band of `bytes` at once within the budget.
bool band_fits_every_worker(std::uint64_t bytes);

// 1 for U8, 2 for U16, 4 for every other kind.
std::uint32_t file_bytes_per_sample(pictures::SampleKind kind);

// Row `row` of `channel` over the source's rectangle, `out` holding width × bytes per sample;
// a write error when the band of rows around it cannot be held. `band` serves one source.
PsdResult<void> read_channel_row(RowBand& band, const ChannelSource& source, std::size_t channel, std::int32_t row,
                                 std::uint32_t bytes_per_sample, std::span<std::uint8_t> out);

// Row `row` of `channel` from `band`, which holds it.
void band_row(const RowBand& band, const ChannelSource& source, std::size_t channel, std::int32_t row,
              std::uint32_t bytes_per_sample, std::span<std::uint8_t> out);

void packbits_encode(std::span<const std::uint8_t> row, pictures::psd::Buffer& out);

// The compression code and data of one channel over `rect` (rows of zeros without a
// source); returns the bytes written.
PsdResult<std::uint64_t> write_compressed_channel(pictures::psd::Buffer& out, const ChannelSource* source,
                                                  std::size_t channel, const raster_core::PixelRect& rect,
                                                  std::uint32_t bytes_per_sample, bool psb);

// Where RLE tables go: each channel as code 1, its table and its rows (a layer's channels),
// or code 1 once, every channel's table, then every channel's rows (the merged image).
enum class RleLayout { PerChannel, TablesFirst };

// Several channels of one source, one after the other, each band of rows fetched once for
// all of them and bands encoded in parallel. Per channel, the same bytes as
// `write_compressed_channel` for each in turn, with every channel's length; tables first,
// the length of each channel's rows.
struct EncodedChannels {
    ByteChain bytes;
    std::vector<std::uint64_t> lengths;
};
PsdResult<EncodedChannels> encode_rle_channels(const ChannelSource* source, std::span<const std::size_t> channels,
                                               const raster_core::PixelRect& rect, std::uint32_t bytes_per_sample,
                                               bool psb, RleLayout layout);

// Several channels of one source with zip and prediction, each band of rows fetched once for
// all of them and the channels deflated side by side, each in its own stream: per channel,
// the same bytes as `write_compressed_channel`, with its length.
PsdResult<EncodedChannels> encode_zip_channels(const ChannelSource* source, std::span<const std::size_t> channels,
                                               const raster_core::PixelRect& rect, std::uint32_t bytes_per_sample);

// Several channels of one source, each stored as `write_compressed_channel` stores it (zip
// and prediction for 32 bits or PSD rows too long for RLE, else RLE), with every channel's
// length.
PsdResult<EncodedChannels> encode_channels(const ChannelSource* source, std::span<const std::size_t> channels,
                                           const raster_core::PixelRect& rect, std::uint32_t bytes_per_sample,
                                           bool psb);

// Code 0 and the rows of the source's first `channels` channels over its rectangle, channel
// after channel, uncompressed; bands fetched once for all channels, in parallel.
PsdResult<ByteChain> raw_channels(const ChannelSource& source, std::size_t channels, std::uint32_t bytes_per_sample);

// Rows of one channel as RLE rows appended to `rows`, their encoded lengths (u16 in PSD, u32
// in PSB) appended to `table`; fails for a PSD row over 65535 bytes.
class RleRows {
public:
    RleRows(pictures::psd::Buffer& table, pictures::psd::Buffer& rows, bool psb);
    PsdResult<void> add(std::span<const std::uint8_t> row);

private:
    pictures::psd::Buffer& table_;
    pictures::psd::Buffer& rows_;
    bool psb_;
};

}  // namespace psd
