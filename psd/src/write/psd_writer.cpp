/*
 * Turns a layered document into the bytes of a PSD, or of a PSB when a side is too long for PSD,
 * and stores them in a file. The whole file is built in one buffer: header, image resources, layer
 * section, merged image. Sections of unknown size start with a zeroed length field that is patched
 * once the body has been appended, inner fields before outer ones. Errors travel up as PsdResult,
 * and the target is touched only after encoding has succeeded.
 */
#include "psd/psd_writer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "pictures/psd/big_endian.hpp"
#include "platform/atomic_file.hpp"
#include "platform/refused_allocation.hpp"
#include "psd/adjustment_blocks.hpp"
#include "psd/byte_chain.hpp"
#include "psd/channel_encode.hpp"
#include "psd/document_composite.hpp"
#include "psd/layer_flatten.hpp"
#include "psd/layer_info_writer.hpp"
#include "psd/layer_walk.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

constexpr std::string_view kSectionTooLarge = "a section is too large for PSD; save as PSB";
// Ids that write_image_resources fills from document.meta. Kept resources with these ids are
// skipped, so that none of them is written twice.
constexpr std::array<std::uint16_t, 5> kMetaResources{1005, 1028, 1039, 1058, 1060};

// The returned offset goes to patch_section_length with the same psb flag, since the flag sets the
// width of the field. A field that is not patched stays zero and marks an empty section.
std::size_t push_length(Buffer& b, bool psb) {
    const std::size_t at = b.size();
    b.insert(b.end(), psb ? 8 : 4, 0);
    return at;
}

// Header codes of the PSD format. Every model not named here is written as RGB, code 3.
std::uint16_t color_mode_code(pictures::ColorSpaceKind model) {
    switch (model) {
        case pictures::ColorSpaceKind::Gray: return 1;
        case pictures::ColorSpaceKind::Cmyk: return 4;
        case pictures::ColorSpaceKind::Lab: return 9;
        default: return 3;
    }
}

std::uint32_t fixed_resolution(double dpi) {
    // NaN is replaced first because std::clamp would let it through. The result is 16.16 fixed
    // point: 72 dpi gives 72 * 65536 = 4718592, and the upper bound of 30000 gives 1966080000,
    // which still fits in 32 bits.
    const double clamped = std::isnan(dpi) ? 1.0 : std::clamp(dpi, 1.0, 30000.0);
    return std::uint32_t(std::clamp<std::int64_t>(nearest(clamped * 65536.0), 0, UINT32_MAX));
}

// Code 1 and the PackBits rows behind their table for 8 and 16 bits, code 0 and raw rows
// for 32 bits; colour channels, then alpha, over the whole canvas.
PsdResult<ByteChain> encode_merged_image(raster_core::TiledImage merged, const raster_core::PsdDocument& document,
                                         std::uint32_t bps, bool psb) {
    // The extra channel is alpha. The header's channel count adds the same 1, and the two have to
    // agree for a reader to find the channel boundaries.
    const std::size_t channels = color_channels(document.color_model) + 1;
    const raster_core::PixelRect canvas{0, 0, std::int32_t(document.width), std::int32_t(document.height)};
    const ChannelSource source{std::move(merged), canvas};
    if (bps == 4) return raw_channels(source, channels, bps);
    // One table for every row of every channel, then the rows, channel after channel.
    std::vector<std::size_t> order(channels);
    // The identity order writes the channels as they are stored, which leaves alpha last.
    for (std::size_t c = 0; c < channels; ++c) order[c] = c;
    auto encoded = encode_rle_channels(&source, order, canvas, bps, psb, RleLayout::TablesFirst);
    if (!encoded) return tl::make_unexpected(encoded.error());
    return std::move(encoded->bytes);
}

// The section's lengths and keys take at most this many bytes around the layer information.
constexpr std::size_t kLayerSectionFields = 36;

