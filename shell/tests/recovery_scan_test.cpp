/*
 * Tests the scan for work left by ended sessions, and the session folders it depends on, with real
 * folders and flock locks. A session counts as running while someone holds its session.lock.
 * scan_recovery_folder takes the locks of the folders it offers and returns them with the entries,
 * so a second scan passes those folders by until the locks are released. create_session_folder
 * returns a new folder together with the descriptor that holds its lock, which the caller has to
 * close.
 */
#include "shell/recovery_scan.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "platform/private_folder.hpp"
#include "shell/session_folder.hpp"
#include "shell/small_file.hpp"
#include "side_by_side.hpp"

namespace shell::recovery {
namespace {

namespace fs = std::filesystem;

// Whether another run could lock the folder's "session.lock" now; creates no file.
bool lockable(const fs::path& folder) {
    // A lock file that is missing or cannot be opened also counts as not lockable.
    const int fd = ::open((folder / "session.lock").c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // An flock belongs to the open file, not to the process, so this separate open collides even
    // with a lock held by the same test. LOCK_NB makes it fail at once instead of waiting.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    // The close has already dropped the probe's own lock, so asking leaves the folder as it was.
    return locked;
}

class RecoveryScan : public ::testing::Test {
protected:
    // A session folder holding one journal with its note, saved at `saved_at`.
    fs::path session(const std::string& name, std::int64_t saved_at) {
        // The folder's name is also written into the note as its name, which lets a test tell from
        // an entry which session it came from.
        const fs::path folder = recovery() / name;
        fs::create_directories(folder / "1.journal");
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(write_small_file(
            folder / "1.json",
            R"({"name": ")" + name + R"(", "original": null, "saved_at": )" + std::to_string(saved_at) + "}"));
        // A lock file that nobody holds marks the session as ended.
        EXPECT_TRUE(write_small_file(folder / "session.lock", ""));
        return folder;
    }
    fs::path recovery() const { return folder_ / "recovery"; }

    platform::PrivateFolder folder_ = platform::PrivateFolder::create("recovery-scan").value();
};

TEST_F(RecoveryScan, OffersEndedSessionsNewestFirstAndHoldsThemUntilAnswered) {
    // The times do not follow the names: sorting by name would give 1, 2, 3, while newest first
    // gives 2, 3, 1.
    const fs::path early = session("0000000000000001", 100);
    const fs::path late = session("0000000000000002", 300);
    const fs::path middle = session("0000000000000003", 200);
    fs::create_directories(recovery() / "aaaaaaaaaaaaaaaa");  // no lock file, no entries: ended
    // Unlike the folder above, this one has a lock file, but an unheld one. Neither has anything
    // to offer, so the scan deletes both.
    fs::create_directories(recovery() / "bbbbbbbbbbbbbbbb");
    ASSERT_TRUE(write_small_file(recovery() / "bbbbbbbbbbbbbbbb" / "session.lock", ""));
    ASSERT_TRUE(write_small_file(recovery() / "stray.txt", "x"));

    // The result holds the locks, so it has to stay alive through the checks that the folders are
    // held.
    RecoveredWork work = scan_recovery_folder(recovery());
    std::vector<std::string> names;
    for (const RecoveryEntry& e : work.entries) names.push_back(e.info.name);
    EXPECT_EQ(names, (std::vector<std::string>{"0000000000000002", "0000000000000003", "0000000000000001"}));
    EXPECT_FALSE(fs::exists(recovery() / "aaaaaaaaaaaaaaaa"));
    EXPECT_FALSE(fs::exists(recovery() / "bbbbbbbbbbbbbbbb"));
    EXPECT_TRUE(fs::exists(recovery() / "stray.txt")) << "files in the recovery folder are left alone";

    for (const fs::path& folder : {early, late, middle}) EXPECT_FALSE(lockable(folder)) << "held while on offer";
    RecoveredWork other = scan_recovery_folder(recovery());
    EXPECT_TRUE(other.entries.empty()) << "another copy starting meanwhile sees them as running";
    EXPECT_TRUE(fs::exists(early / "1.journal"));

    // Releasing discards nothing: the journals remain on disk, and the next scan finds all three.
    work.locks.release();
    for (const fs::path& folder : {early, late, middle}) EXPECT_TRUE(lockable(folder)) << "answered";
    EXPECT_EQ(scan_recovery_folder(recovery()).entries.size(), 3u) << "offered again at the next start";
}

TEST_F(RecoveryScan, NeverTouchesARunningSessionsFolder) {
    // This folder has no entries, so once ended it would be deleted; its held lock alone keeps it.
    const auto running = create_session_folder(recovery());
    ASSERT_TRUE(running);
    const fs::path busy = session("0000000000000009", 5);
    // Plays the other running copy by holding the lock of a folder that does have an entry.
    const int held = ::open((busy / "session.lock").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    const RecoveredWork work = scan_recovery_folder(recovery());
    EXPECT_TRUE(work.entries.empty());
    EXPECT_TRUE(fs::exists(running->path / "session.lock")) << "empty, but its lock is held";
    EXPECT_TRUE(fs::exists(busy / "1.json"));
    ::close(held);
    ::close(running->lock_fd);
}

// Only folders named by 16 lower-case hexadecimal digits are sessions; a link is never
// followed, so nothing is locked, created or removed through it.
TEST_F(RecoveryScan, LeavesLinksAndOtherNamesAlone) {
    const fs::path elsewhere = folder_ / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(recovery());
    // The link has a valid session name, so being a link is all that rules it out.
    fs::create_directory_symlink(elsewhere, recovery() / "cccccccccccccccc");
    // Each name breaks the rule in one way: a prefix, capital letters, one digit too few, one too
    // many, and a letter beyond f. The ".new-" folder stays because it is fresh; the next test
    // shows an old one being removed.
    const char* const others[] = {".new-dddddddddddddddd", "DDDDDDDDDDDDDDDD", "ddddddddddddddd", "ddddddddddddddddd",
                                  "dddddddddddddddg"};
    for (const char* name : others) fs::create_directories(recovery() / name);

    EXPECT_TRUE(scan_recovery_folder(recovery()).entries.empty());
    EXPECT_TRUE(fs::is_symlink(recovery() / "cccccccccccccccc"));
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "no session.lock made through the link";
    for (const char* name : others) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::exists(recovery() / name));
        EXPECT_TRUE(fs::is_empty(recovery() / name));
    }
    // A recovery folder that does not exist gives an empty result.
    EXPECT_TRUE(scan_recovery_folder(folder_ / "missing").entries.empty());
}

TEST_F(RecoveryScan, RemovesAFolderACopyBeganToSetUpAndLeftLongAgo) {
    const fs::path left = recovery() / ".new-eeeeeeeeeeeeeeee";
    fs::create_directories(left);
    // The age is read from the folder's modification time, so it is set back after creation; two
    // minutes is already long enough for removal.
    fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    const fs::path fresh = recovery() / ".new-ffffffffffffffff";
    fs::create_directories(fresh);  // one still being set up stays
    EXPECT_TRUE(scan_recovery_folder(recovery()).entries.empty());
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(fresh));
}

TEST(SessionFolder, IsANewLockedFolderNamedBySixteenHexDigits) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("session-folder").value();
    const fs::path recovery = folder / "data" / "recovery";  // made with its parents
    // Replaces the random source with known bytes: byte i is 3 * i, plus 10 for the first. The
    // eight bytes 0a 03 06 09 0c 0f 12 15 give the name 0a0306090c0f1215.
    const auto fixed = [](std::span<std::uint8_t> bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 3 + 10 * (i == 0));
        return true;
    };
    const auto first = create_session_folder(recovery, fixed);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, recovery / "0a0306090c0f1215");
    EXPECT_FALSE(lockable(first->path));
    ASSERT_TRUE(write_small_file(first->path / "1.json", "{}"));

    // The same bytes give the same name again, so the call has to fail and leave the first folder
    // with its note.
    EXPECT_FALSE(create_session_folder(recovery, fixed)) << "a name already taken is not adopted";
    EXPECT_TRUE(fs::exists(first->path / "1.json"));
    // A source that reports failure must not lead to a folder with a made-up name.
    EXPECT_FALSE(create_session_folder(recovery, [](std::span<std::uint8_t>) { return false; }));
    // The count includes hidden names, so a ".new-" folder left by a failed call would be noticed.
    // Only the first session folder may be there.
    EXPECT_EQ(std::distance(fs::directory_iterator(recovery), fs::directory_iterator()), 1) << "nothing left behind";

    // Without the second argument the name is not known beforehand, so only its alphabet and
    // length are checked.
    const auto drawn = create_session_folder(recovery);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->path.filename().native().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(drawn->path.filename().native().size(), 16u);
    ::close(first->lock_fd);
    ::close(drawn->lock_fd);
}

