/*
 * Converts between entry facts and the bytes of ZIP records, in both directions. The append
 * functions build records field by field through little-endian helpers, and the decode functions
 * pick fields at fixed offsets once the length has been checked. Values too large for their field
 * are written as a saturated marker with the real value in a ZIP64 record or extra field, and
 * decoding swaps the marker for that value. The order of the values in a ZIP64 block is therefore
 * shared between `append_central_header` and `decode_central_header` and must change in both
 * together.
 */
#include "zip/zip_records.hpp"

#include <algorithm>

namespace document::zip {

namespace {

// Signatures are written low byte first like other fields, so this one appears in the file as 50
// 4B 03 04.
constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr std::uint32_t kCentralHeaderSignature = 0x02014b50;
constexpr std::uint32_t kEndRecordSignature = 0x06054b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint16_t kZip64ExtraId = 0x0001;
// The high byte of the "made by" field names the system, 3 for Unix, and the low byte is left free
// for the version: combined with version 45 it gives 0x032D.
constexpr std::uint16_t kMadeOnUnix = 3 << 8;
// On Unix the upper 16 bits of the external attributes hold the file mode, here a regular file
// with permissions 644.
constexpr std::uint32_t kRegularFile644 = 0100644u << 16;
// MS-DOS dates count years from 1980: year 0, month 1, day 1; the time 00:00:00 is 0.
constexpr std::uint16_t kDate1980 = (1 << 5) | 1;
constexpr std::uint16_t kMidnight = 0;
// The ZIP64 end record's length as its own size field counts it: without the first 12 bytes.
constexpr std::uint64_t kZip64EndCountedSize = kZip64EndSize - 12;

// The low byte goes first: 0x1234 is appended as 34 12. The wider helpers build on this order by
// writing their low half first.
void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, std::uint16_t(value));
    put16(out, std::uint16_t(value >> 16));
}

void put64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    put32(out, std::uint32_t(value));
    put32(out, std::uint32_t(value >> 32));
}

void put_bytes(std::vector<std::uint8_t>& out, std::string_view bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The cap is the marker itself, so a value of exactly 0xFFFFFFFF cannot be told from a saturated
// one. That is why the append functions use `>=` when they decide on ZIP64.
std::uint32_t saturate32(std::uint64_t value) { return std::uint32_t(std::min<std::uint64_t>(value, kSaturated32)); }
std::uint16_t saturate16(std::uint64_t value) { return std::uint16_t(std::min<std::uint64_t>(value, kSaturated16)); }

// Little-endian fields at offsets the caller has checked against the span.
std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t get32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return get16(bytes, at) | std::uint32_t(get16(bytes, at + 2)) << 16;
}

// The upper half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
std::uint64_t get64(std::span<const std::uint8_t> bytes, std::size_t at) {
    return get32(bytes, at) | std::uint64_t(get32(bytes, at + 4)) << 32;
}

// The data of the ZIP64 block of an extra field; empty when there is none. A block that runs
// past the field ends the search.
std::span<const std::uint8_t> zip64_block(std::span<const std::uint8_t> extra) {
    std::size_t at = 0;
    // A block is a 2-byte id, a 2-byte length and then its data; one with 5 data bytes moves `at`
    // from 0 to 9. The length check below keeps `at` within the field, so this subtraction cannot
    // wrap.
    while (extra.size() - at >= 4) {
        const std::uint16_t id = get16(extra, at);
        const std::size_t length = get16(extra, at + 2);
        if (extra.size() - at - 4 < length) break;
        if (id == kZip64ExtraId) return extra.subspan(at + 4, length);
        at += 4 + length;
    }
    return {};
}

// The values of a ZIP64 block, taken in order by the fields that call for them.
class Zip64Values {
public:
    explicit Zip64Values(std::span<const std::uint8_t> block) : block_(block) {}

    // `value` itself, or the block's next 8 bytes when it is saturated.
    bool take64(std::uint64_t& value) {
        // A field that is not saturated takes nothing from the block. When only the size and the
        // local offset are saturated, the first 8 bytes are the size and the next 8 the offset,
        // with no gap for the packed size.
        if (value != kSaturated32) return true;
        // `at_` moves only past bytes that were there, so it never exceeds the block's size. A
        // failure leaves `value` saturated.
        if (block_.size() - at_ < 8) return false;
        value = get64(block_, at_);
        at_ += 8;
        return true;
    }

    // A disk number, saturated at 16 bits, from the next 4 bytes.
    bool take_disk(std::uint32_t& value) {
        // The 16-bit marker is compared although `value` has 32 bits, because the caller loads it
        // from a 16-bit field.
        if (value != kSaturated16) return true;
        if (block_.size() - at_ < 4) return false;
        value = get32(block_, at_);
        at_ += 4;
        return true;
    }

private:
    std::span<const std::uint8_t> block_;
    std::size_t at_ = 0;
};

}  // namespace

