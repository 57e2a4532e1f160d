// Layer records and their channel data.

#include "psd/layer_info_writer.hpp"

#include <tbb/task_arena.h>

#include <algorithm>

#include "pictures/psd/big_endian.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "platform/parallel_rows.hpp"
#include "platform/utf8.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

constexpr std::string_view kLayerTooLarge = "a layer is too large for PSD; save as PSB";

// Blocks with these keys carry an eight-byte length in PSB files; all other blocks keep four
// bytes.
constexpr std::array<FourCC, 13> kWideKeys{
    fourcc("Lr16"), fourcc("Lr32"), fourcc("Layr"), fourcc("Mt16"), fourcc("Mt32"), fourcc("Mtrn"), fourcc("Alph"),
    fourcc("FMsk"), fourcc("lnk2"), fourcc("FEid"), fourcc("FXid"), fourcc("PxSD"), fourcc("LMsk"),
};

// The writer's own blocks, never taken from a record's extra blocks.
constexpr std::array<FourCC, 5> kOwnKeys{fourcc("iOpa"), fourcc("lsct"), fourcc("lsdk"), fourcc("luni"),
                                         fourcc("lyid")};

void push_i32(Buffer& b, std::int32_t v) { push_u32_be(b, std::uint32_t(v)); }

// Fixes the channel order that the record, the length list and the channel data must all follow:
// transparency, colours, then the mask if there is one. Three colours with a mask give -1, 0, 1,
// 2, -2.
std::vector<std::int16_t> channel_ids(const PsdWriteRecord& record, std::size_t colors) {
    std::vector<std::int16_t> ids{-1};
    for (std::size_t c = 0; c < colors; ++c) ids.push_back(std::int16_t(c));
    if (record.mask_state != 2) ids.push_back(-2);
    return ids;
}

void write_name(Buffer& b, const std::string& name) {
    // Characters, not bytes: the Pascal name holds ASCII, "?" for everything else.
    Buffer chars;
    // The same characters as the Unicode name: a byte that starts no valid sequence is one.
    for (std::size_t i = 0; i < name.size() && chars.size() < 255;) {
        const std::size_t len = platform::utf8_sequence_length(name, i);
        chars.push_back(len == 1 ? std::uint8_t(name[i]) : std::uint8_t('?'));
        i += std::max<std::size_t>(len, 1);
    }
    // The loop stops at 255 characters, so the count always fits its single byte.
    b.push_back(std::uint8_t(chars.size()));
    push_bytes(b, chars);
    // The length byte counts towards the padding to a multiple of four: three characters need
    // none, five need two zeros. Zeros are added to `chars` too, merely to advance the count, as
    // the length byte is already written.
    while ((chars.size() + 1) % 4 != 0) {
        b.push_back(0);
        chars.push_back(0);
    }
}

bool wide_key(const FourCC& key, bool psb) {
    return psb && std::find(kWideKeys.begin(), kWideKeys.end(), key) != kWideKeys.end();
}

