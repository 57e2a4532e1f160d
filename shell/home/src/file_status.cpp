#include "shell/home/file_status.hpp"

#include <sys/stat.h>

#include <cerrno>

namespace shell::home {

FileStatus read_file_status(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // A path through a plain file does not exist either.
        return errno == ENOENT || errno == ENOTDIR ? FileStatus::missing() : FileStatus::present(std::nullopt);
    }
    const auto nanoseconds = info.st_mtim.tv_nsec;
    if (nanoseconds < 0 || nanoseconds > 999'999'999) return FileStatus::present(std::nullopt);
    return FileStatus::present(
        FileTime{static_cast<std::int64_t>(info.st_mtim.tv_sec), static_cast<std::uint32_t>(nanoseconds)});
}

void FileStatuses::track(const std::filesystem::path& path) {
    const auto [entry, added] = table_.try_emplace(path);
    if (added) entry->second.generation = ++generations_;
    entry->second.status = FileStatus{};
}

const FileCheck* FileStatuses::find(const std::filesystem::path& path) const {
    const auto entry = table_.find(path);
    return entry == table_.end() ? nullptr : &entry->second;
}

std::optional<std::uint64_t> FileStatuses::begin_check(const std::filesystem::path& path) {
    const auto entry = table_.find(path);
    if (entry == table_.end()) return std::nullopt;
    FileCheck& check = entry->second;
    if (check.checking) {
        check.check_again = true;
        return std::nullopt;
    }
    check.checking = true;
    return check.generation;
}

std::optional<FileStatuses::Finished> FileStatuses::finish_check(const std::filesystem::path& path,
                                                                 std::uint64_t generation, FileStatus status) {
    const auto entry = table_.find(path);
    if (entry == table_.end() || entry->second.generation != generation) return std::nullopt;
    FileCheck& check = entry->second;
    check.checking = false;
    Finished finished{check.status != status, check.check_again};
    check.status = std::move(status);
    check.check_again = false;
    return finished;
}

}  // namespace shell::home
