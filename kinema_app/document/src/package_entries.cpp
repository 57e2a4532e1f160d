/*
 * Unpacks a package archive into memory entry by entry, then hands the result to the package
 * check. For each entry the name, kind, claimed size, packing ratio and running total are checked
 * in turn, and only then is a buffer made and filled. The first refusal ends the work and drops
 * what was unpacked so far. Folders pass the name checks but add neither bytes nor size.
 */
#include "package_entries.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>
#include <variant>

#include <fmt/format.h>

#include "document/check_package.hpp"
#include "document/container_entry.hpp"
#include "platform/refused_allocation.hpp"
#include "zip/name_text.hpp"

namespace document {

namespace {

tl::unexpected<PackageError> refused(PackageError error) { return tl::unexpected(std::move(error)); }

PackageError not_its_size(std::string_view name) { return damaged(fmt::format("{} is not the size it claims", name)); }

std::uint64_t saturating_sum(std::uint64_t a, std::uint64_t b) {
    // Compares with the room left above `a`, since the sum itself could wrap: the maximum less 5,
    // plus 10, would come out as 4 and slip under the total limit.
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

}  // namespace

tl::expected<void, PackageError> check_entry_count(const zip::ZipReader& archive, std::uint64_t limit) {
    const std::uint64_t count = archive.entry_count();
    if (count == 0) return refused(PackageError::NotAContainer{});
    if (count > limit) return refused(over_limit(fmt::format("{} entries", count)));
    return {};
}

tl::expected<void, PackageError> check_packing(std::string_view name, const zip::EntryInfo& info, std::uint64_t ratio) {
    if (info.size <= kRatioCheckedAbove) return {};
    // A packed size of 0 counts as 1 to avoid dividing by zero. The division rounds down, so
    // 3,000,999 bytes packed into 1,000 is 3000 to 1 and passes a ratio of 3000.
    const std::uint64_t packed_ratio = info.size / std::max<std::uint64_t>(info.packed_size, 1);
    if (packed_ratio > ratio) return refused(over_limit(fmt::format("{} is packed {} to 1", name, packed_ratio)));
    return {};
}

tl::expected<Bytes, PackageError> read_claimed(zip::EntryStream& stream, std::string_view name, std::uint64_t claimed) {
    Bytes bytes;
    auto reserved = platform::unless_refused([&] { bytes.resize(std::size_t(claimed)); },
                                             over_limit(fmt::format("{} does not fit in memory", name)));
    if (!reserved) return refused(std::move(reserved.error()));
    // Once the claim is filled, one more byte tells a stream that goes on from one that ends.
    std::size_t filled = 0;
    std::uint8_t past_claim = 0;
    // A read may give fewer bytes than asked for, so the loop runs until the stream reports 0.
    // With a claim of 3, a stream of 2 ends with `filled` at 2 and is refused below, while a
    // stream of 4 fills the buffer and is refused when the extra read returns a byte. A claim of 0
    // goes straight to that extra read.
    for (;;) {
        const bool full = filled == bytes.size();
        auto got = stream.read(full ? std::span(&past_claim, 1) : std::span(bytes).subspan(filled));
        if (!got) return refused(damaged(fmt::format("{}: {}", name, got.error().display())));
        if (*got == 0) break;
        if (full) return refused(not_its_size(name));
        filled += *got;
    }
    if (filled != bytes.size()) return refused(not_its_size(name));
    return bytes;
}

tl::expected<UnpackedEntries, PackageError> unpack_entries(const zip::ZipReader& archive) {
    if (auto counted = check_entry_count(archive, kPackageLimits.entry_count); !counted) {
        return refused(std::move(counted.error()));
    }
    UnpackedEntries entries;
    std::unordered_set<std::string> seen;
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < archive.entry_count(); ++i) {
        const zip::EntryInfo info = archive.entry(i);
        auto stream = archive.open_entry(i);
        if (!stream) return refused(damaged(stream.error().display()));
        std::string name = zip::entry_name_text(info.name);
        auto entry = classify_entry_name(name);
        if (!entry) return refused(std::move(entry.error()));
        // Both the kind and the method count here: a compressed mimetype in first place is refused
        // just like another entry standing there.
        if (i == 0 && (!std::holds_alternative<entry::Mimetype>(*entry) || info.method != EntryMethod::Stored)) {
            return refused(PackageError::NotAContainer{});
        }
        // Stands before the folder skip so that a repeated folder name is refused too.
        if (!seen.insert(name).second) return refused(damaged(fmt::format("{} twice", name)));
        const auto limit = entry_size_limit(*entry, kPackageLimits);
        if (!limit) continue;  // a folder
        if (info.size > *limit) return refused(over_limit(fmt::format("{} unpacks to {} bytes", name, info.size)));
        if (auto packed = check_packing(name, info, kPackageLimits.packing_ratio); !packed) {
            return refused(std::move(packed.error()));
        }
        // Adds the claimed size before reading, so the entry that would cross the total is never
        // unpacked.
        total = saturating_sum(total, info.size);
        if (total > kPackageLimits.total_size) return refused(over_limit(fmt::format("{} bytes unpacked", total)));
        auto bytes = read_claimed(*stream, name, info.size);
        if (!bytes) return refused(std::move(bytes.error()));
        store_entry(entries, std::move(*entry), std::move(*bytes));
    }
    return entries;
}

tl::expected<CheckedPackage, PackageError> read_package(const zip::ZipReader& archive) {
    return unpack_entries(archive).and_then(
        [](UnpackedEntries entries) { return check_package(std::move(entries), Mimetype::Required); });
}

}  // namespace document
