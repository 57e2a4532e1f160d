#pragma once
// The layer information of a PSD/PSB file: the count, the records of a flat bottom-first
// list, then every record's channel data. The channels are encoded first, so that the
// records are written once with their lengths.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pictures/color_space.hpp"
#include "pictures/psd/psd_file.hpp"
#include "psd/channel_encode.hpp"

namespace psd {

struct ExtraBlock {
    pictures::psd::FourCC key{};
    pictures::psd::Buffer data;
};

// Rectangles are top, left, bottom, right.
struct PsdWriteRecord {
    std::string name;
    std::vector<ExtraBlock> extra_blocks;
    std::optional<std::uint32_t> id;
    std::array<std::int32_t, 4> mask_rect{};
    std::uint8_t mask_default_color = 0;
    std::uint8_t mask_state = 2;  // 2 no user mask, 1 disabled, 0 enabled
    std::array<std::int32_t, 4> rect{};
    pictures::psd::FourCC blend_key = pictures::psd::fourcc("norm");
    std::uint8_t clipping = 0;
    std::uint8_t visible = 1;
    bool has_rect = false;
    std::uint8_t section = 255;  // 0 open group, 1 closed group, 2..254 end marker, 255 none
    std::uint8_t opacity = 255;
    std::uint8_t fill_opacity = 255;
};

// Index for index.
struct FlatLayers {
    std::vector<PsdWriteRecord> records;
    std::vector<std::optional<ChannelSource>> pixels;
    std::vector<std::optional<ChannelSource>> masks;

    void push(PsdWriteRecord record, std::optional<ChannelSource> pixel_source,
              std::optional<ChannelSource> mask_source);
};

// The layer records and every layer's channels behind them, padded to four bytes; layers
// are encoded in parallel.
PsdResult<ByteChain> encode_layer_info(const FlatLayers& layers, pictures::ColorSpaceKind model,
                                       std::uint32_t bytes_per_sample, bool psb);

// "8BIM", the key, the even-padded length (u64 in PSB for the large keys) and the data,
// which the caller has checked fits that length.
void write_tagged_block(pictures::psd::Buffer& out, const pictures::psd::FourCC& key, pictures::psd::Bytes data,
                        bool psb);

inline constexpr std::string_view kBlockTooLarge = "a block is too large for its 32-bit length field";
inline tl::unexpected<PsdError> block_too_large() {
    return tl::make_unexpected(PsdError::write(std::string(kBlockTooLarge)));
}

}  // namespace psd
