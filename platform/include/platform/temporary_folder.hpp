#pragma once
// Where a program keeps files for the length of one job.

#include <filesystem>

namespace platform {

// The system's temporary folder as an absolute path: the one the environment names (TMPDIR
// and its kin) when that is an absolute path to a folder, else /tmp. A relative name would
// move with the working directory, so it is passed over too.
std::filesystem::path temporary_folder();

// A temporary folder for files larger than memory: the system's, unless it lies in memory
// (tmpfs) and /var/tmp, which lies on disk, can be written.
std::filesystem::path disk_temporary_folder();

}  // namespace platform
