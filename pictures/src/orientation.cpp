/*
 * Reads the orientation from an EXIF block and stands a decoded picture upright by it. The block
 * is cut down to its TIFF part, read_tiff_header settles the byte order, read_ifd lists the
 * entries of the first directory and exif_orientation takes the value from them.
 * orient_loaded_picture joins this to apply_orientation, which moves the pixels. A block that
 * cannot be read gives no orientation instead of an error, so the picture stays as it was decoded.
 */
#include "pictures/orientation.hpp"

#include <algorithm>

namespace pictures {

namespace {

constexpr std::uint16_t kOrientationTag = 274;
// Bounds the work on one directory, whatever count the block claims.
constexpr std::size_t kMaxEntries = 1024;

using Bytes = std::span<const std::uint8_t>;

// Does not check bounds; callers make sure that at + 1 lies inside. Bytes 01 12 give 0x0112 (274)
// in big-endian order and 0x1201 in little-endian order.
std::uint16_t u16(Bytes b, std::uint64_t at, bool le) {
    return le ? std::uint16_t(b[at] | b[at + 1] << 8) : std::uint16_t(b[at] << 8 | b[at + 1]);
}

std::uint32_t u32(Bytes b, std::uint64_t at, bool le) {
    const std::uint32_t b0 = b[at], b1 = b[at + 1], b2 = b[at + 2], b3 = b[at + 3];
    return le ? b0 | b1 << 8 | b2 << 16 | b3 << 24 : b0 << 24 | b1 << 16 | b2 << 8 | b3;
}

// Bytes per value of a TIFF field type. 0 marks an unknown type and makes read_ifd drop the entry.
std::uint64_t type_size(std::uint16_t type) {
    switch (type) {
        case 1:
        case 2:
        case 6:
        case 7: return 1;
        case 3:
        case 8: return 2;
        case 4:
        case 9:
        case 11: return 4;
        case 5:
        case 10:
        case 12: return 8;
        default: return 0;
    }
}

// The TIFF structure inside an EXIF block: behind "Exif\0\0" when it starts so.
Bytes tiff_part(Bytes exif) {
    static constexpr std::uint8_t kPrefix[6] = {'E', 'x', 'i', 'f', 0, 0};
    if (exif.size() >= 6 && std::equal(kPrefix, kPrefix + 6, exif.begin())) return exif.subspan(6);
    return exif;
}

// The orientation entries' data positions and types, in directory order.
std::vector<IfdEntry> orientation_entries(Bytes tiff, TiffHeader& header_out) {
    auto header = read_tiff_header(tiff);
    if (!header) return {};
    // The caller needs the byte order to read the entries' data. On failure its header stays at
    // the default, but the empty list means it is not used.
    header_out = *header;
    std::vector<IfdEntry> entries = read_ifd(*header, header->first_ifd);
    std::erase_if(entries, [](const IfdEntry& e) { return e.tag != kOrientationTag; });
    return entries;
}

}  // namespace

tl::expected<TiffHeader, std::string_view> read_tiff_header(std::span<const std::uint8_t> b) {
    constexpr std::string_view kNotExif = "not an EXIF block";
    // The tests run left to right, so the length is known before b[0] and b[1] are read, and again
    // before the number at 2 is read.
    if (b.size() < 2 || (b[0] != 'I' && b[0] != 'M') || b[1] != b[0] || b.size() < 4) return tl::unexpected(kNotExif);
    const bool le = b[0] == 'I';
    if (u16(b, 2, le) != 42) return tl::unexpected(kNotExif);
    if (b.size() < 8) return tl::unexpected(std::string_view("short EXIF block"));
    return TiffHeader{le, u32(b, 4, le), b};
}

std::vector<IfdEntry> read_ifd(const TiffHeader& header, std::uint64_t offset) {
    const Bytes b = header.block;
    const bool le = header.little_endian;
    std::vector<IfdEntry> entries;
    // The offset comes from the block and may point anywhere; the first test keeps the subtraction
    // from wrapping.
    if (offset > b.size() || b.size() - offset < 2) return entries;
    const std::size_t count = std::min<std::size_t>(u16(b, offset, le), kMaxEntries);
    for (std::size_t k = 0; k < count; ++k) {
        // Entries of 12 bytes follow the 2-byte count: with offset 8, entry 1 starts at 8 + 2 + 12
        // = 22.
        const std::uint64_t at = offset + 2 + 12 * k;
        // Tag, type and count fill the first 8 bytes. The value field behind them may be cut off,
        // so it is not demanded yet.
        if (at + 8 > b.size()) break;
        IfdEntry e{0, u32(b, at + 4, le), u16(b, at, le), u16(b, at + 2, le)};
        const std::uint64_t size = type_size(e.type) * e.count;
        if (size == 0) continue;
        // Up to 4 bytes of data sit in the value field itself; for longer data the field holds its
        // position. One value of type 3 takes 2 bytes and sits inside, while three take 6 and lie
        // elsewhere.
        if (size <= 4) {
            e.data_at = at + 8;
        } else {
            if (at + 12 > b.size()) continue;
            e.data_at = u32(b, at + 8, le);
            if (e.data_at > b.size() || b.size() - e.data_at < size) continue;
        }
        entries.push_back(e);
    }
    return entries;
}

std::optional<std::uint32_t> exif_orientation(std::span<const std::uint8_t> exif) {
    const Bytes tiff = tiff_part(exif);
    TiffHeader header;
    std::optional<std::uint32_t> result;
    for (const IfdEntry& e : orientation_entries(tiff, header)) {
        const bool le = header.little_endian;
        const std::uint64_t size = type_size(e.type) * e.count;
        // Cleared for each entry, so the last orientation entry decides, even when it turns out to
        // be unreadable.
        result.reset();
        // Small data sits in the value field, which may itself run past a cut block.
        if (e.data_at > tiff.size() || tiff.size() - e.data_at < std::min<std::uint64_t>(size, 4)) continue;
        if (e.type == 1 || e.type == 7) result = tiff[e.data_at];
        else if (e.type == 3) result = u16(tiff, e.data_at, le);
        else if (e.type == 4) result = u32(tiff, e.data_at, le) & 0xFFFFu;
    }
    return result;
}

Blob reset_exif_orientation(std::span<const std::uint8_t> exif) {
    Blob copy(exif.begin(), exif.end());
    // Length of the prefix tiff_part removed, 6 or 0. It maps positions in the TIFF part back to
    // the whole copy: with the prefix, data at 18 lies at 24.
    const std::size_t start = exif.size() - tiff_part(exif).size();
    const Bytes tiff = Bytes(copy).subspan(start);
    TiffHeader header;
    for (const IfdEntry& e : orientation_entries(tiff, header)) {
        if (e.type != 3 || e.data_at + 2 > tiff.size()) continue;
        const std::uint64_t at = start + e.data_at;
        // Writes the number 1 in the block's own byte order: 01 00 for little-endian, 00 01 for
        // big-endian.
        copy[at] = header.little_endian ? 1 : 0;
        copy[at + 1] = header.little_endian ? 0 : 1;
    }
    return copy;
}

DecodedPicture apply_orientation(DecodedPicture picture, std::uint32_t orientation) {
    if (orientation < 2 || orientation > 8) return picture;
    const std::uint64_t w = picture.width, h = picture.height;
    const std::size_t channels = color_channels(picture.model) + (picture.alpha ? 1 : 0);
    const bool swaps = orientation >= 5;
    const std::uint64_t out_w = swaps ? h : w;
    // Runs for whichever sample vector the picture holds. Positions count samples, not bytes, so
    // the same arithmetic serves for each type.
    std::visit(
        [&](auto& in) {
            using Vec = std::decay_t<decltype(in)>;
            Vec out(in.size());
            for (std::uint64_t y = 0; y < h; ++y) {
                for (std::uint64_t x = 0; x < w; ++x) {
                    std::uint64_t ox = x, oy = y;
                    // Finds where source pixel (x, y) lands. With w = 3 and h = 2, orientation 6
                    // sends (0, 0) to (1, 0) and (2, 1) to (0, 2), a clockwise quarter turn into a
                    // picture 2 wide and 3 high.
                    switch (orientation) {
                        case 2: ox = w - 1 - x; break;
                        case 3: ox = w - 1 - x, oy = h - 1 - y; break;
                        case 4: oy = h - 1 - y; break;
                        case 5: ox = y, oy = x; break;
                        case 6: ox = h - 1 - y, oy = x; break;
                        case 7: ox = h - 1 - y, oy = w - 1 - x; break;
                        default: ox = y, oy = w - 1 - x; break;
                    }
                    const auto* from = in.data() + (y * w + x) * channels;
                    std::copy(from, from + channels, out.data() + (oy * out_w + ox) * channels);
                }
            }
            in = std::move(out);
        },
        picture.samples.samples);
    if (swaps) std::swap(picture.width, picture.height);
    return picture;
}

LoadedPicture orient_loaded_picture(PictureMeta meta, DecodedPicture picture, PictureFormat format) {
    if (meta.exif) {
        const auto orientation = exif_orientation(*meta.exif);
        if (orientation && *orientation >= 2 && *orientation <= 8) {
            picture = apply_orientation(std::move(picture), *orientation);
            meta.exif = reset_exif_orientation(*meta.exif);
        }
    }
    return {std::move(meta), std::move(picture), format};
}

}  // namespace pictures
