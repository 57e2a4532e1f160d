#pragma once
// A package archive's entries read into memory. Nothing the archive claims is trusted: the
// entry count and each entry's claimed size and packing ratio are checked before a byte of
// it is allocated, its buffer is reserved once at exactly the claimed size, and reading
// stops one byte past the claim, so a lying archive costs at most one byte more than it
// claims.

#include <cstdint>
#include <string_view>

#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "platform/expected.hpp"
#include "zip/zip_reader.hpp"

namespace document {

// No entries is not a container; more than `limit` is `Limit` "{} entries".
[[nodiscard]] tl::expected<void, PackageError> check_entry_count(const zip::ZipReader& archive, std::uint64_t limit);

// An entry of more than 1 MiB that claims more than `ratio` times its packed size (at
// least 1) is `Limit` "{name} is packed {} to 1".
[[nodiscard]] tl::expected<void, PackageError> check_packing(std::string_view name, const zip::EntryInfo& info,
                                                             std::uint64_t ratio);

// The `claimed` bytes of an entry's stream. A refused reservation is `Limit` "{name} does
// not fit in memory", a failed read `Damaged` "{name}: {}", and a stream that gives more or
// fewer bytes `Damaged` "{name} is not the size it claims".
[[nodiscard]] tl::expected<Bytes, PackageError> read_claimed(zip::EntryStream& stream, std::string_view name,
                                                             std::uint64_t claimed);

// Every entry in central-directory order, checked against `kPackageLimits`; the first
// refusal is the result. The first entry must be a stored "mimetype"; a name may occur
// once, folders included; folders are skipped, the rest stored by `store_entry`.
[[nodiscard]] tl::expected<UnpackedEntries, PackageError> unpack_entries(const zip::ZipReader& archive);

// The entries unpacked and checked as a package, mimetype required.
[[nodiscard]] tl::expected<CheckedPackage, PackageError> read_package(const zip::ZipReader& archive);

}  // namespace document