std::uint16_t method_version(EntryMethod method) {
    switch (method) {
        case EntryMethod::Stored: return 10;
        case EntryMethod::Deflate: return 20;
        case EntryMethod::Zstd: return 45;
    }
    // Reached by a value outside the cases above, which a cast from a raw number can produce.
    return kZip64Version;
}

void append_local_header(std::vector<std::uint8_t>& out, const EntryFacts& facts, std::string_view name,
                         bool zip64_sizes) {
    put32(out, kLocalHeaderSignature);
    put16(out, facts.version_needed);
    put16(out, facts.flags);
    put16(out, std::uint16_t(facts.method));
    put16(out, kMidnight);
    put16(out, kDate1980);
    put32(out, facts.crc32);
    // With ZIP64 sizes both fields are saturated, even if one value would fit, so the header's
    // length does not depend on the packed size, which may not be known yet.
    put32(out, zip64_sizes ? kSaturated32 : std::uint32_t(facts.packed_size));
    put32(out, zip64_sizes ? kSaturated32 : std::uint32_t(facts.size));
    // The cast keeps the low 16 bits, so the caller must limit the name to 65535 bytes or the
    // length would not match the bytes appended below.
    put16(out, std::uint16_t(name.size()));
    // The extra field takes 4 bytes of id and length plus two sizes of 8 bytes.
    put16(out, zip64_sizes ? 20 : 0);
    put_bytes(out, name);
    if (zip64_sizes) {
        put16(out, kZip64ExtraId);
        put16(out, 16);
        // The unpacked size comes first here, the reverse of the fixed fields above.
        put64(out, facts.size);
        put64(out, facts.packed_size);
    }
}

void append_central_header(std::vector<std::uint8_t>& out, const EntryFacts& facts, std::string_view name) {
    std::uint64_t zip64[3];
    std::size_t zip64_count = 0;
    // The order is the one in which decoding takes the values. A size of 5 GiB, a packed size of 1
    // GiB and an offset of 6 GiB store the first and third, giving 16 bytes of data in an extra
    // field of 20.
    for (const std::uint64_t value : {facts.size, facts.packed_size, facts.local_offset}) {
        if (value >= kSaturated32) zip64[zip64_count++] = value;
    }
    put32(out, kCentralHeaderSignature);
    put16(out, std::uint16_t(kMadeOnUnix | facts.version_needed));
    put16(out, facts.version_needed);
    put16(out, facts.flags);
    put16(out, std::uint16_t(facts.method));
    put16(out, kMidnight);
    put16(out, kDate1980);
    put32(out, facts.crc32);
    put32(out, saturate32(facts.packed_size));
    put32(out, saturate32(facts.size));
    put16(out, std::uint16_t(name.size()));
    put16(out, zip64_count == 0 ? 0 : std::uint16_t(4 + 8 * zip64_count));
    put16(out, 0);  // comment
    put16(out, 0);  // disk
    put16(out, 0);  // internal attributes
    put32(out, kRegularFile644);
    put32(out, saturate32(facts.local_offset));
    put_bytes(out, name);
    if (zip64_count != 0) {
        put16(out, kZip64ExtraId);
        put16(out, std::uint16_t(8 * zip64_count));
        for (std::size_t i = 0; i < zip64_count; ++i) put64(out, zip64[i]);
    }
}

void append_end_records(std::vector<std::uint8_t>& out, std::uint64_t entries, std::uint64_t directory_offset,
                        std::uint64_t directory_size) {
    // Reaching a marker value is enough: 65534 entries still fit the plain end record, while 65535
    // bring in the ZIP64 records.
    if (entries >= kSaturated16 || directory_offset >= kSaturated32 || directory_size >= kSaturated32) {
        put32(out, kZip64EndSignature);
        put64(out, kZip64EndCountedSize);
        put16(out, std::uint16_t(kMadeOnUnix | kZip64Version));
        put16(out, kZip64Version);
        put32(out, 0);  // this disk
        put32(out, 0);  // the directory's disk
        put64(out, entries);
        put64(out, entries);
        put64(out, directory_size);
        put64(out, directory_offset);
        put32(out, kZip64LocatorSignature);
        put32(out, 0);
        // The ZIP64 end record directly follows the directory, so a directory of 200 bytes at 1000
        // puts it at 1200. This holds only if the caller appends these records right there.
        put64(out, directory_offset + directory_size);
        put32(out, 1);  // disks
    }
    put32(out, kEndRecordSignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, saturate16(entries));
    put16(out, saturate16(entries));
    put32(out, saturate32(directory_size));
    put32(out, saturate32(directory_offset));
    put16(out, 0);  // comment
}

ZipResult<LocalHeader> decode_local_header(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kLocalHeaderSize || get32(bytes, 0) != kLocalHeaderSignature) {
        return archive_error("a local header has no signature");
    }
    // The local CRC-32 and sizes are not returned, so a caller has to take them from the central
    // directory.
    return LocalHeader{get16(bytes, 6), EntryMethod(get16(bytes, 8)), get16(bytes, 26), get16(bytes, 28)};
}

