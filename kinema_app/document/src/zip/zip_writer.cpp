/*
 * Writes an archive in one pass over its content, going back only to complete local headers. An
 * entry is started with its exact unpacked size, fed through `write`, then finished, which fills
 * in the CRC-32 and packed size and moves its facts to `entries_`. Only one entry can be open at a
 * time. `finish` turns the collected facts into the central directory and end records, so it has
 * to come after the last entry is finished.
 */
#include "zip/zip_writer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "zip/crc32.hpp"

namespace document::zip {

namespace {

constexpr std::size_t kLongestName = 0xFFFF;

// The cast matters where `char` is signed: there the byte 0xC3 would be negative and never exceed
// 127.
bool has_high_byte(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
}

}  // namespace

ZipResult<void> ZipWriter::start_entry(std::string_view name, EntryMethod method, std::uint64_t size) {
    return latched([&] { return start_entry_unlatched(name, method, size); });
}

ZipResult<void> ZipWriter::write(std::span<const std::uint8_t> bytes) {
    return latched([&] { return write_unlatched(bytes); });
}

ZipResult<void> ZipWriter::finish_entry() {
    return latched([&] { return finish_entry_unlatched(); });
}

ZipResult<void> ZipWriter::finish() {
    return latched([&] { return finish_unlatched(); });
}

ZipResult<void> ZipWriter::start_entry_unlatched(std::string_view name, EntryMethod method, std::uint64_t size) {
    if (open_) return archive_error("an entry is still open");
    if (name.size() > kLongestName) return archive_error("an entry name is longer than 65535 bytes");
    auto encoder = encoder_for(method, size);
    if (!encoder) return tl::make_unexpected(encoder.error());

    // Whether the sizes need ZIP64 is settled now from the unpacked size, because the header's
    // length cannot change once data follows it.
    Open open{Written{std::string(name), EntryFacts{}}, size >= kSaturated32, 0, 0, std::move(*encoder)};
    EntryFacts& facts = open.entry.facts;
    facts.method = method;
    facts.flags = has_high_byte(name) ? kFlagUtf8Name : 0;
    facts.size = size;
    facts.local_offset = out_.position();
    // A far offset raises the version too, since the central header, which shares these facts,
    // then needs a ZIP64 field.
    const bool zip64 = open.zip64_sizes || facts.local_offset >= kSaturated32;
    facts.version_needed = zip64 ? std::max(method_version(method), kZip64Version) : method_version(method);
    record_.clear();
    // The CRC-32 and packed size are still 0 in this header; it reserves the space that
    // `finish_entry_unlatched` overwrites.
    append_local_header(record_, facts, name, open.zip64_sizes);
    if (auto written = out_.append(record_); !written) return written;
    open.data_at = out_.position();
    open_ = std::move(open);
    return {};
}

ZipResult<void> ZipWriter::write_unlatched(std::span<const std::uint8_t> bytes) {
    if (!open_) return archive_error("no entry is open");
    // `received` never passes the size, so the subtraction cannot wrap. With 7 of 10 bytes
    // received, 4 more are refused before anything is written.
    if (bytes.size() > open_->entry.facts.size - open_->received) {
        return archive_error("an entry got more bytes than it was started with");
    }
    open_->received += bytes.size();
    // The checksum covers the unpacked bytes, so it is taken before encoding.
    open_->entry.facts.crc32 = crc32_update(open_->entry.facts.crc32, bytes);
    if (!open_->encoder) return out_.append(bytes);
    // One step may take only part of the input, so the loop goes on with the rest in fresh room
    // until nothing is left.
    while (!bytes.empty()) {
        auto room = out_.room();
        if (!room) return tl::make_unexpected(room.error());
        auto step = open_->encoder->encode(bytes, *room, false);
        if (!step) return tl::make_unexpected(step.error());
        out_.commit(step->produced);
        bytes = bytes.subspan(step->consumed);
    }
    return {};
}

ZipResult<void> ZipWriter::finish_entry_unlatched() {
    if (!open_) return archive_error("no entry is open");
    Open& open = *open_;
    EntryFacts& facts = open.entry.facts;
    if (open.received != facts.size) {
        return archive_error(fmt::format("an entry got {} of its {} bytes", open.received, facts.size));
    }
    // A stored entry has no encoder and skips the loop. Otherwise the encoder may hold more output
    // than one room takes, so it is called until it reports the end.
    for (bool ended = !open.encoder; !ended;) {
        auto room = out_.room();
        if (!room) return tl::make_unexpected(room.error());
        auto step = open.encoder->encode({}, *room, true);
        if (!step) return tl::make_unexpected(step.error());
        out_.commit(step->produced);
        ended = step->ended;
    }
    facts.packed_size = out_.position() - open.data_at;
    // Data can grow when packed, so an entry started just below 4 GiB may still pass the limit of
    // its 32-bit field.
    if (!open.zip64_sizes && facts.packed_size >= kSaturated32) {
        return archive_error("an entry packs to 4 GiB or more, too large for its header");
    }
    record_.clear();
    append_local_header(record_, facts, open.entry.name, open.zip64_sizes);
    // The name and `zip64_sizes` are unchanged, so this header is as long as the first and ends
    // where the data begins.
    if (auto written = out_.overwrite(facts.local_offset, record_); !written) return written;
    entries_.push_back(std::move(open.entry));
    open_.reset();
    return {};
}

ZipResult<void> ZipWriter::finish_unlatched() {
    if (open_) return archive_error("an entry is still open");
    const std::uint64_t directory_offset = out_.position();
    for (const Written& entry : entries_) {
        record_.clear();
        append_central_header(record_, entry.facts, entry.name);
        if (auto written = out_.append(record_); !written) return written;
    }
    record_.clear();
    // The position has moved only by the headers appended since `directory_offset` was taken, so
    // the difference is the directory's size.
    append_end_records(record_, entries_.size(), directory_offset, out_.position() - directory_offset);
    if (auto written = out_.append(record_); !written) return written;
    return out_.flush();
}

}  // namespace document::zip
