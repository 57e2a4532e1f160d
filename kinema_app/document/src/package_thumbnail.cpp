/*
 * Fetches just the thumbnail of a package, from a file path or from bytes in memory, without
 * reading its manifest or document. Both public overloads open a zip reader and pass the result to
 * one shared function, which checks the entry count, then the first entry, then the thumbnail's
 * claimed size and packing ratio before it unpacks. A package without a thumbnail is a success
 * that holds nullopt, so callers must tell that apart from an error.
 */
#include <string_view>

#include <fmt/format.h>

#include "document/check_package.hpp"
#include "document/package_format.hpp"
#include "document/package_reader.hpp"
#include "package_entries.hpp"
#include "package_io.hpp"
#include "platform/refused_allocation.hpp"
#include "read_only_file.hpp"
#include "zip/zip_reader.hpp"

namespace document {

namespace {

using Thumbnail = tl::expected<std::optional<Bytes>, PackageError>;

// A first entry that is a stored "mimetype" of at most 128 bytes, naming any kind word.
bool has_family_mimetype(const zip::ZipReader& archive) {
    const zip::EntryInfo first = archive.entry(0);
    // Entry 0 must be the mimetype itself; finding one further down the archive does not count.
    // The size is tested here so that read_claimed is not run for a larger claim.
    if (first.name != kMimetypeEntry || first.method != EntryMethod::Stored || first.size > kMimetypeSize) return false;
    auto stream = archive.open_entry(0);
    if (!stream) return false;
    auto bytes = read_claimed(*stream, kMimetypeEntry, first.size);
    if (!bytes) return false;
    return mimetype_kind_word(as_text(*bytes)).has_value();
}

Thumbnail thumbnail_of(const zip::ZipResult<zip::ZipReader>& opened, const PackageLimits& limits) {
    if (!opened) return tl::unexpected(PackageError(PackageError::NotAContainer{}));
    const zip::ZipReader& archive = *opened;
    if (auto counted = check_entry_count(archive, limits.entry_count); !counted) {
        return tl::unexpected(std::move(counted.error()));
    }
    if (!has_family_mimetype(archive)) return tl::unexpected(PackageError(PackageError::NotAContainer{}));
    const auto index = archive.find(kThumbnailEntry);
    if (!index) return std::nullopt;
    auto stream = archive.open_entry(*index);
    if (!stream) return tl::unexpected(damaged(stream.error().display()));
    const zip::EntryInfo info = archive.entry(*index);
    // This is the size the archive claims, so an oversized thumbnail is refused before
    // read_claimed is asked to unpack it.
    if (info.size > limits.thumbnail_size) {
        return tl::unexpected(over_limit(fmt::format("{} unpacks to {} bytes", kThumbnailEntry, info.size)));
    }
    if (auto packed = check_packing(kThumbnailEntry, info, limits.packing_ratio); !packed) {
        return tl::unexpected(std::move(packed.error()));
    }
    return read_claimed(*stream, kThumbnailEntry, info.size);
}

// `read` of the thumbnail, with a refused allocation as the thumbnail's memory limit.
template <class Read>
Thumbnail unless_refused(const Read& read) {
    // The read returns an expected of its own, so the guarded call yields one expected inside
    // another; the identity lambda in and_then flattens them into a single Thumbnail.
    return platform::unless_refused(read, over_limit(fmt::format("{} does not fit in memory", kThumbnailEntry)))
        .and_then([](Thumbnail thumbnail) { return thumbnail; });
}

}  // namespace

Thumbnail read_package_thumbnail(const std::filesystem::path& path, const PackageLimits& limits) {
    auto file = ReadOnlyFile::open(path);
    if (!file) return tl::unexpected(PackageError(PackageError::Io{std::move(file.error())}));
    // The reader works on the descriptor that `file` owns, so `file` has to stay in scope until
    // the lambda has returned.
    return unless_refused([&] { return thumbnail_of(zip::ZipReader::open_file(file->fd()), limits); });
}

Thumbnail read_package_thumbnail(std::span<const std::uint8_t> package, const PackageLimits& limits) {
    return unless_refused([&] { return thumbnail_of(zip::ZipReader::open_bytes(package), limits); });
}

}  // namespace document
