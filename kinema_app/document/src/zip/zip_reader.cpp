/*
 * Turns an archive's bytes into a list of entries and opens streams on their content. Opening
 * works backwards: the end record found in the file's tail, with ZIP64 values applied where it
 * calls for them, gives the place of the central directory, whose headers are then decoded in
 * order into `entries_`. Entry names stay in `directory_`, and the list refers to them by offset.
 * Opening an entry starts from those stored facts, checks them against the local header and hands
 * the stream the offset where the packed data begins.
 */
#include "zip/zip_reader.hpp"

#include <algorithm>
#include <array>

#include "document/package_format.hpp"
#include "platform/refused_allocation.hpp"

namespace document::zip {

namespace {

// A central directory longer than the most entries of the longest headers is refused unread.
constexpr std::uint64_t kLongestDirectory = kMostPackageEntries * kLargestCentralHeader;
// The entries reserved at most before reading them: one more than a package holds shows
// that there are too many.
constexpr std::uint64_t kMostReservedEntries = kMostPackageEntries + 1;
// The central directory is read this much at a time beyond the header being decoded.
constexpr std::uint64_t kDirectoryBlock = std::uint64_t(1) << 20;

struct Located {
    EndRecord end;
    std::uint64_t directory_end = 0;  // where the records after the directory start
};

// The end record nearest the end of the file whose comment fits, and the ZIP64 end record
// when it points to one.
ZipResult<Located> locate_directory(const ByteSource& source) {
    const std::uint64_t size = source.size();
    // The end record can only be followed by its comment, so 22 + 65535 = 65557 bytes reach back
    // to the earliest place it can start. A shorter file is read whole.
    const std::size_t tail_length = std::size_t(std::min<std::uint64_t>(size, kEndRecordSize + kMaxCommentSize));
    std::vector<std::uint8_t> tail(tail_length);
    if (auto read = source.read_at(size - tail_length, tail); !read) return tl::make_unexpected(read.error());
    const std::span<const std::uint8_t> bytes(tail);
    std::optional<std::size_t> found;
    // Scans backwards from the last offset that leaves room for 22 bytes. With a tail of 22 bytes
    // `at` starts at 1 and the body sees only 0; with fewer than 22 the body never runs and
    // `found` stays empty.
    for (std::size_t at = tail_length < kEndRecordSize ? 0 : tail_length - kEndRecordSize + 1; at-- > 0;) {
        if (is_end_record(bytes.subspan(at))) {
            found = at;
            break;
        }
    }
    if (!found) return archive_error("no end of central directory record");
    // The match is an offset in the tail and is turned into one in the file: for a file of 100000
    // bytes the tail starts at 34443, so a match at 65535 lies at 99978.
    Located located{decode_end_record(bytes.subspan(*found)), size - tail_length + *found};
    // An end record that points to ZIP64 records without a locator is read as it stands.
    if (!refers_to_zip64(located.end) || located.directory_end < kZip64LocatorSize) return located;
    // The locator sits directly before the end record: with the end record at 1000 it is looked
    // for at 980.
    const std::uint64_t locator_at = located.directory_end - kZip64LocatorSize;
    std::array<std::uint8_t, kZip64LocatorSize> locator{};
    if (auto read = source.read_at(locator_at, locator); !read) return tl::make_unexpected(read.error());
    auto zip64_at = decode_zip64_locator(locator);
    if (!zip64_at) return tl::make_unexpected(zip64_at.error());
    if (!*zip64_at) return located;
    // The whole ZIP64 end record must fit before the locator: with the locator at 980 it may start
    // at 924 at the latest. The first comparison keeps the subtraction from wrapping.
    if (**zip64_at > locator_at || locator_at - **zip64_at < kZip64EndSize) {
        return archive_error("the ZIP64 end record lies outside the archive");
    }
    std::array<std::uint8_t, kZip64EndSize> record{};
    if (auto read = source.read_at(**zip64_at, record); !read) return tl::make_unexpected(read.error());
    if (auto applied = apply_zip64_end(record, located.end); !applied) return tl::make_unexpected(applied.error());
    // The ZIP64 end record comes before the locator and the end record, so the directory must now
    // end by its start.
    located.directory_end = **zip64_at;
    return located;
}

}  // namespace

ZipResult<ZipReader> ZipReader::open_file(int fd) {
    auto source = ByteSource::file(fd);
    if (!source) return tl::make_unexpected(source.error());
    return open(*source);
}

ZipResult<ZipReader> ZipReader::open_bytes(std::span<const std::uint8_t> bytes) {
    return open(ByteSource::memory(bytes));
}

ZipResult<ZipReader> ZipReader::open(ByteSource source) {
    auto located = locate_directory(source);
    if (!located) return tl::make_unexpected(located.error());
    const EndRecord& end = located->end;
    // These fields are compared after any ZIP64 values have replaced the saturated ones, so a
    // large archive is judged by its real counts.
    if (end.disk != 0 || end.directory_disk != 0 || end.entries_on_disk != end.entries) {
        return archive_error("the archive spans several disks");
    }
    // Written with subtractions because offset plus size, both possibly 64-bit values from the
    // ZIP64 record, could wrap and pass as a small sum. The size is compared first so that the
    // second subtraction cannot wrap.
    if (end.directory_size > located->directory_end ||
        end.directory_offset > located->directory_end - end.directory_size) {
        return archive_error("the central directory lies outside the archive");
    }
    if (end.directory_size > kLongestDirectory) return archive_error("the central directory is too long");
    // A header takes at least 46 bytes, so a directory of 100 bytes can hold two entries at most.
    // Dividing avoids the overflow that multiplying a claimed count could cause.
    if (end.entries > end.directory_size / kCentralHeaderSize) {
        return archive_error("the central directory is too short for its entries");
    }

    ZipReader reader(source, end.directory_offset);
    auto reserved = platform::unless_refused(
        [&] { reader.entries_.reserve(std::size_t(std::min(end.entries, kMostReservedEntries))); },
        ZipError::archive("the central directory does not fit in memory"));
    if (!reserved) return tl::make_unexpected(reserved.error());
    // The directory is read as its headers need it, a block at a time, so that memory follows
    // the headers really there rather than the size the end record claims.
    const auto read_to = [&](std::uint64_t want) -> ZipResult<void> {
        const std::size_t filled = reader.directory_.size();
        want = std::min<std::uint64_t>(std::max<std::uint64_t>(want, filled + kDirectoryBlock), end.directory_size);
        if (want <= filled) return {};
        auto grown = platform::unless_refused([&] { reader.directory_.resize(std::size_t(want)); },
                                              ZipError::archive("the central directory does not fit in memory"));
        if (!grown) return tl::make_unexpected(grown.error());
        return source.read_at(end.directory_offset + filled, std::span(reader.directory_).subspan(filled));
    };
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < end.entries; ++i) {
        if (auto read = read_to(at + kLargestCentralHeader); !read) return tl::make_unexpected(read.error());
        // By now the buffer holds either the longest possible header from `at` on or the directory
        // up to its end, so a header reported as cut short really is cut short by the directory.
        auto header = decode_central_header(reader.directory_, at);
        if (!header) return tl::make_unexpected(header.error());
        // The name is kept as an offset because a later resize of `directory_` may move its bytes.
        reader.entries_.push_back(Entry{header->facts, header->name_at, header->name_length});
        at = header->next;
    }
    // The headers must fill the claimed size exactly; a directory of 46 bytes with a count of 0
    // fails here.
    if (at != end.directory_size) return archive_error("the central directory holds more than its entries");
    return reader;
}

