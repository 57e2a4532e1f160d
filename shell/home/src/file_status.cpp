/*
 * Reads whether a file exists and when it was modified, and keeps the latest answer for each
 * tracked path. A check runs from `begin_check`, which hands out the entry's generation, through a
 * read that can go to the background worker, to `finish_check`, which takes the result only if
 * that generation still matches. `check_in_background` does the read and passes the status on, but
 * does not touch the table itself.
 */
#include "shell/home/file_status.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "file_check_worker.hpp"
#include "platform/log.hpp"
#include "shell/home/log_target.hpp"

namespace shell::home {

FileStatus read_file_status(const std::filesystem::path& path) {
    // The system would read such a path only up to the NUL.
    if (path.native().find('\0') != std::string::npos) return FileStatus::present(std::nullopt);
    struct stat info {};
    // Follows symbolic links, so a link whose target is gone counts as missing. Other errors, such
    // as a refused permission, do not prove absence and give present without a time.
    if (::stat(path.c_str(), &info) != 0) {
        // A path through a plain file does not exist either.
        return errno == ENOENT || errno == ENOTDIR ? FileStatus::missing() : FileStatus::present(std::nullopt);
    }
    const auto nanoseconds = info.st_mtim.tv_nsec;
    if (nanoseconds < 0 || nanoseconds > 999'999'999) return FileStatus::present(std::nullopt);
    return FileStatus::present(
        FileTime{static_cast<std::int64_t>(info.st_mtim.tv_sec), static_cast<std::uint32_t>(nanoseconds)});
}

// Tracking a known path again resets its status but keeps its generation and check flags, so a
// check under way can still deliver. A newly added entry gets a fresh number, which shuts out
// results begun for an earlier entry of the same path.
void FileStatuses::track(const PathKey& path) {
    const auto [entry, added] = table_.try_emplace(path);
    if (added) entry->second.generation = ++generations_;
    entry->second.status = FileStatus{};
}

const FileCheck* FileStatuses::find(const PathKey& path) const {
    const auto entry = table_.find(path);
    return entry == table_.end() ? nullptr : &entry->second;
}

std::optional<std::uint64_t> FileStatuses::begin_check(const PathKey& path) {
    const auto entry = table_.find(path);
    if (entry == table_.end()) return std::nullopt;
    FileCheck& check = entry->second;
    // At most one check runs per entry. A request made meanwhile is only remembered, and
    // `finish_check` hands it back so the caller can begin another.
    if (check.checking) {
        check.check_again = true;
        return std::nullopt;
    }
    check.checking = true;
    return check.generation;
}

std::optional<FileStatuses::Finished> FileStatuses::finish_check(const PathKey& path, std::uint64_t generation,
                                                                 FileStatus status) {
    const auto entry = table_.find(path);
    if (entry == table_.end() || entry->second.generation != generation) return std::nullopt;
    FileCheck& check = entry->second;
    check.checking = false;
    // Built before the two assignments below, which overwrite the old status and the remembered
    // request it reports.
    Finished finished{check.status != status, check.check_again};
    check.status = std::move(status);
    check.check_again = false;
    return finished;
}

bool post_file_job(gui::App& app, std::function<void()> job) {
    // One worker serves the whole app, so jobs from different callers wait in the same queue.
    auto posted = app.default_global<FileCheckWorker>().post(std::move(job));
    if (posted) return true;
    platform::log::write(platform::log::Level::Error, kLogTarget,
                         "could not start the file checks' thread: " + posted.error());
    return false;
}

void check_in_background(gui::App& app, FileStatuses::Reader reader, std::filesystem::path path,
                         std::function<void(FileStatus, gui::App&)> done) {
    // Unread, the file counts as present without a time, as on any other failure.
    spawn_file_job<FileStatus>(
        app, [reader = std::move(reader), path = std::move(path)] { return reader(path); },
        FileStatus::present(std::nullopt))
        .then([done = std::move(done)](FileStatus status, gui::App& a) { done(std::move(status), a); }, app)
        .detach();
}

}  // namespace shell::home