ZipResult<CentralHeader> decode_central_header(std::span<const std::uint8_t> directory, std::size_t at) {
    // `at` is compared first so that the subtraction cannot wrap when it lies past the end.
    if (at > directory.size() || directory.size() - at < kCentralHeaderSize) {
        return archive_error("the central directory ends inside a header");
    }
    const auto header = directory.subspan(at);
    if (get32(header, 0) != kCentralHeaderSignature)
        return archive_error("a central directory header has no signature");
    CentralHeader out;
    EntryFacts& facts = out.facts;
    facts.version_needed = get16(header, 6);
    facts.flags = get16(header, 8);
    facts.method = EntryMethod(get16(header, 10));
    facts.crc32 = get32(header, 16);
    facts.packed_size = get32(header, 20);
    facts.size = get32(header, 24);
    out.name_length = get16(header, 28);
    const std::size_t extra_length = get16(header, 30);
    const std::size_t comment_length = get16(header, 32);
    std::uint32_t disk = get16(header, 34);
    facts.local_offset = get32(header, 42);
    // The three lengths are 16-bit values, so the sum is at most 46 + 3 * 65535 = 196651. Checking
    // it here keeps the extra field's span below within the header.
    const std::size_t length = kCentralHeaderSize + out.name_length + extra_length + comment_length;
    if (header.size() < length) return archive_error("the central directory ends inside a header");
    out.name_at = at + kCentralHeaderSize;
    out.next = at + length;

    Zip64Values zip64(zip64_block(header.subspan(kCentralHeaderSize + out.name_length, extra_length)));
    // The calls must stay in this order, because each one that finds a marker takes the next bytes
    // of the block. The first that lacks bytes stops the chain.
    if (!zip64.take64(facts.size) || !zip64.take64(facts.packed_size) || !zip64.take64(facts.local_offset) ||
        !zip64.take_disk(disk)) {
        return archive_error("a central directory header lacks its ZIP64 fields");
    }
    // Tested after the ZIP64 block is applied, so a saturated disk number whose real value is 0 is
    // accepted.
    if (disk != 0) return archive_error("an entry starts on another disk");
    return out;
}

bool is_end_record(std::span<const std::uint8_t> bytes) {
    // The comment may end before the bytes do: with 30 bytes given, a comment length of up to 8 is
    // accepted.
    return bytes.size() >= kEndRecordSize && get32(bytes, 0) == kEndRecordSignature &&
           bytes.size() - kEndRecordSize >= get16(bytes, 20);
}

// Reads without checking the length, so the caller first has `is_end_record` accept the same
// bytes.
EndRecord decode_end_record(std::span<const std::uint8_t> bytes) {
    return EndRecord{get16(bytes, 4),  get16(bytes, 6),  get16(bytes, 8),
                     get16(bytes, 10), get32(bytes, 12), get32(bytes, 16)};
}

bool refers_to_zip64(const EndRecord& end) {
    return end.disk == kSaturated16 || end.directory_disk == kSaturated16 || end.entries_on_disk == kSaturated16 ||
           end.entries == kSaturated16 || end.directory_size == kSaturated32 || end.directory_offset == kSaturated32;
}

ZipResult<std::optional<std::uint64_t>> decode_zip64_locator(std::span<const std::uint8_t> bytes) {
    // A missing signature is no error: the empty result tells the caller to keep the end record's
    // own values.
    if (bytes.size() < kZip64LocatorSize || get32(bytes, 0) != kZip64LocatorSignature) return std::nullopt;
    // Besides a directory disk of 0, a total of 0 or 1 disks is accepted.
    if (get32(bytes, 4) != 0 || get32(bytes, 16) > 1) return archive_error("the archive spans several disks");
    return get64(bytes, 8);
}

ZipResult<void> apply_zip64_end(std::span<const std::uint8_t> bytes, EndRecord& end) {
    if (bytes.size() < kZip64EndSize || get32(bytes, 0) != kZip64EndSignature) {
        return archive_error("the ZIP64 end record has no signature");
    }
    // A field that is not saturated keeps its value even where the ZIP64 record gives another.
    const auto take_disk = [](std::uint32_t& field, std::uint32_t value) {
        if (field == kSaturated16) field = value;
    };
    const auto take = [](std::uint64_t& field, std::uint64_t saturated, std::uint64_t value) {
        if (field == saturated) field = value;
    };
    take_disk(end.disk, get32(bytes, 16));
    take_disk(end.directory_disk, get32(bytes, 20));
    take(end.entries_on_disk, kSaturated16, get64(bytes, 24));
    take(end.entries, kSaturated16, get64(bytes, 32));
    take(end.directory_size, kSaturated32, get64(bytes, 40));
    take(end.directory_offset, kSaturated32, get64(bytes, 48));
    return {};
}

}  // namespace document::zip
