/*
 * Checks how file statuses are read in the background and land in the table of a small entity. The
 * fixture's helpers change that table through app updates, and an observer counts the entity's
 * notifications in `renders`. Most tests swap the disk reader for one they can hold back, start
 * checks, alter the table meanwhile, then release the reader and run the loop until the results
 * are in. The last two tests need no app: they cover the reader's handling of NUL bytes and the
 * equality of path keys.
 */
#include "shell/home/file_status.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"

namespace shell::home {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A stand-in for the start screen: the table and nothing else.
struct Screen {
    FileStatuses statuses;
    FileStatuses& file_statuses() { return statuses; }
};

// A reader that counts its calls and holds each one until released; released at the end of
// the test at the latest, so that no job waits on a reader that is gone.
struct HeldReader {
    // Counted on entry, while `returned` is counted after the wait, so the difference is the
    // number of readers still inside. Both are atomic because the readers run on other threads
    // than the test.
    std::atomic<int> calls{0};
    std::atomic<int> returned{0};
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
    bool open = false;

    // The function from reader() holds `this`, so the members must stay alive until each call that
    // has begun has also returned.
    ~HeldReader() {
        release();
        while (returned < calls) std::this_thread::yield();
    }
    void release() {
        // A promise can be set only once and throws the second time. The flag lets a test release
        // early and the destructor release again.
        if (!std::exchange(open, true)) gate.set_value();
    }

    FileStatuses::Reader reader() {
        return [this](const fs::path&) {
            ++calls;
            released.wait();
            ++returned;
            return FileStatus::present(FileTime{1, 2});
        };
    }
};

class FileStatusTest : public gui::testing::GuiTest {
protected:
    // The observer is added after the entity exists, so `renders` starts at 0 and counts later
    // notifications only. The subscription is kept in a member because observing ends when it
    // goes.
    void make(FileStatuses::Reader reader = read_file_status) {
        screen.emplace(app.new_entity<Screen>([&](gui::Context<Screen>&) { return Screen{FileStatuses(reader)}; }));
        renders_ = app.observe(*screen, [this](gui::App&) { ++renders; });
    }
    void track(const fs::path& path) {
        app.update(*screen, [&](Screen& s, gui::Context<Screen>&) { s.statuses.track(PathKey(path)); });
    }
    void forget(const fs::path& path) {
        app.update(*screen, [&](Screen& s, gui::Context<Screen>&) { s.statuses.forget(PathKey(path)); });
    }
    void request(const fs::path& path) {
        app.update(*screen, [&](Screen& s, gui::Context<Screen>& cx) { request_file_status(s, PathKey(path), cx); });
    }
    // Null when the path is not tracked. The tests look the entry up afresh each time instead of
    // keeping the pointer across loop turns, in which the table may change.
    const FileCheck* check(const fs::path& path) { return app.read(*screen).statuses.find(PathKey(path)); }
    // Runs the loop until the check of `path` has ended.
    bool settle(const fs::path& path) {
        // An untracked path counts as settled at once. The result is false only when five seconds
        // pass with the check still running.
        return app.run_until([&] { return check(path) == nullptr || !check(path)->checking; }, 5s);
    }

