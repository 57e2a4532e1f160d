#pragma once
// What the start screen knows about the files of the documents it lists, checked one path
// at a time on a worker thread of their own: a check can hang on a dead network mount, so
// it must hold up neither the app's background executor nor quitting. `FileStatuses` is
// the table an owner entity holds; `request_file_status` runs a check for it and
// re-renders the owner when a status changed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "gui/app/app.hpp"
#include "shell/home/path_key.hpp"

namespace shell::home {

struct FileTime {
    std::int64_t seconds = 0;  // since 1970-01-01 UTC
    std::uint32_t nanoseconds = 0;  // 0 to 999999999
    bool operator==(const FileTime&) const = default;
};

struct FileStatus {
    enum class Kind : std::uint8_t { Pending, Missing, Present };
    Kind kind = Kind::Pending;
    std::optional<FileTime> modified;  // only when present, and only when it could be read

    static FileStatus missing() { return {Kind::Missing, std::nullopt}; }
    static FileStatus present(std::optional<FileTime> modified) { return {Kind::Present, modified}; }
    // Statuses differ in kind, in having a time or in the time itself.
    bool operator==(const FileStatus&) const = default;
};

struct FileCheck {
    FileStatus status;
    bool checking = false;  // a check of this path runs
    bool check_again = false;  // another one was asked for meanwhile
    std::uint64_t generation = 0;  // which entry of this path, so a forgotten one's results are dropped
};

// The status of the file at `path`, links followed: missing when it does not exist, present
// with its modification time, present without one on any other failure (a path with a NUL
// byte among them). Safe on any thread.
FileStatus read_file_status(const std::filesystem::path& path);

class FileStatuses {
public:
    // Reads a status off the UI thread; must touch no shared state.
    using Reader = std::function<FileStatus(const std::filesystem::path&)>;
    using Table = std::unordered_map<PathKey, FileCheck, PathKeyHash>;

    explicit FileStatuses(Reader reader = read_file_status) : reader_(std::move(reader)) {}

    // Adds an entry for `path`, or sets its status back to pending; a running check goes on.
    void track(const PathKey& path);
    void forget(const PathKey& path) { table_.erase(path); }
    const FileCheck* find(const PathKey& path) const;
    const Table& table() const { return table_; }
    const Reader& reader() const { return reader_; }

    // Marks the start of a check and gives the entry's generation; none when there is no
    // entry, or when a check runs, which then runs once more after it.
    std::optional<std::uint64_t> begin_check(const PathKey& path);
    struct Finished {
        bool changed = false;  // re-render
        bool again = false;  // check the path once more
    };
    // Stores a finished check's status; none when the entry it began on is gone (forgotten,
    // perhaps tracked anew since).
    std::optional<Finished> finish_check(const PathKey& path, std::uint64_t generation, FileStatus status);

private:
    Reader reader_;
    Table table_;
    std::uint64_t generations_ = 0;
};

// Queues `job` on the file checks' worker thread, after the jobs posted before it, one at
// a time; false, logged, when the thread could not be started, and then `job` is dropped.
[[nodiscard]] bool post_file_job(gui::App& app, std::function<void()> job);

// Runs `job` on the file checks' worker thread, for work that reads files as a check does,
// and hands its result to the task on the UI thread; `unrun` when the thread could not be
// started. A result that arrives after the app is gone is dropped.
template <class T>
gui::Task<T> spawn_file_job(gui::App& app, std::function<T()> job, T unrun) {
    auto [task, state] = gui::make_task<T>();
    const gui::Poster poster = app.poster();
    if (!post_file_job(app, [job = std::move(job), state = state, poster]() mutable {
            poster([state = std::move(state), result = std::make_shared<T>(job())](gui::App& a) {
                state->resolve(std::move(*result), a);
            });
        })) {
        poster([state = std::move(state), unrun = std::move(unrun)](gui::App& a) mutable {
            state->resolve(std::move(unrun), a);
        });
    }
    return std::move(task);
}

// Runs `reader(path)` on the file checks' worker thread, after the checks asked for
// before it, and hands the status to `done` on the UI thread; `done` is dropped unrun when
// the app is gone by then.
void check_in_background(gui::App& app, FileStatuses::Reader reader, std::filesystem::path path,
                         std::function<void(FileStatus, gui::App&)> done);

// Checks `path` for `owner` (an entity whose `file_statuses()` gives its table), unless a
// check runs already; re-renders the owner when the status changed. A result that arrives
// after the owner or its entry is gone is dropped.
template <class Owner>
void request_file_status(Owner& owner, const PathKey& path, gui::Context<Owner>& cx) {
    FileStatuses& statuses = owner.file_statuses();
    const std::optional<std::uint64_t> generation = statuses.begin_check(path);
    if (!generation) return;
    check_in_background(cx.app(), statuses.reader(), path.path(),
                        [self = cx.weak_entity(), path, started = *generation](FileStatus status, gui::App& app) {
                            const std::optional<gui::Entity<Owner>> entity = self.upgrade();
                            if (!entity) return;
                            app.update(*entity, [&](Owner& o, gui::Context<Owner>& ocx) {
                                const std::optional<FileStatuses::Finished> finished =
                                    o.file_statuses().finish_check(path, started, std::move(status));
                                if (!finished) return;
                                if (finished->again) request_file_status(o, path, ocx);
                                if (finished->changed) ocx.notify();
                            });
                        });
}

}  // namespace shell::home
