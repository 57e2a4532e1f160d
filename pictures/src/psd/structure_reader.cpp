/*
 * Splits a PSD or PSB file into header, resources, layers, tagged blocks and merged image data
 * without decoding pixels. Sections are read in file order, and each length-prefixed one is sliced
 * off and parsed with its own cursor, so unread bytes inside it do not shift what follows.
 * Resource, channel and image data are views into the input, which must therefore outlive the
 * result. Sizes, counts and positions are checked against limits along the way, so that later
 * decoding can build on them.
 */
#include <algorithm>
#include <array>

#include "pictures/psd/psd_file.hpp"
#include "pictures/psd/try.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "psd/tagged_blocks.hpp"

namespace pictures::psd {

namespace {

// Slack in pixels that a layer or mask may extend beyond each side of the canvas.
constexpr std::int64_t kFarOutside = 300000;
constexpr std::size_t kMaxLayerChannels = 56;
constexpr std::size_t kMaxResources = 10000;
// Counts from a file size a pre-allocation only up to this.
constexpr std::size_t kReserveCap = 1024;
constexpr std::uint32_t kMaxNameUnits = 65536;

bool is_resource_signature(const FourCC& s) {
    return s == fourcc("8BIM") || s == fourcc("AgHg") || s == fourcc("DCSR") || s == fourcc("MeSa") ||
           s == fourcc("PHUT");
}

// PSB files store some lengths in 8 bytes where PSD files use 4; both come back as 64 bits.
Result<std::uint64_t> read_length(ByteCursor& c, bool wide) {
    if (wide) return c.u64();
    return c.u32().map([](std::uint32_t v) { return std::uint64_t(v); });
}

Result<std::vector<ImageResource>> read_resources(Bytes section, std::uint64_t max_profile_bytes) {
    std::vector<ImageResource> out;
    ByteCursor c(section);
    // Resources up to 1 MiB are kept even under a smaller profile limit; psd_picture_meta applies
    // the exact limit later.
    const std::uint64_t keep_limit = std::max<std::uint64_t>(max_profile_bytes, 1048576);
    // The smallest entry takes 12 bytes: signature 4, id 2, empty padded name 2 and size 4.
    while (c.remaining() >= 12) {
        PSD_TRY(signature, c.four());
        // An unknown signature ends the list quietly, and the resources read so far are kept.
        if (!is_resource_signature(signature)) break;
        ImageResource res;
        PSD_TRY(id, c.u16());
        PSD_TRY(name, c.pascal(2));
        PSD_TRY(size, c.u32());
        res.id = id;
        if (size > keep_limit) {
            // An oversized resource is stepped over rather than treated as an error, so those
            // after it are still found.
            PSD_CHECK(c.skip(size));
        } else {
            PSD_TRY(data, c.slice(size));
            res.name.assign(name.begin(), name.end());
            res.data = data;
            out.push_back(std::move(res));
            if (out.size() > kMaxResources) return too_large_error(pictures::too_large::kResources);
        }
        // Data is padded to an even length, so 5 bytes occupy 6. The last entry may lack its pad
        // byte, hence the test for remaining data.
        if (size % 2 == 1 && c.remaining() > 0) (void)c.skip(1);
    }
    return out;
}

struct Rect {
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
};

Result<Rect> read_rect(ByteCursor& c) {
    PSD_TRY(top, c.i32());
    PSD_TRY(left, c.i32());
    PSD_TRY(bottom, c.i32());
    PSD_TRY(right, c.i32());
    return Rect{top, left, bottom, right};
}

// Size and placement tests of one rectangle of a record; an empty one passes.
Result<void> check_rect(const Rect& r, std::uint64_t bytes_per_pixel, const PsdFile& file) {
    // Returning early also protects the unsigned differences below, which would wrap for a
    // reversed rectangle.
    if (r.bottom <= r.top || r.right <= r.left) return {};
    // Widening before the subtraction matters: from -2147483648 to 2147483647 the width is
    // 4294967295, which does not fit in 32 bits.
    const std::uint64_t w = std::uint64_t(std::int64_t(r.right) - r.left);
    const std::uint64_t h = std::uint64_t(std::int64_t(r.bottom) - r.top);
    if (auto s = check_picture_size(w, h, bytes_per_pixel, file.limits); !s) return s;
    if (r.left < -kFarOutside || r.top < -kFarOutside || r.right > std::int64_t(file.width) + kFarOutside ||
        r.bottom > std::int64_t(file.height) + kFarOutside) {
        return damaged("a layer lies far outside the canvas");
    }
    return {};
}

Result<LayerMask> read_mask_data(ByteCursor& c) {
    LayerMask mask;
    PSD_TRY(length, c.u32());
    // The whole block is taken at once, so the caller's cursor lands after it however many fields
    // are read here.
    PSD_TRY(data, c.slice(length));
    // A zero length means the layer has no mask, so this returns before present is set.
    if (length == 0) return mask;
    ByteCursor m(data);
    PSD_TRY(rect, read_rect(m));
    PSD_TRY(default_color, m.u8());
    PSD_TRY(flags, m.u8());
    mask.present = true;
    mask.top = rect.top, mask.left = rect.left, mask.bottom = rect.bottom, mask.right = rect.right;
    mask.default_color = default_color;
    mask.flags = flags;
    // The first rectangle, colour and flags take 18 bytes and the second set another 18, so a
    // shorter block cannot hold both.
    if (length < 36) return mask;
    // This flag announces a parameter byte whose low four bits tell which fields follow. They are
    // skipped unread: bits 0 and 1 together skip 1 + 8 = 9 bytes.
    if (flags & 0x10) {
        PSD_TRY(params, m.u8());
        const std::array<std::uint64_t, 4> sizes{1, 8, 1, 8};
        for (int bit = 0; bit < 4; ++bit) {
            if (params & (1u << bit)) {
                PSD_CHECK(m.skip(sizes[std::size_t(bit)]));
            }
        }
    }
    // Tested again because the skipped parameters may have used up part of the block.
    if (m.remaining() >= 18) {
        PSD_TRY(real_flags, m.u8());
        PSD_TRY(background, m.u8());
        PSD_TRY(real, read_rect(m));
        mask.real_present = true;
        mask.real_flags = real_flags;
        mask.real_background = background;
        mask.real_top = real.top, mask.real_left = real.left, mask.real_bottom = real.bottom,
        mask.real_right = real.right;
    }
    return mask;
}

// Reads one layer's record but not its pixels. Channel lengths are appended to a list shared by
// all layers, which read_layer_info later consumes in the same order.
Result<LayerRecord> read_record(ByteCursor& c, const PsdFile& file, std::vector<std::uint64_t>& lengths) {
    LayerRecord rec;
    PSD_TRY(rect, read_rect(c));
    rec.top = rect.top, rec.left = rect.left, rec.bottom = rect.bottom, rec.right = rect.right;
    PSD_TRY(channel_count, c.u16());
    if (channel_count > kMaxLayerChannels) return damaged("too many channels in a layer");
    rec.channels.reserve(channel_count);
    for (std::uint16_t i = 0; i < channel_count; ++i) {
        PSD_TRY(id, c.i16());
        PSD_TRY(length, read_length(c, file.is_psb));
        rec.channels.push_back(LayerChannel{{}, id});
        lengths.push_back(length);
    }
    PSD_TRY(signature, c.four());
    if (signature != fourcc("8BIM")) return damaged("bad blend mode signature");
    PSD_TRY(blend, c.four());
    PSD_TRY(opacity, c.u8());
    PSD_TRY(clipping, c.u8());
    PSD_TRY(flags, c.u8());
    PSD_CHECK(c.skip(1));
    PSD_TRY(extra_length, c.u32());
    if (extra_length > c.remaining()) return damaged("a layer record runs past its section");
    // Mask, ranges, name and blocks are read in that order from this slice, and the main cursor
    // already stands at the next record.
    PSD_TRY(extra, c.slice(extra_length));
    rec.blend_key = blend;
    rec.opacity = opacity;
    rec.clipping = clipping != 0;
    rec.flags = flags;

    ByteCursor e(extra);
    PSD_TRY(mask, read_mask_data(e));
    rec.mask = mask;
    const std::uint64_t b = file.depth / 8;
    // The size is counted with one channel beyond the colours: a 16-bit CMYK layer takes 2 * (4 +
    // 1) = 10 bytes per pixel, while a mask takes 2.
    PSD_CHECK(check_rect(rect, b * (mode_color_channels(file.color_mode) + 1), file));
    if (mask.present) {
        PSD_CHECK(check_rect({mask.top, mask.left, mask.bottom, mask.right}, b, file));
    }
    if (mask.real_present) {
        const Rect real{mask.real_top, mask.real_left, mask.real_bottom, mask.real_right};
        PSD_CHECK(check_rect(real, b, file));
    }
    // This is the byte length of a block that is passed over unread.
    PSD_TRY(ranges, e.u32());
    PSD_CHECK(e.skip(ranges));
    PSD_TRY(name, e.pascal(4));
    rec.name = lossy_utf8(name);
    PSD_TRY(blocks, read_tagged_blocks(e, extra.size(), file.is_psb, file.limits.max_bytes));
    rec.blocks = std::move(blocks);
    // The Unicode name replaces the Pascal one if it parses; otherwise the earlier name stays.
    if (const TaggedBlock* luni = find_block(rec.blocks, fourcc("luni"))) {
        ByteCursor u(luni->data);
        if (auto text = read_unicode_string(u, kMaxNameUnits)) rec.name = std::move(*text);
    }
    return rec;
}

// Layer count, records and the channel data of all layers.
Result<void> read_layer_info(Bytes info, PsdFile& file) {
    ByteCursor c(info);
    // A section too short to hold a count means no layers, not an error.
    if (c.remaining() < 2) return {};
    PSD_TRY(signed_count, c.i16());
    // The sign is a flag and the magnitude is the count: -3 means three layers with merged_alpha
    // set. Widening first lets -32768 become 32768.
    const std::uint64_t count =
        signed_count < 0 ? std::uint64_t(-std::int64_t(signed_count)) : std::uint64_t(signed_count);
    if (count > file.limits.max_layers) return too_large_error(pictures::too_large::kLayers);
    std::vector<LayerRecord> layers;
    layers.reserve(std::min<std::uint64_t>(count, kReserveCap));
    std::vector<std::uint64_t> lengths;
    for (std::uint64_t i = 0; i < count; ++i) {
        PSD_TRY(rec, read_record(c, file, lengths));
        layers.push_back(std::move(rec));
    }
    // Channel data comes after all the records, in record order, so one running index pairs it
    // with the flat length list. If the first layer has 4 channels, the second layer's first
    // length is lengths[4].
    std::size_t next = 0;
    for (LayerRecord& rec : layers) {
        for (LayerChannel& ch : rec.channels) {
            PSD_TRY(data, c.slice(lengths[next++]));
            ch.data = data;
        }
    }
    // Stored last, so a failure part-way leaves the file's layer list as it was.
    file.layers = std::move(layers);
    file.merged_alpha = signed_count < 0;
    return {};
}

}  // namespace

std::uint32_t mode_color_channels(std::uint16_t color_mode) {
    switch (ColorMode(color_mode)) {
        case ColorMode::Grayscale:
        case ColorMode::Duotone: return 1;
        case ColorMode::Cmyk: return 4;
        default: return 3;
    }
}

// Returns the first block with the key, as a pointer into the vector, so it must not be used after
// the vector changes.
const TaggedBlock* find_block(const std::vector<TaggedBlock>& blocks, const FourCC& key) {
    const auto it = std::find_if(blocks.begin(), blocks.end(), [&](const TaggedBlock& b) { return b.key == key; });
    return it == blocks.end() ? nullptr : &*it;
}

Result<PsdHeader> read_psd_header(Bytes bytes) {
    ByteCursor c(bytes);
    PSD_TRY(signature, c.four());
    if (signature != fourcc("8BPS")) return damaged("not a PSD file");
    PSD_TRY(version, c.u16());
    if (version == 0 || version > 2) return damaged("unknown PSD version");
    PSD_CHECK(c.skip(6));
    PsdHeader h;
    PSD_TRY(channels, c.u16());
    PSD_TRY(height, c.u32());
    PSD_TRY(width, c.u32());
    PSD_TRY(depth, c.u16());
    PSD_TRY(mode, c.u16());
    h.is_psb = version == 2;
    // PSB allows ten times the side length of PSD.
    const std::uint32_t max_side = h.is_psb ? 300000 : 30000;
    if (width < 1 || width > max_side || height < 1 || height > max_side) return damaged("impossible canvas size");
    if (channels < 1 || channels > 56) return damaged("impossible channel count");
    h.width = width, h.height = height, h.channels = channels, h.depth = depth, h.color_mode = mode;
    return h;
}

Result<PsdFile> read_psd_file(Bytes bytes, const PictureLimits& limits) {
    PSD_TRY(header, read_psd_header(bytes));
    const auto mode = ColorMode(header.color_mode);
    const bool mode_ok = mode == ColorMode::Grayscale || mode == ColorMode::Rgb || mode == ColorMode::Cmyk ||
                         mode == ColorMode::Duotone || mode == ColorMode::Lab;
    const bool depth_ok = header.depth == 8 || header.depth == 16 || header.depth == 32;
    // A well-formed file in a mode or depth not handled here is reported as unsupported rather
    // than damaged. Later code relies on the depth being 8, 16 or 32.
    if (!mode_ok || !depth_ok) return tl::make_unexpected(PictureError{PictureError::Unsupported{}});
    PSD_CHECK(check_picture_size(header.width, header.height, header.depth / 8, limits));
    PsdFile file;
    file.width = header.width, file.height = header.height, file.channels = header.channels;
    file.depth = header.depth, file.color_mode = header.color_mode, file.is_psb = header.is_psb;
    file.limits = limits;

    // The header read above takes 26 bytes: 4 + 2 + 6 + 2 + 4 + 4 + 2 + 2.
    ByteCursor c(bytes, 26);
    PSD_TRY(mode_length, c.u32());
    PSD_TRY(mode_data, c.slice(mode_length));
    file.color_mode_data = mode_data;
    PSD_TRY(resources_length, c.u32());
    PSD_TRY(resources, c.slice(resources_length));
    PSD_TRY(resource_list, read_resources(resources, limits.max_profile_bytes));
    file.resources = std::move(resource_list);

    PSD_TRY(section_length, read_length(c, file.is_psb));
    PSD_TRY(section, c.slice(section_length));
    if (section_length > 0) {
        ByteCursor s(section);
        PSD_TRY(info_length, read_length(s, file.is_psb));
        PSD_TRY(info, s.slice(info_length));
        PSD_CHECK(read_layer_info(info, file));
        if (s.remaining() >= 4) {
            PSD_TRY(global_mask_length, s.u32());
            (void)s.skip(std::min<std::uint64_t>(global_mask_length, s.remaining()));
        }
        // A damaged global area loses only the global blocks.
        if (auto blocks = read_tagged_blocks(s, section.size(), file.is_psb, limits.max_bytes)) {
            file.global_blocks = std::move(*blocks);
        }
        // Layers may sit in a tagged block instead of the usual place. It is consulted only if the
        // normal layer info gave none, so the global blocks have to be read first.
        if (file.layers.empty()) {
            const FourCC key = file.depth == 32 ? fourcc("Lr32") : fourcc("Lr16");
            if (const TaggedBlock* block = find_block(file.global_blocks, key)) {
                PSD_CHECK(read_layer_info(block->data, file));
            }
        }
    }
    // Everything after the layer section is the merged image, starting with the two-byte
    // compression code that decode_merged_image reads.
    file.image_data = bytes.subspan(c.position());
    return file;
}

std::optional<SectionDivider> find_section_divider(const std::vector<TaggedBlock>& blocks) {
    // "lsct" takes precedence, with "lsdk" as the fallback.
    const TaggedBlock* block = find_block(blocks, fourcc("lsct"));
    if (!block) block = find_block(blocks, fourcc("lsdk"));
    if (!block) return std::nullopt;
    ByteCursor c(block->data);
    const auto type = c.u32();
    // Type 0 and types above 3 count as no divider, so the layer is treated as an ordinary one.
    if (!type || *type == 0 || *type > 3) return std::nullopt;
    SectionDivider d;
    d.kind = *type == 1   ? SectionDivider::Kind::OpenFolder
             : *type == 2 ? SectionDivider::Kind::ClosedFolder
                          : SectionDivider::Kind::EndOfGroup;
    // With 8 bytes left, both four-byte reads succeed, so the results can be dereferenced
    // unchecked. The first read must be the signature, as the second takes the key after it.
    if (c.remaining() >= 8 && *c.four() == fourcc("8BIM")) d.blend_key = *c.four();
    return d;
}

}  // namespace pictures::psd
