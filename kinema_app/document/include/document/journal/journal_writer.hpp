#pragma once
// Opening and writing the autosave journal of one document. A write puts the chunk files
// it lacks first, then replaces "state.json", and only then removes the chunk files the
// new state no longer names, so the state on disk always has every chunk it names. Files
// that are no chunk names (temporary files of a crashed write, anything foreign) are never
// listed and never removed.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "document/journal/journal.hpp"
#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "platform/expected.hpp"

namespace document {

// The journal of the document numbered `session_number` in `session_folder` (null when
// the process has none: then nothing, and nothing is logged), its folder "{number}.journal"
// and chunk folder made when missing and the chunk files present listed. A folder that
// cannot be made or listed logs the warning "no autosave journal: {}" and gives nothing.
// Main thread.
[[nodiscard]] std::optional<Journal> find_journal(const std::filesystem::path* session_folder,
                                                  std::uint32_t session_number);

struct JournalWritten {
    std::uint64_t chunk_files = 0;  // chunk files written by this write
    std::uint64_t bytes = 0;  // those files' bytes and the new "state.json"'s
    bool operator==(const JournalWritten&) const = default;
};

// Writes `contents` into `journal`, its manifest modified at `now` (whole seconds since
// the epoch), and keeps its set of present chunks up to date. A file that cannot be
// written is `Io` and leaves the previous state and every chunk it names in place; a bad
// part name or chunk kind, or a value that cannot be written as JSON, is `Damaged`. Any
// thread; writes of different journals may run at once.
[[nodiscard]] tl::expected<JournalWritten, PackageError> write_journal(Journal& journal,
                                                                       const PackageContents& contents,
                                                                       std::int64_t now);

}  // namespace document