// The layer section around the layer information `info`, empty without one.
PsdResult<void> write_layer_section(Buffer& out, std::optional<ByteChain> info, std::uint32_t bps, bool psb) {
    // Without layer information nothing follows this field, so the patch at the end leaves a
    // length of 0.
    const std::size_t section = push_length(out, psb);
    if (info) {
        if (bps == 1) {
            const std::size_t at = push_length(out, psb);
            info->append_to(out);
            if (auto patched = patch_section_length(out, at, psb); !patched) return patched;
            // An empty global layer mask section, which the format places after the layer
            // information.
            push_u32_be(out, 0);
        } else {
            // For 16 and 32 bits the ordinary layer information and the global mask stay empty,
            // and the layers go into a tagged block instead. In a PSB the fields take 8 + 8 + 4 +
            // 4 + 4 + 8 = 36 bytes, the value of kLayerSectionFields.
            push_length(out, psb);
            push_u32_be(out, 0);
            push_bytes(out, fourcc("8BIM"));
            push_bytes(out, fourcc(bps == 2 ? "Lr16" : "Lr32"));
            const std::size_t block = push_length(out, psb);
            info->append_to(out);
            if (auto patched = patch_section_length(out, block, psb); !patched) return patched;
        }
    }
    return patch_section_length(out, section, psb);
}

// Records the flattened list will hold: one per node, two more per group.
std::size_t record_count(std::span<const raster_core::PsdLayer> layers) {
    std::size_t n = 0;
    for_each_layer(layers, [&](const raster_core::PsdLayer& node) {
        // A group adds 2 and any other layer 1, so one group and three pixel layers make 5
        // records.
        n += std::holds_alternative<raster_core::content::Group>(node.content) ? 2 : 1;
    });
    return n;
}

PsdResult<Buffer> write_psd_bytes(const raster_core::PsdDocument& document) {
    // Checked before the costly work, and again at the end, because compositing and encoding read
    // tiles and may meet a new failure.
    if (auto intact = check_lost_pixels(document); !intact) return tl::make_unexpected(intact.error());
    if (document.width > kMaxPsbSide || document.height > kMaxPsbSide) {
        return tl::make_unexpected(PsdError::write(fmt::format("a PSB is at most {} pixels on a side", kMaxPsbSide)));
    }
    // Counted before anything is composited, so that an oversized tree fails at once.
    if (record_count(document.layers) > kMaxPsdRecords) {
        return tl::make_unexpected(
            PsdError::write(fmt::format("a PSD holds at most {} layers and group markers", kMaxPsdRecords)));
    }
    auto merged = composite_psd_document(document);
    if (!merged) return tl::make_unexpected(merged.error());
    FlatLayers flat;
    if (auto flattened = flatten_psd_layers(document, document.layers, flat); !flattened) {
        return tl::make_unexpected(flattened.error());
    }
    // One side over the PSD limit is enough to switch the whole file to PSB, which widens the
    // length fields of the layer section.
    const bool psb = document.width > kMaxPsdSide || document.height > kMaxPsdSide;
    const std::uint32_t bps = file_bytes_per_sample(document.sample_kind);

    Buffer out;
    push_bytes(out, fourcc("8BPS"));
    // Version 2 marks a PSB, version 1 a PSD. Six reserved zero bytes follow, and then the height
    // comes before the width.
    push_u16(out, psb ? 2 : 1);
    out.insert(out.end(), 6, 0);
    push_u16(out, std::uint16_t(color_channels(document.color_model) + 1));
    push_u32_be(out, document.height);
    push_u32_be(out, document.width);
    push_u16(out, std::uint16_t(bps * 8));
    push_u16(out, color_mode_code(document.color_model));
    // The colour mode data section, left empty.
    push_u32_be(out, 0);

    // This length is 4 bytes wide in a PSB too, hence the fixed false in the patch below.
    const std::size_t resources = push_length_placeholder(out);
    if (auto written = write_image_resources(out, document); !written) return tl::make_unexpected(written.error());
    if (auto patched = patch_section_length(out, resources, false); !patched)
        return tl::make_unexpected(patched.error());

    // The layers' channels and the merged image are encoded before they are laid out, so
    // that room for the whole file is reserved once.
    std::optional<ByteChain> info;
    // With no records, info stays unset and the layer section is written with length 0.
    if (!flat.records.empty()) {
        auto encoded = encode_layer_info(flat, document.color_model, bps, psb);
        if (!encoded) return tl::make_unexpected(encoded.error());
        info = std::move(*encoded);
    }
    auto image = encode_merged_image(std::move(*merged), document, bps, psb);
    if (!image) return tl::make_unexpected(image.error());
    // The sizes are taken here, before info is moved into write_layer_section on the next line.
    out.reserve(out.size() + kLayerSectionFields + (info ? info->size() : 0) + image->size());
    if (auto layers = write_layer_section(out, std::move(info), bps, psb); !layers) {
        return tl::make_unexpected(layers.error());
    }
    image->append_to(out);
    if (auto intact = check_lost_pixels(document); !intact) return tl::make_unexpected(intact.error());
    return out;
}

}  // namespace

