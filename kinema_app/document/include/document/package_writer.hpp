#pragma once
// Saving one document as a package. The entries go in a fixed order: "mimetype" (stored),
// "manifest.json" (pretty), "document.json" and each "parts/{}.json" (compact; all three
// deflated), each "chunks/{}.{}" (stored or zstd by `chunk_method`), "thumbnail.png"
// (stored) and the kept other entries (deflated). Every entry carries the same fixed
// options (see zip/zip_writer.hpp), so two saves of the same contents differ only in the
// manifest's "modified".
//
// The package is written to a temporary file beside the target, which replaces the target
// only once it is complete and flushed; any failure removes it and leaves the target (and
// an earlier backup) as it was. The contents are read, never changed; chunk bytes are
// written from their shared buffers without a copy. Nothing here checks the reader's
// limits: keeping a document openable is the edit fit check's job.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "platform/expected.hpp"

namespace document {

// Replaces `target` (a link is followed to the file it names) with the package of
// `contents`. With `keep_backup` the previous file is kept first as `backup_path(target)`.
// The error is always `Io`: the atomic writer's refusals, the system's errors, the archive
// writer's texts, and "damaged: bad part name {}" or "damaged: not writable as JSON: {}".
[[nodiscard]] tl::expected<void, PackageError> write_project(const std::filesystem::path& target,
                                                             const PackageContents& contents, bool keep_backup);

// The same save, without a backup, stamped `time` (whole seconds since the epoch) in place
// of the clock ("modified", and "created" when the contents carry none) and `app_version`
// in place of the program's version. Two writes of the same contents, time and version
// give the same bytes, as built-in files need.
[[nodiscard]] tl::expected<void, PackageError> write_project_at(const std::filesystem::path& target,
                                                                const PackageContents& contents, std::int64_t time,
                                                                std::string_view app_version);

}  // namespace document
