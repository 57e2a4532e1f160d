/*
 * Picks the folder for temporary files, falling back to /tmp when the system's answer is missing
 * or relative. The disk variant prefers /var/tmp when that folder is on tmpfs, whose files take up
 * memory.
 */
#include "platform/temporary_folder.hpp"

#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <system_error>

namespace platform {

std::filesystem::path temporary_folder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error || !folder.is_absolute()) return "/tmp";
    return folder;
}

std::filesystem::path disk_temporary_folder() {
    std::filesystem::path folder = temporary_folder();
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0 || info.f_type != TMPFS_MAGIC) return folder;
    // Creating files in a folder needs both write and search rights.
    if (::access("/var/tmp", W_OK | X_OK) != 0) return folder;
    return "/var/tmp";
}

}  // namespace platform
