#pragma once
// A whole file read into memory, but never more than a bound: the size is checked before
// anything is reserved, and a file that grows while it is read is refused once it passes
// the bound.

#include <cstdint>
#include <filesystem>

#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "platform/expected.hpp"

namespace document {

// The bytes of the regular file at `path`. A file larger than `bound` is `Limit` "{path}
// is {size} bytes", one from which more than `bound` bytes can be read `Limit` "{path}
// grew while read", a size that cannot be reserved `Limit` "does not fit in memory";
// any other failure (no such file, not a regular file) is `Io`.
[[nodiscard]] tl::expected<Bytes, PackageError> read_bounded(const std::filesystem::path& path, std::uint64_t bound);

}  // namespace document