PsdResult<void> write_image_resource(Buffer& out, std::uint16_t id, Bytes data) {
    // Tested before the first push, so a refused resource leaves the buffer unchanged.
    if (data.size() > UINT32_MAX) return block_too_large();
    push_bytes(out, fourcc("8BIM"));
    push_u16(out, id);
    // An empty name: a zero length byte and its padding byte.
    push_u16(out, 0);
    push_u32_be(out, std::uint32_t(data.size()));
    push_bytes(out, data);
    // The padding byte is not part of the stored length. Three bytes of data are written with
    // length 3 and take up four.
    if (data.size() % 2 != 0) out.push_back(0);
    return {};
}

PsdResult<void> write_image_resources(Buffer& out, const raster_core::PsdDocument& document) {
    const auto& meta = document.meta;
    Buffer resolution;
    // A document without a resolution is written at 72 dpi on both axes.
    const double h = meta.resolution ? meta.resolution->horizontal : 72.0;
    const double v = meta.resolution ? meta.resolution->vertical : 72.0;
    for (const double dpi : {h, v}) {
        push_u32_be(resolution, fixed_resolution(dpi));
        push_u16(resolution, 1);
        push_u16(resolution, 1);
    }
    std::vector<std::pair<std::uint16_t, Bytes>> resources{{1005, resolution}};
    if (meta.icc) resources.emplace_back(1039, *meta.icc);
    if (meta.xmp) resources.emplace_back(1060, *meta.xmp);
    if (meta.iptc) resources.emplace_back(1028, *meta.iptc);
    if (meta.exif) resources.emplace_back(1058, *meta.exif);
    for (const auto& kept : document.resources) {
        // The metadata decides alone: a kept 1039 is dropped even when meta.icc is unset, and the
        // file then holds no such resource.
        if (std::find(kMetaResources.begin(), kMetaResources.end(), kept.id) != kMetaResources.end()) continue;
        resources.emplace_back(kept.id, kept.data ? Bytes(*kept.data) : Bytes{});
    }
    for (const auto& [id, data] : resources) {
        if (auto written = write_image_resource(out, id, data); !written) return written;
    }
    return {};
}

// Call this when the section's body is complete and is the last thing in the buffer, since
// everything behind the field is counted. With a 4-byte field at 100 and a buffer of 110 bytes, n
// is 10 and the stored length is 6.
PsdResult<void> patch_section_length(Buffer& out, std::size_t field, bool psb) {
    const std::uint64_t n = out.size() - field;
    if (psb) {
        put_be(out, field, n - 8, 8);
        return {};
    }
    // Only the 4-byte form can overflow in practice; it fails here rather than storing a truncated
    // length.
    if (n - 4 > UINT32_MAX) return tl::make_unexpected(PsdError::write(std::string(kSectionTooLarge)));
    put_be(out, field, n - 4, 4);
    return {};
}

PsdResult<Buffer> write_psd(const raster_core::PsdDocument& document) {
    // Buffers sized by the document may be refused, on this thread or a worker's.
    const PsdError memory{pictures::PictureError::TooLarge{pictures::too_large::kMemory}};
    auto written = platform::unless_refused([&] { return write_psd_bytes(document); }, memory);
    if (!written) return tl::make_unexpected(written.error());
    return std::move(*written);
}

PsdResult<void> write_psd_file(const raster_core::PsdDocument& document, const std::filesystem::path& target) {
    // The complete file exists in memory before the target is opened, so an encoding error leaves
    // a file already at that path as it was.
    auto bytes = write_psd(document);
    if (!bytes) return tl::make_unexpected(bytes.error());
    if (auto stored = platform::store_file_atomically(target, *bytes); !stored) {
        return tl::make_unexpected(PsdError::write(std::move(stored.error().message)));
    }
    return {};
}

}  // namespace psd
