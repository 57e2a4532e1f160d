/*
 * Fills a private folder with entries of chosen name, age, mode and kind, runs the clean-up on it
 * and looks at what is left. The modification time is set after an entry's content, because
 * creating something inside a folder renews the folder's time. A second private folder lies
 * outside the scanned one and shows whether a link was followed.
 */
#include "shell/update/stale_downloads.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/private_folder.hpp"
#include "test_app.hpp"

namespace shell::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Sixteen digits, the length the clean-up accepts: the table below expects names with fifteen or
// seventeen to be kept.
constexpr const char* kHex = "0123456789abcdef";

void touch_file(const fs::path& path) { std::ofstream(path) << "x"; }

// Sets the modification time, in seconds since the epoch, without following a link.
void set_mtime(const fs::path& path, std::time_t when) {
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time.
    const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Sets the modification time `age` before now.
void set_age(const fs::path& path, std::chrono::seconds age) { set_mtime(path, std::time(nullptr) - age.count()); }

// Both folders are created as members and creation can fail, so each test asserts them before it
// uses their paths.
class StaleDownloads : public ::testing::Test {
protected:
    StaleDownloads() { testing::test_app(); }

    // A folder named `name` in the scanned folder, `age` old, with a file inside; only its
    // owner may write in it unless `mode` says otherwise.
    fs::path make_folder(const std::string& name, std::chrono::seconds age, ::mode_t mode = 0700) {
        const fs::path path = scanned->path() / name;
        fs::create_directory(path);
        touch_file(path / "part.bin");
        // The mode is set by chmod because creation is subject to the umask: with 022, a requested
        // 0770 would become 0750 and the case would test nothing.
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        // This comes last, since writing part.bin has just renewed the folder's time. A negative
        // age gives a time ahead of now.
        set_age(path, age);
        return path;
    }

    platform::FileResult<platform::PrivateFolder> scanned = platform::PrivateFolder::create("scanned");
    platform::FileResult<platform::PrivateFolder> outside = platform::PrivateFolder::create("outside");
};

TEST_F(StaleDownloads, RemovesOnlyOurOldUpdateFolders) {
    ASSERT_TRUE(scanned && outside);
    struct Case {
        std::string name;
        std::chrono::seconds age;
        bool removed;
        ::mode_t mode = 0700;
    };
    const std::string prefix = "brisa-kinema-update-";
    // The ages 600s and 300s lie on either side of the age limit. The rows on names and modes use
    // 3600s, so age cannot be what keeps those folders.
    const Case cases[] = {
        {prefix + kHex, 600s, true},
        {prefix + "0123456789ABCDEF", 3600s, true},
        {prefix + "0123456789abcdeg", 3600s, false},
        {prefix + "0123456789abcde", 3600s, false},
        {prefix + "0123456789abcdef0", 3600s, false},
        {"brisa-kinema-upd-" + std::string(kHex), 3600s, false},
        {prefix + "fedcba9876543210", 300s, false},  // may still be downloading
        {prefix + "00000000000000ff", -3600s, false},  // modified in the future
        {prefix + "1000000000000000", 3600s, true, 0755},
        {prefix + "2000000000000000", 3600s, false, 0770},  // others could swap what is inside
        {prefix + "3000000000000000", 3600s, false, 0703},
    };
    // All folders exist before the single scan, so an entry that is kept must not stop the removal
    // of those after it.
    for (const Case& c : cases) make_folder(c.name, c.age, c.mode);
    remove_stale_downloads_in(scanned->path(), ::geteuid());
    for (const Case& c : cases) EXPECT_EQ(fs::exists(scanned->path() / c.name), !c.removed) << c.name;
}

TEST_F(StaleDownloads, NeverFollowsALink) {
    ASSERT_TRUE(scanned && outside);
    touch_file(outside->path() / "keep.txt");
    // The target is made old as well, so a fresh modification time cannot be what protects it.
    set_age(outside->path(), 3600s);
    // A link named like an update folder, and a stale folder holding a link outside.
    const fs::path named_link = scanned->path() / "brisa-kinema-update-1111111111111111";
    fs::create_directory_symlink(outside->path(), named_link);
    // Ages the link itself, as set_mtime does not follow it; a fresh link would be kept for its
    // age alone.
    set_age(named_link, 3600s);
    const fs::path stale = make_folder("brisa-kinema-update-2222222222222222", 0s);
    fs::create_directory_symlink(outside->path(), stale / "escape");
    // Adding the link renewed the folder's time, so its age is set again here.
    set_age(stale, 3600s);

    remove_stale_downloads_in(scanned->path(), ::geteuid());
    EXPECT_TRUE(fs::is_symlink(named_link));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(outside->path() / "keep.txt"));
}

TEST_F(StaleDownloads, KeepsAFileOfThatName) {
    ASSERT_TRUE(scanned && outside);
    const fs::path file = scanned->path() / "brisa-kinema-update-3333333333333333";
    touch_file(file);
    // Name and age both fit, which leaves being a file instead of a folder as the reason to keep
    // it.
    set_age(file, 3600s);
    remove_stale_downloads_in(scanned->path(), ::geteuid());
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(StaleDownloads, KeepsAnotherUsersFolder) {
    ASSERT_TRUE(scanned && outside);
    const fs::path theirs = make_folder("brisa-kinema-update-4444444444444444", 3600s);
    // Passing a different user id makes the test's own folder look like someone else's, so no
    // second account is needed.
    remove_stale_downloads_in(scanned->path(), ::geteuid() + 1);
    EXPECT_TRUE(fs::exists(theirs / "part.bin"));
}

// Past the year 2262, a time in nanoseconds no longer fits in 64 bits.
TEST_F(StaleDownloads, KeepsAFolderModifiedFarInTheFuture) {
    ASSERT_TRUE(scanned && outside);
    const fs::path ahead = make_folder("brisa-kinema-update-5555555555555555", 0s);
    // The start of the year 3000 in UTC. In nanoseconds it is about 3.25e19, above the signed
    // 64-bit limit of about 9.22e18; wrapped around, it would be negative and look like a very old
    // folder.
    constexpr std::time_t kYear3000 = 32503680000;
    set_mtime(ahead, kYear3000);
    struct stat info {};
    ASSERT_EQ(::lstat(ahead.c_str(), &info), 0);
    // Reads the time back because a file system may store a smaller one. The bound is 9223372036
    // seconds, the last whole second whose nanoseconds fit.
    if (info.st_mtim.tv_sec <= std::numeric_limits<std::int64_t>::max() / 1'000'000'000)
        GTEST_SKIP() << "the file system holds no time after 2262";
    remove_stale_downloads_in(scanned->path(), ::geteuid());
    EXPECT_TRUE(fs::exists(ahead / "part.bin"));
}

}  // namespace
}  // namespace shell::update
