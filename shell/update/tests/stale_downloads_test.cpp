#include "shell/update/stale_downloads.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/private_folder.hpp"
#include "test_app.hpp"

namespace shell::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kHex = "0123456789abcdef";

void touch_file(const fs::path& path) { std::ofstream(path) << "x"; }

// Sets the modification time `age` before now, without following a link.
void set_age(const fs::path& path, std::chrono::seconds age) {
    const auto when = std::chrono::system_clock::now() - age;
    const timespec times[2] = {{0, UTIME_OMIT}, {std::chrono::system_clock::to_time_t(when), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

class StaleDownloads : public ::testing::Test {
protected:
    StaleDownloads() { testing::test_app(); }

    // A folder named `name` in the scanned folder, `age` old, with a file inside.
    fs::path make_folder(const std::string& name, std::chrono::seconds age) {
        const fs::path path = scanned->path() / name;
        fs::create_directory(path);
        touch_file(path / "part.bin");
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
    };
    const std::string prefix = "brisa-kinema-update-";
    const Case cases[] = {
        {prefix + kHex, 600s, true},
        {prefix + "0123456789ABCDEF", 3600s, true},
        {prefix + "0123456789abcdeg", 3600s, false},
        {prefix + "0123456789abcde", 3600s, false},
        {prefix + "0123456789abcdef0", 3600s, false},
        {"brisa-kinema-upd-" + std::string(kHex), 3600s, false},
        {prefix + "fedcba9876543210", 300s, false},  // may still be downloading
        {prefix + "00000000000000ff", -3600s, false},  // modified in the future
    };
    for (const Case& c : cases) make_folder(c.name, c.age);
    remove_stale_downloads_in(scanned->path());
    for (const Case& c : cases) EXPECT_EQ(fs::exists(scanned->path() / c.name), !c.removed) << c.name;
}

TEST_F(StaleDownloads, NeverFollowsALink) {
    ASSERT_TRUE(scanned && outside);
    touch_file(outside->path() / "keep.txt");
    set_age(outside->path(), 3600s);
    // A link named like an update folder, and a stale folder holding a link outside.
    const fs::path named_link = scanned->path() / "brisa-kinema-update-1111111111111111";
    fs::create_directory_symlink(outside->path(), named_link);
    set_age(named_link, 3600s);
    const fs::path stale = make_folder("brisa-kinema-update-2222222222222222", 0s);
    fs::create_directory_symlink(outside->path(), stale / "escape");
    set_age(stale, 3600s);

    remove_stale_downloads_in(scanned->path());
    EXPECT_TRUE(fs::is_symlink(named_link));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(outside->path() / "keep.txt"));
}

TEST_F(StaleDownloads, KeepsAFileOfThatName) {
    ASSERT_TRUE(scanned && outside);
    const fs::path file = scanned->path() / "brisa-kinema-update-3333333333333333";
    touch_file(file);
    set_age(file, 3600s);
    remove_stale_downloads_in(scanned->path());
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(StaleDownloads, KeepsAnotherUsersFolder) {
    ASSERT_TRUE(scanned && outside);
    const fs::path theirs = make_folder("brisa-kinema-update-4444444444444444", 0s);
    if (::lchown(theirs.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "giving a folder away needs root";
    set_age(theirs, 3600s);
    remove_stale_downloads_in(scanned->path());
    EXPECT_TRUE(fs::exists(theirs / "part.bin"));
}

}  // namespace
}  // namespace shell::update