    std::optional<gui::Entity<Screen>> screen;
    gui::Subscription renders_;
    int renders = 0;
};

TEST_F(FileStatusTest, AsksDuringARunCollapseIntoOneMoreCheck) {
    HeldReader held;
    make(held.reader());
    track("/docs/a.bkinema");
    request("/docs/a.bkinema");
    for (int i = 0; i < 3; ++i) request("/docs//a.bkinema/");  // the same path by components
    // The first reading is still held, so the three further asks leave just this one flag behind,
    // which stands for a single second reading.
    EXPECT_TRUE(check("/docs/a.bkinema")->check_again);
    held.release();
    // The reader counts itself as returned before its result reaches the table, so the count alone
    // would be too early; `checking` must have gone false too.
    ASSERT_TRUE(app.run_until([&] { return held.returned == 2 && !check("/docs/a.bkinema")->checking; }, 5s));
    app.run_until([] { return false; }, 100ms);  // room for a third check that must not come
    EXPECT_EQ(held.calls, 2);
    EXPECT_FALSE(check("/docs/a.bkinema")->check_again);
    EXPECT_EQ(check("/docs/a.bkinema")->status, FileStatus::present(FileTime{1, 2}));
    EXPECT_EQ(renders, 1);  // the second check found the same time
}

TEST_F(FileStatusTest, FollowsTheFileOnDiskAndReRendersOnlyOnChange) {
    // Uses the real reader on a real file. The sequence is present, present with the same time,
    // missing, missing again; only the first and third step change the status, so `renders` goes
    // 1, 1, 2, 2.
    const platform::PrivateFolder folder = platform::PrivateFolder::create("file-status").value();
    const fs::path file = folder.path() / "a.bkinema";
    std::ofstream(file) << "x";
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    make();
    track(file);

    request(file);
    ASSERT_TRUE(settle(file));
    EXPECT_EQ(check(file)->status,
              FileStatus::present(FileTime{info.st_mtim.tv_sec, static_cast<std::uint32_t>(info.st_mtim.tv_nsec)}));
    EXPECT_EQ(renders, 1);

    request(file);
    ASSERT_TRUE(settle(file));
    EXPECT_EQ(renders, 1);  // same time

    fs::remove(file);
    request(file);
    ASSERT_TRUE(settle(file));
    EXPECT_EQ(check(file)->status, FileStatus::missing());
    EXPECT_EQ(renders, 2);

    // The name exists again, but as a link without a target. Since the status stays missing, no
    // notification follows.
    fs::create_symlink(folder.path() / "nowhere", file);  // a dangling link is missing too
    request(file);
    ASSERT_TRUE(settle(file));
    EXPECT_EQ(check(file)->status, FileStatus::missing());
    EXPECT_EQ(renders, 2);
}

TEST_F(FileStatusTest, AResultForAGoneEntryOrScreenIsDropped) {
    HeldReader held;
    make(held.reader());
    track("/docs/a.bkinema");
    track("/docs/b.bkinema");
    request("/docs/a.bkinema");
    request("/docs/b.bkinema");
    // Forgotten while its check is under way. Its reader still runs, which is why `returned` is
    // awaited up to 2 below, but the result must neither bring the entry back nor notify.
    forget("/docs/a.bkinema");
    const gui::WeakEntity<Screen> weak = screen->downgrade();
    held.release();
    ASSERT_TRUE(app.run_until([&] { return held.returned == 2 && !check("/docs/b.bkinema")->checking; }, 5s));
    app.run_until([] { return false; }, 50ms);  // room for a's result
    EXPECT_EQ(check("/docs/a.bkinema"), nullptr);
    EXPECT_EQ(renders, 1);  // b only

    track("/docs/b.bkinema");  // back to pending
    request("/docs/b.bkinema");
    // Drops the test's handle on the entity while a check is under way. The weak handle taken
    // earlier shows at the end that the pending check did not keep the screen alive.
    screen.reset();
    renders_ = {};
    // The gate is already open, so the third reading does not block. With the screen gone there is
    // no entry to ask, and the reader's own count is the only sign of progress.
    ASSERT_TRUE(app.run_until([&] { return held.returned == 3; }, 5s));
    app.run_until([] { return false; }, 50ms);  // the result arrives and finds no screen
    EXPECT_FALSE(weak.upgrade());
}

TEST_F(FileStatusTest, AStaleResultNeverLandsOnAnEntryTrackedAnew) {
    // The first reading waits until released and the second, of the entry tracked anew,
    // waits behind it.
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
    std::atomic<int> calls{0};
    std::atomic<int> returned{0};
    make([&](const fs::path&) {
        // fetch_add returns the value before the addition, so exactly one call sees 0, whichever
        // thread it runs on.
        const bool first = calls.fetch_add(1) == 0;
        if (first) released.wait();
        ++returned;
        return first ? FileStatus::present(FileTime{1, 2}) : FileStatus::present(FileTime{3, 4});
    });
    track("/docs/a.bkinema");
    request("/docs/a.bkinema");
    forget("/docs/a.bkinema");
    // The path is the same but the entry is new. Matching results by path alone would let the
    // first reading's time {1, 2} land here.
    track("/docs/a.bkinema");
    request("/docs/a.bkinema");
    gate.set_value();
    ASSERT_TRUE(app.run_until([&] { return returned == 2 && !check("/docs/a.bkinema")->checking; }, 5s));
    EXPECT_EQ(check("/docs/a.bkinema")->status, FileStatus::present(FileTime{3, 4}));
    EXPECT_EQ(renders, 1);  // the stale time never showed
}

TEST_F(FileStatusTest, HungChecksRunOneAtATimeAndHoldUpNoOtherBackgroundWork) {
    HeldReader held;
    make(held.reader());
    constexpr int kPaths = 64;  // more than the background executor has threads
    for (int i = 0; i < kPaths; ++i) {
        const fs::path path = "/mnt/dead/" + std::to_string(i);
        track(path);
        request(path);
    }
    // Waits until one reader really hangs; otherwise the other work below could finish before
    // there was anything to hold it up.
    ASSERT_TRUE(app.run_until([&] { return held.calls > 0; }, 5s));
    bool other_work_done = false;
    app.background_spawn([] { return 1; }).then([&](int, gui::App&) { other_work_done = true; }, app).detach();
    EXPECT_TRUE(app.run_until([&] { return other_work_done; }, 5s));
    app.run_until([] { return false; }, 50ms);  // room for a second check that must not start
    EXPECT_EQ(held.calls, 1);
    held.release();
    ASSERT_TRUE(app.run_until([&] { return held.returned == kPaths; }, 5s));
    EXPECT_EQ(held.calls, kPaths);
}

TEST(ReadFileStatus, APathWithANulByteIsNeverCutShort) {
    using namespace std::string_literals;
    // The `s` suffix keeps the bytes after the NUL, which a plain literal would lose on its way
    // into a path. The expected answer is present without a time, so the file is not reported as
    // gone.
    EXPECT_EQ(read_file_status("/\0nonexistent"s), FileStatus::present(std::nullopt));  // not "/", nor missing
    EXPECT_EQ(read_file_status("/nonexistent\0"s), FileStatus::present(std::nullopt));
}

TEST(PathKey, PathsAreEqualByComponents) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Doubled slashes, inner dots and a trailing slash do not count, but a leading "./" does, and
    // ".." is kept as a component instead of being resolved.
    const Case cases[] = {
        {"/docs/a.bkinema", "/docs//a.bkinema", true},
        {"/docs/a.bkinema", "/docs/./a.bkinema/", true},
        {"docs/a", "docs/a/", true},
        {"./a", ".//a", true},
        {"/docs/a.bkinema", "/docs/A.bkinema", false},
        {"/docs/a", "docs/a", false},
        {"./a", "a", false},
        {"/docs/../a", "/a", false},
        {"/", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " | " << c.b);
        const PathKey a(c.a);
        const PathKey b(c.b);
        EXPECT_EQ(a == b, c.equal);
        // Equal keys must hash alike for a hash table to find them. Unequal keys may collide, so
        // nothing is asked of their hashes.
        if (c.equal) {
            EXPECT_EQ(PathKeyHash{}(a), PathKeyHash{}(b));
        }
    }
}

}  // namespace
}  // namespace shell::home