// Writes one layer's record. The channel lengths are part of it, so the channels have to be
// encoded beforehand.
PsdResult<void> write_record(Buffer& b, const PsdWriteRecord& r, std::size_t colors,
                             std::span<const std::uint64_t> lengths, bool psb) {
    if (r.has_rect) {
        for (const auto v : r.rect) push_i32(b, v);
    } else {
        // Without a rectangle all four edges are zero, the same sixteen bytes as an empty one.
        b.insert(b.end(), 16, 0);
    }
    const auto ids = channel_ids(r, colors);
    push_u16(b, std::uint16_t(ids.size()));
    for (std::size_t c = 0; c < ids.size(); ++c) {
        push_u16(b, std::uint16_t(ids[c]));
        psb ? push_u64(b, lengths[c]) : push_u32_be(b, std::uint32_t(lengths[c]));
    }
    push_bytes(b, fourcc("8BIM"));
    push_bytes(b, r.blend_key);
    b.push_back(r.opacity);
    b.push_back(r.clipping);
    // Bit 2 marks a hidden layer, and 0x18 is added for groups and their markers, so a hidden
    // group gets 0x1A.
    b.push_back(std::uint8_t((r.visible == 0 ? 2 : 0) | (r.section != 255 ? 0x18 : 0)));
    b.push_back(0);
    // The length of everything from here to the end of the record is unknown yet; four bytes are
    // reserved and filled in last.
    const std::size_t extra_at = push_length_placeholder(b);
    if (r.mask_state == 2) {
        push_u32_be(b, 0);
    } else {
        // Sixteen bytes of rectangle, the default colour, the flags and two bytes of padding.
        push_u32_be(b, 20);
        for (const auto v : r.mask_rect) push_i32(b, v);
        b.push_back(r.mask_default_color);
        b.push_back(r.mask_state == 1 ? 2 : 0);
        b.push_back(0);
        b.push_back(0);
    }
    // One blending range for the composite and one per colour, eight bytes each: 32 bytes for
    // three colours. Both halves of each range span 0 to 255, so nothing is blended away.
    push_u32_be(b, std::uint32_t(8 * (colors + 1)));
    for (std::size_t c = 0; c <= colors; ++c) {
        for (int k = 0; k < 2; ++k) push_bytes(b, std::array<std::uint8_t, 4>{0, 0, 0xFF, 0xFF});
    }
    write_name(b, r.name);

    Buffer block;
    write_unicode_string(block, r.name);
    write_tagged_block(b, fourcc("luni"), block, psb);
    if (r.id) {
        block.clear();
        push_u32_be(block, *r.id);
        write_tagged_block(b, fourcc("lyid"), block, psb);
    }
    if (r.fill_opacity != 255) {
        write_tagged_block(b, fourcc("iOpa"), std::array<std::uint8_t, 4>{r.fill_opacity, 0, 0, 0}, psb);
    }
    if (r.section != 255) {
        block.clear();
        // A group stores 1 when open or 2 when closed, followed by its blend key. The marker
        // stores 3 alone.
        if (r.section <= 1) {
            push_u32_be(block, r.section + 1u);
            push_bytes(block, fourcc("8BIM"));
            push_bytes(block, r.blend_key);
        } else {
            push_u32_be(block, 3);
        }
        write_tagged_block(b, fourcc("lsct"), block, psb);
    }
    for (const auto& extra : r.extra_blocks) {
        // The record's fields already supply these blocks, so a copy among the extra blocks would
        // appear twice.
        if (std::find(kOwnKeys.begin(), kOwnKeys.end(), extra.key) != kOwnKeys.end()) continue;
        // The largest four-byte length is refused too: it is odd, and the padding byte would push
        // it to 4294967296, which no longer fits.
        if (!wide_key(extra.key, psb) && extra.data.size() >= UINT32_MAX) return block_too_large();
        write_tagged_block(b, extra.key, extra.data, psb);
    }
    // The reserved four bytes do not count themselves.
    const std::uint64_t extra_length = b.size() - extra_at - 4;
    if (extra_length > UINT32_MAX) return block_too_large();
    put_be(b, extra_at, extra_length, 4);
    return {};
}

PsdResult<void> write_records(Buffer& b, const FlatLayers& layers, std::size_t colors,
                              const std::vector<std::vector<std::uint64_t>>& lengths, bool psb) {
    // In this format a negative layer count says that the first alpha channel holds the
    // transparency of the merged image.
    push_u16(b, std::uint16_t(-std::int16_t(layers.records.size())));
    for (std::size_t i = 0; i < layers.records.size(); ++i) {
        if (auto written = write_record(b, layers.records[i], colors, lengths[i], psb); !written) return written;
    }
    return {};
}

// Undoes the top, left, bottom, right order of the record, giving x before y.
raster_core::PixelRect pixel_rect(const std::array<std::int32_t, 4>& tlbr) {
    return raster_core::PixelRect{tlbr[1], tlbr[0], tlbr[3], tlbr[2]};
}

// Every channel of layer `i`, its lengths into `lengths`.
PsdResult<void> encode_layer_channels(ByteChain& out, const FlatLayers& layers, std::size_t i, std::size_t colors,
                                      std::uint32_t bps, bool psb, std::vector<std::uint64_t>& lengths) {
    const auto& r = layers.records[i];
    const auto ids = channel_ids(r, colors);
    // Without a rectangle the bounds are empty, so the shared pass is skipped and the loop below
    // writes each channel separately.
    const raster_core::PixelRect rect = r.has_rect ? pixel_rect(r.rect) : raster_core::PixelRect{};
    const auto& pixels = layers.pixels[i];
    const ChannelSource* source = pixels ? &*pixels : nullptr;
    std::size_t c = 0;
    if (!rect.empty()) {
        // Transparency, then the colour channels, from one pass over the bands.
        std::vector<std::size_t> channels{colors};
        for (std::size_t k = 0; k < colors; ++k) channels.push_back(k);
        auto encoded = encode_channels(source, channels, rect, bps, psb);
        if (!encoded) return tl::make_unexpected(encoded.error());
        // Fills the leading slots only; a mask's slot is last and is set by the loop below.
        std::copy(encoded->lengths.begin(), encoded->lengths.end(), lengths.begin());
        out.add(std::move(encoded->bytes));
        c = channels.size();
    }
    // Usually only the mask is left by now. A layer with an empty rectangle still passes all its
    // channels through here, since the record lists them all.
    for (; c < ids.size(); ++c) {
        const bool mask = ids[c] == -2;
        const auto& channel_source = mask ? layers.masks[i] : pixels;
        // The mask picture is read at channel 0, id -1 at the alpha index, and a colour id at its
        // own index.
        const std::size_t channel = mask ? 0 : ids[c] == -1 ? colors : std::size_t(ids[c]);
        Buffer piece;
        auto written = write_compressed_channel(piece, channel_source ? &*channel_source : nullptr, channel,
                                                mask ? pixel_rect(r.mask_rect) : rect, bps, psb);
        if (!written) return tl::make_unexpected(written.error());
        lengths[c] = *written;
        out.add(std::move(piece));
    }
    // PSD records hold channel lengths in four bytes, and a longer one would be cut off when the
    // record is written.
    if (!psb && std::any_of(lengths.begin(), lengths.end(), [](std::uint64_t n) { return n > UINT32_MAX; })) {
        return tl::make_unexpected(PsdError::write(std::string(kLayerTooLarge)));
    }
    return {};
}

