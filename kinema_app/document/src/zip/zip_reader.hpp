#pragma once
// Reading a ZIP archive that nobody is trusted to have written well.
//
// Opening reads the end records (ZIP64 ones where the end record points to them) and the
// whole central directory, and fails when there is none to read. Every offset and size the
// archive gives is checked against the file before it is used; the only buffer sized by
// the archive is the central directory's, which the file's size bounds. The entries'
// claims (sizes, methods) are reported as they are: limits on them are the caller's.
//
// A stream decodes one entry's content into the caller's buffer, never more than asked,
// so a caller that stops at its own limit bounds what a hostile entry costs.
//
// The reader and its streams read the file by position and keep no shared state: several
// streams may be open at once. The file descriptor or the bytes stay the caller's and must
// outlive the reader and every stream; neither is safe to use from two threads at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "zip/byte_source.hpp"
#include "zip/codec.hpp"
#include "zip/zip_error.hpp"
#include "zip/zip_records.hpp"

namespace document::zip {

// What the central directory says of an entry. `name` is the raw bytes
// (`entry_name_text` gives the text), valid while the reader lives.
struct EntryInfo {
    std::string_view name;
    EntryMethod method = EntryMethod::Stored;
    std::uint64_t size = 0;  // the claimed unpacked size
    std::uint64_t packed_size = 0;
    bool encrypted = false;
};

// The unpacked content of one entry.
class EntryStream {
public:
    EntryStream(EntryStream&&) noexcept;
    EntryStream& operator=(EntryStream&&) noexcept;
    ~EntryStream();

    // Fills `out` (not empty) with the next bytes, or with fewer once the content ends; 0
    // after the end.
    // The read that reaches the end fails when the bytes' CRC-32 is not the archive's, and a
    // read that meets damaged or cut-short packed data fails. After a failure every read fails.
    ZipResult<std::size_t> read(std::span<std::uint8_t> out);

private:
    friend class ZipReader;
    EntryStream(ByteSource source, std::uint64_t data_at, const EntryFacts& facts, std::unique_ptr<Decoder> decoder);
    ZipResult<std::size_t> read_stored(std::span<std::uint8_t> out);
    ZipResult<std::size_t> read_packed(std::span<std::uint8_t> out);
    ZipResult<void> end_content();

    ByteSource source_;
    std::uint64_t next_ = 0;  // the file offset of the next packed byte
    std::uint64_t left_ = 0;  // packed bytes not yet read from the file
    std::uint32_t expected_crc_ = 0;
    std::uint32_t crc_ = 0;
    std::unique_ptr<Decoder> decoder_;  // none for a stored entry
    std::vector<std::uint8_t> input_;  // packed bytes read ahead for the decoder
    std::size_t input_at_ = 0;
    std::size_t input_end_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

class ZipReader {
public:
    // `fd` is open for reading; it stays the caller's.
    static ZipResult<ZipReader> open_file(int fd);
    // The bytes are not copied.
    static ZipResult<ZipReader> open_bytes(std::span<const std::uint8_t> bytes);

    std::size_t entry_count() const { return entries_.size(); }
    // The entry at `index` (below `entry_count()`) in central-directory order.
    EntryInfo entry(std::size_t index) const;
    // The index of the first entry whose raw name is `name`; nothing when there is none.
    std::optional<std::size_t> find(std::string_view name) const;
    // The content of the entry at `index` (below `entry_count()`), once its local header
    // agrees with the central directory and its data lies within the archive. An encrypted
    // entry, or a method other than stored, deflate and zstd, fails here.
    ZipResult<EntryStream> open_entry(std::size_t index) const;

private:
    struct Entry {
        EntryFacts facts;
        std::size_t name_at = 0;
        std::uint16_t name_length = 0;
    };
    static ZipResult<ZipReader> open(ByteSource source);
    ZipReader(ByteSource source, std::uint64_t directory_offset)
        : source_(source), directory_offset_(directory_offset) {}
    std::string_view name_of(const Entry& entry) const;

    ByteSource source_;
    std::uint64_t directory_offset_ = 0;  // every entry's data lies before it
    std::vector<std::uint8_t> directory_;
    std::vector<Entry> entries_;
};

}  // namespace document::zip