std::string_view ZipReader::name_of(const Entry& entry) const {
    return {reinterpret_cast<const char*>(directory_.data() + entry.name_at), entry.name_length};
}

EntryInfo ZipReader::entry(std::size_t index) const {
    const Entry& e = entries_[index];
    return EntryInfo{name_of(e), e.facts.method, e.facts.size, e.facts.packed_size,
                     (e.facts.flags & kFlagEncrypted) != 0};
}

std::optional<std::size_t> ZipReader::find(std::string_view name) const {
    // Names are compared byte for byte, with no change of case or encoding, in a scan that starts
    // anew at each call.
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return name_of(e) == name; });
    if (it == entries_.end()) return std::nullopt;
    return std::size_t(it - entries_.begin());
}

ZipResult<EntryStream> ZipReader::open_entry(std::size_t index) const {
    const Entry& e = entries_[index];
    const EntryFacts& facts = e.facts;
    if ((facts.flags & kFlagEncrypted) != 0) return archive_error("the entry is encrypted");
    auto decoder = decoder_for(facts.method);
    if (!decoder) return tl::make_unexpected(decoder.error());

    // The local header's fixed 30 bytes must lie before the directory. Comparing the offset first
    // keeps the subtraction from wrapping.
    if (facts.local_offset > directory_offset_ || directory_offset_ - facts.local_offset < kLocalHeaderSize) {
        return archive_error("a local header lies outside the archive");
    }
    std::array<std::uint8_t, kLocalHeaderSize> fixed{};
    if (auto read = source_.read_at(facts.local_offset, fixed); !read) return tl::make_unexpected(read.error());
    auto local = decode_local_header(fixed);
    if (!local) return tl::make_unexpected(local.error());
    const std::uint64_t name_at = facts.local_offset + kLocalHeaderSize;
    // The lengths come from the local header, whose extra field may differ from the central one.
    // An entry at 100 with a name of 5 bytes and an extra field of 20 has its name at 130 and its
    // data at 155.
    const std::uint64_t data_at = name_at + local->name_length + local->extra_length;
    if (data_at > directory_offset_ || directory_offset_ - data_at < facts.packed_size) {
        return archive_error("an entry's data lies outside the archive");
    }
    // The decoder was chosen by the central directory's method, so the local header has to agree
    // with it.
    if (local->method != facts.method) return archive_error("a local header gives another method");
    // The data check above already places the name before the directory, and its 16-bit length
    // keeps this buffer to 65535 bytes at most.
    std::vector<std::uint8_t> local_name(local->name_length);
    if (auto read = source_.read_at(name_at, local_name); !read) return tl::make_unexpected(read.error());
    if (std::string_view(reinterpret_cast<const char*>(local_name.data()), local_name.size()) != name_of(e)) {
        return archive_error("a local header gives another name");
    }
    return EntryStream(source_, data_at, facts, std::move(*decoder));
}

}  // namespace document::zip