// The larger band of layer `i`'s pixels and mask.
std::uint64_t largest_band(const FlatLayers& layers, std::size_t i) {
    std::uint64_t bytes = 0;
    for (const auto* source : {&layers.pixels[i], &layers.masks[i]}) {
        if (*source) bytes = std::max(bytes, band_bytes(**source));
    }
    return bytes;
}

}  // namespace

// Keeps the three lists equally long, so one index finds a layer's record, pixels and mask. Adding
// to just one of them would pair layers with the wrong data.
void FlatLayers::push(PsdWriteRecord record, std::optional<ChannelSource> pixel_source,
                      std::optional<ChannelSource> mask_source) {
    records.push_back(std::move(record));
    pixels.push_back(std::move(pixel_source));
    masks.push_back(std::move(mask_source));
}

void write_tagged_block(Buffer& out, const FourCC& key, Bytes data, bool psb) {
    push_bytes(out, fourcc("8BIM"));
    push_bytes(out, key);
    // The stored length includes the padding byte: five bytes of data are announced as six.
    const std::uint64_t length = data.size() + (data.size() % 2);
    push_be(out, length, wide_key(key, psb) ? 8 : 4);
    push_bytes(out, data);
    if (data.size() % 2 != 0) out.push_back(0);
}

// Encodes the channels first and the records second, because the records contain the channel
// lengths. The result is all records, then the channel data in the same layer order, padded to
// four bytes.
PsdResult<ByteChain> encode_layer_info(const FlatLayers& layers, pictures::ColorSpaceKind model, std::uint32_t bps,
                                       bool psb) {
    const std::size_t colors = color_channels(model);
    std::vector<std::vector<std::uint64_t>> lengths;
    lengths.reserve(layers.records.size());
    // Sized up front so that parallel work fills existing slots and never resizes a shared list.
    for (const auto& r : layers.records) lengths.emplace_back(channel_ids(r, colors).size(), 0);
    std::vector<ByteChain> channels(layers.records.size());
    std::vector<PsdResult<void>> encoded(layers.records.size());
    // Layers side by side while every worker may hold a band of each; wider layers after,
    // one at a time, each on as many workers as its bands allow.
    std::vector<std::size_t> narrow, wide;
    for (std::size_t i = 0; i < layers.records.size(); ++i) {
        (band_fits_every_worker(largest_band(layers, i)) ? narrow : wide).push_back(i);
    }
    // Touches only the slots of layer `i`, which lets layers run at the same time without locks.
    // Its outcome is stored and examined after all have finished.
    const auto encode = [&](std::size_t i) {
        encoded[i] = encode_layer_channels(channels[i], layers, i, colors, bps, psb, lengths[i]);
    };
    platform::parallel_rows(narrow.size(), [&](std::size_t first, std::size_t last) {
        // Kept from the pool's other work, so that a worker waiting in a layer's band loop
        // takes up no other layer's bands.
        for (std::size_t k = first; k < last; ++k) tbb::this_task_arena::isolate([&] { encode(narrow[k]); });
    });
    for (const std::size_t i : wide) encode(i);
    // A failing record comes first, then the first failing layer, as in one pass.
    Buffer records;
    // Lengths from a failed layer may be incomplete here, but the check that follows discards
    // these records.
    if (auto written = write_records(records, layers, colors, lengths, psb); !written) {
        return tl::make_unexpected(written.error());
    }
    for (const auto& e : encoded) {
        if (!e) return tl::make_unexpected(e.error());
    }
    ByteChain info;
    info.add(std::move(records));
    for (ByteChain& c : channels) info.add(std::move(c));
    // A size of 10 gets two zeros; the outer remainder turns 4 into 0 for a size that is already a
    // multiple of four.
    info.add(Buffer(std::size_t((4 - info.size() % 4) % 4), 0));
    return info;
}

}  // namespace psd
