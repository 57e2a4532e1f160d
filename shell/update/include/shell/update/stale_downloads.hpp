#pragma once
// Leftover temporary update folders ("<download name>-update-" and 16 hexadecimal digits)
// that an earlier run left in the temporary folder. Whatever makes such folders makes them
// with mkdtemp (mode 0700), folders inside them included: only the top folder's mode is
// checked here.

#include <sys/types.h>

#include <filesystem>

namespace shell::update {

// Removes the stale update folders of the temporary folder. Blocks on the file system: runs
// once at start, on a background thread. Failures are ignored entry by entry.
void remove_stale_downloads();

// The same in `folder` for the user `owner`: removes each entry named as an update folder
// that is a folder of `owner` (not a link to one) that neither group nor others may write
// in, last modified at least 600 s ago and not in the future, with everything inside it;
// links inside are removed, never followed.
void remove_stale_downloads_in(const std::filesystem::path& folder, ::uid_t owner);

}  // namespace shell::update
