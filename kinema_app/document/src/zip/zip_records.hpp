#pragma once
// The byte layouts of the archive's records, little-endian as the ZIP format fixes them: the
// local header, the central directory header with its ZIP64 extra field, and the end
// records (ZIP64 end record, its locator, end of central directory record).
//
// Encoding appends a record to a buffer, with the fixed options every entry of ours gets:
// the date 1980-01-01 00:00:00, made on Unix by the version it needs, mode 0o100644, no
// comment, no extra field but ZIP64's. Decoding reads a record from bytes that the caller
// has cut from the file; a field beyond them is an error, never a read past the span.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/entry_method.hpp"
#include "zip/zip_error.hpp"

namespace document::zip {

// The version needed to extract an entry of `method`, in tenths (1.0, 2.0, 4.5), before
// ZIP64 raises it to 4.5.
std::uint16_t method_version(EntryMethod method);
inline constexpr std::uint16_t kZip64Version = 45;

// A 32-bit size or offset that holds this value, or a 16-bit count or disk that holds the
// 16-bit one, stands for a value in the ZIP64 records.
inline constexpr std::uint32_t kSaturated32 = 0xFFFFFFFF;
inline constexpr std::uint16_t kSaturated16 = 0xFFFF;

inline constexpr std::size_t kLocalHeaderSize = 30;
inline constexpr std::size_t kCentralHeaderSize = 46;
inline constexpr std::size_t kEndRecordSize = 22;
inline constexpr std::size_t kZip64LocatorSize = 20;
inline constexpr std::size_t kZip64EndSize = 56;
inline constexpr std::size_t kMaxCommentSize = 0xFFFF;
// A central header with the longest name, extra field and comment.
inline constexpr std::size_t kLargestCentralHeader = kCentralHeaderSize + 3 * std::size_t{0xFFFF};

inline constexpr std::uint16_t kFlagEncrypted = 1 << 0;
inline constexpr std::uint16_t kFlagUtf8Name = 1 << 11;

// What the central directory says of one entry besides its name.
struct EntryFacts {
    EntryMethod method = EntryMethod::Stored;
    std::uint16_t flags = 0;
    std::uint16_t version_needed = 10;
    std::uint32_t crc32 = 0;
    std::uint64_t packed_size = 0;
    std::uint64_t size = 0;
    std::uint64_t local_offset = 0;

    bool operator==(const EntryFacts&) const = default;
};

// A local header of the same length whatever the sizes: with `zip64_sizes` both sizes go to a
// ZIP64 extra field (for an entry started in large-file mode), else both must be below
// `kSaturated32`. The local offset is not part of it.
void append_local_header(std::vector<std::uint8_t>& out, const EntryFacts& facts, std::string_view name,
                         bool zip64_sizes);

// A central header; each size or offset of `kSaturated32` or more goes to a ZIP64 extra field.
void append_central_header(std::vector<std::uint8_t>& out, const EntryFacts& facts, std::string_view name);

// The records after a central directory of `entries` headers at `directory_offset`: a ZIP64
// end record and its locator when a count, size or offset needs them, then the end record.
void append_end_records(std::vector<std::uint8_t>& out, std::uint64_t entries, std::uint64_t directory_offset,
                        std::uint64_t directory_size);

struct LocalHeader {
    std::uint16_t flags = 0;
    EntryMethod method = EntryMethod::Stored;
    std::uint16_t name_length = 0;
    std::uint16_t extra_length = 0;
};

// `bytes` holds `kLocalHeaderSize` bytes.
ZipResult<LocalHeader> decode_local_header(std::span<const std::uint8_t> bytes);

struct CentralHeader {
    EntryFacts facts;
    std::size_t name_at = 0;  // within the directory's bytes
    std::uint16_t name_length = 0;
    std::size_t next = 0;  // where the following header starts
};

// The header that starts at `at` of the central directory's bytes. A size or offset is read
// from the ZIP64 extra field only where its 32-bit field is saturated.
ZipResult<CentralHeader> decode_central_header(std::span<const std::uint8_t> directory, std::size_t at);

// Where the central directory lies, as the end records say.
struct EndRecord {
    std::uint32_t disk = 0;
    std::uint32_t directory_disk = 0;
    std::uint64_t entries_on_disk = 0;
    std::uint64_t entries = 0;
    std::uint64_t directory_size = 0;
    std::uint64_t directory_offset = 0;

    bool operator==(const EndRecord&) const = default;
};

// Whether `bytes` (at least `kEndRecordSize` long) start an end record whose comment ends
// within them.
bool is_end_record(std::span<const std::uint8_t> bytes);
EndRecord decode_end_record(std::span<const std::uint8_t> bytes);
// Whether a field of the end record stands for a value in the ZIP64 end record.
bool refers_to_zip64(const EndRecord& end);

// The offset of the ZIP64 end record, when `bytes` (`kZip64LocatorSize` long) are a locator.
ZipResult<std::optional<std::uint64_t>> decode_zip64_locator(std::span<const std::uint8_t> bytes);

// Replaces the saturated fields of `end` with those of the ZIP64 end record in `bytes`
// (`kZip64EndSize` long).
ZipResult<void> apply_zip64_end(std::span<const std::uint8_t> bytes, EndRecord& end);

}  // namespace document::zip
