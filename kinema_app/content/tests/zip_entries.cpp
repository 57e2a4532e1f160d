/*
 * Walks a ZIP archive held in memory and unpacks its entries. The end record, found from the back,
 * gives the entry count and the start of the central directory; each directory record leads to a
 * local header, and that to the data. Offsets are checked against the archive's size before the
 * records are read, and one bad entry fails the whole walk.
 */
#include "zip_entries.hpp"

#include <zlib.h>

namespace content::testing {

namespace {

// Little-endian number of up to four bytes, built from the highest down: 50 4b 01 02 reads as
// 0x02014b50. The caller checks the bounds.
std::uint32_t le(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + std::size_t(i)];
    return v;
}

std::optional<std::vector<std::uint8_t>> inflated(std::span<const std::uint8_t> packed, std::size_t size) {
    std::vector<std::uint8_t> out(size);
    z_stream z{};
    // Negative window bits select raw deflate, since ZIP entries carry no zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = uInt(packed.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (result != Z_STREAM_END || z.total_out != size) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::vector<ZipEntry>> zip_entries(std::span<const std::uint8_t> archive) {
    constexpr std::size_t kEndSize = 22;
    if (archive.size() < kEndSize) return std::nullopt;
    std::size_t end = archive.size() - kEndSize;
    // The end record may be followed by a comment of unknown length, so the search steps back one
    // byte at a time from the last place it fits.
    while (le(archive, end, 4) != 0x06054b50) {
        if (end == 0) return std::nullopt;
        --end;
    }
    const std::size_t count = le(archive, end + 10, 2);
    std::size_t at = le(archive, end + 16, 4);
    std::vector<ZipEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        if (at + 46 > archive.size() || le(archive, at, 4) != 0x02014b50) return std::nullopt;
        ZipEntry entry;
        entry.method = std::uint16_t(le(archive, at + 10, 2));
        const std::size_t packed = le(archive, at + 20, 4), size = le(archive, at + 24, 4);
        const std::size_t name_length = le(archive, at + 28, 2);
        const std::size_t skip = name_length + le(archive, at + 30, 2) + le(archive, at + 32, 2);
        const std::size_t local = le(archive, at + 42, 4);
        if (at + 46 + name_length > archive.size() || local + 30 > archive.size()) return std::nullopt;
        entry.name.assign(reinterpret_cast<const char*>(archive.data() + at + 46), name_length);
        // The local header has its own name and extra lengths, which may differ from the
        // directory's.
        const std::size_t data = local + 30 + le(archive, local + 26, 2) + le(archive, local + 28, 2);
        if (data + packed > archive.size()) return std::nullopt;
        const auto bytes = archive.subspan(data, packed);
        if (entry.method == 0 && packed == size) {
            entry.bytes.assign(bytes.begin(), bytes.end());
        } else if (entry.method == 8) {
            auto unpacked = inflated(bytes, size);
            if (!unpacked) return std::nullopt;
            entry.bytes = std::move(*unpacked);
        } else {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
        at += 46 + skip;
    }
    return entries;
}

}  // namespace content::testing
