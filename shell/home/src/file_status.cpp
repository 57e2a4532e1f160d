#include "shell/home/file_status.hpp"

#include <sys/stat.h>

#include <cerrno>

namespace shell::home {

FileStatus read_file_status(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? FileStatus::missing() : FileStatus::present(std::nullopt);
    }
    const auto nanoseconds = info.st_mtim.tv_nsec;
    if (nanoseconds < 0 || nanoseconds > 999'999'999) return FileStatus::present(std::nullopt);
    return FileStatus::present(
        FileTime{static_cast<std::int64_t>(info.st_mtim.tv_sec), static_cast<std::uint32_t>(nanoseconds)});
}

void FileStatuses::track(const std::filesystem::path& path) { table_[path].status = FileStatus{}; }

const FileCheck* FileStatuses::find(const std::filesystem::path& path) const {
    const auto entry = table_.find(path);
    return entry == table_.end() ? nullptr : &entry->second;
}

bool FileStatuses::begin_check(const std::filesystem::path& path) {
    const auto entry = table_.find(path);
    if (entry == table_.end()) return false;
    FileCheck& check = entry->second;
    if (check.checking) {
        check.check_again = true;
        return false;
    }
    check.checking = true;
    return true;
}

std::optional<FileStatuses::Finished> FileStatuses::finish_check(const std::filesystem::path& path, FileStatus status) {
    const auto entry = table_.find(path);
    if (entry == table_.end()) return std::nullopt;
    FileCheck& check = entry->second;
    check.checking = false;
    Finished finished{check.status != status, check.check_again};
    check.status = std::move(status);
    check.check_again = false;
    return finished;
}

}  // namespace shell::home
