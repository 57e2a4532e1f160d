#pragma once
// The previous file kept beside a project on save. Made as the package writer's last step
// before its rename: the target stays in place throughout, so that only that rename
// replaces it, and a save that fails there still leaves the old file at the target.

#include <filesystem>

#include "platform/file_error.hpp"

namespace document {

// The sibling that keeps the previous file: when the file name has an extension (a "."
// that is not its first character; the extension follows the last one), the stem, ".bak."
// and the extension (Intro.bkinema gives Intro.bak.bkinema, name. gives name.bak.);
// otherwise the whole name and ".bak" (.hidden gives .hidden.bak).
std::filesystem::path backup_path(const std::filesystem::path& target);

// Makes `backup_path(target)` hold what `target` holds now, replacing whatever had that
// name (an older backup of any permission bits, or a link, which is not followed): a hard
// link under a temporary name renamed over the backup name, or, on file systems that
// refuse the link, a flushed copy with the target's permission bits, renamed the same way.
[[nodiscard]] platform::FileResult<void> keep_backup(const std::filesystem::path& target);

}  // namespace document