TEST(SessionFolder, IsClaimedOnceAndALaterClaimLeavesNothingBehind) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("session-claim").value();
    const fs::path recovery = folder / "recovery";
    // The cell is set once per process: a child starts from whatever this one holds.
    const int child = platform::testing::exit_code_of_child([&] {
        // An earlier test in this process may have filled the cell, and the child inherits that.
        // Then neither claim may create a folder, so 0 are expected below; otherwise the first
        // claim creates 1 and the second none.
        const bool had_one = session_folder() != nullptr;
        claim_session_folder(recovery);
        const SessionFolder* claimed = session_folder();
        // Child exit codes: 1 for no claim or one in the wrong place, 2 for a second claim that
        // replaced the first, 3 for a wrong number of folders.
        if (claimed == nullptr || (!had_one && claimed->path.parent_path() != recovery)) return 1;
        const fs::path first = claimed->path;
        claim_session_folder(recovery);
        if (session_folder()->path != first) return 2;
        const auto made = std::distance(fs::directory_iterator(recovery), fs::directory_iterator());
        return made == (had_one ? 0 : 1) ? 0 : 3;
    });
    EXPECT_EQ(child, 0);
}

// One copy claims folders while another scans: the scan must never lock or remove a folder
// that is still being set up, so every claim ends with its folder and its own lock file.
TEST(SessionFolder, AClaimKeepsItsFolderWhileAnotherCopyScans) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("session-race").value();
    const fs::path recovery = folder / "recovery";
    // Lies beside the recovery folder, not in it, so the scans never come across it.
    const fs::path stop = folder / "stop";
    fs::create_directories(recovery);
    constexpr int kClaims = 2000;
    const auto [scans, lost] = shell::testing::side_by_side(
        [&] {
            int failed = 0;
            for (int i = 0; i < kClaims; ++i) {
                const auto claimed = create_session_folder(recovery);
                if (!claimed) {
                    ++failed;
                    continue;
                }
                // The held descriptor and the file now at the path must be the same inode. If the
                // scan had deleted the folder, the path would be gone or lead to another file.
                struct stat held {};
                struct stat named {};
                if (::fstat(claimed->lock_fd, &held) != 0 ||
                    ::stat((claimed->path / "session.lock").c_str(), &named) != 0 || held.st_ino != named.st_ino) {
                    ++failed;
                }
                // Ended and gone again, so that each scan is quick and meets the next claim.
                std::error_code ignored;
                // The folder is removed before the descriptor is closed, so its lock is held all
                // the while and no scan can take it half removed.
                fs::remove_all(claimed->path, ignored);
                ::close(claimed->lock_fd);
            }
            (void)write_small_file(stop, "");
            // An exit code keeps only 8 bits, so 256 failures would otherwise read as 0.
            return std::min(failed, 100);  // within an exit code
        },
        [&] {
            // Bounded, so that a claimer that never says stop fails the test instead of hanging it.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            int done = 0;
            for (; !fs::exists(stop) && std::chrono::steady_clock::now() < limit; ++done) {
                (void)scan_recovery_folder(recovery);
            }
            return done;
        });
    EXPECT_EQ(lost, 0) << "claims left without their folder or lock, of " << kClaims << ", with " << scans << " scans";
}

}  // namespace
}  // namespace shell::recovery
