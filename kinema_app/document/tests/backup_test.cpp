/*
 * Checks how a save keeps the file it replaces under a second name. The saves go through the
 * atomic writer with `keep_backup` as the step run just before the final rename, so the tests can
 * break either the backup or the rename and look at what is left on disk. Listing the whole folder
 * after a save also shows that no temporary file stays behind.
 */
#include "document/backup.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "platform/atomic_file.hpp"
#include "platform/private_folder.hpp"

namespace {

namespace fs = std::filesystem;
using document::backup_path;
using document::keep_backup;
using platform::testing::FailsWith;
using platform::testing::text_of;
using platform::testing::Succeeded;

// Only the last dot of the file name counts, and a dot that begins the name does not: "a.b.c"
// splits before ".c", ".hidden" has no extension, and the dot in the folder "v1.0" is ignored.
TEST(BackupPath, KeepsTheFolderAndPutsBakBeforeTheExtension) {
    const struct {
        const char* target;
        const char* backup;
    } cases[] = {
        {"/work/Intro.bkinema", "/work/Intro.bak.bkinema"},
        {"a.b.c", "a.b.bak.c"},
        {"name.", "name.bak."},
        {".hidden", ".hidden.bak"},
        {".hidden.bkinema", ".hidden.bak.bkinema"},
        {"films/plain", "films/plain.bak"},
        {"v1.0/Intro", "v1.0/Intro.bak"},
    };
    for (const auto& c : cases) EXPECT_EQ(backup_path(c.target), fs::path(c.backup)) << c.target;
}

class Backup : public ::testing::Test {
protected:
    // The folder's names, sorted.
    std::vector<std::string> names() const {
        // Directory order is unspecified, so the names are sorted to be compared with a fixed
        // list.
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    // A save as the program does it: the text goes to a temporary file, `keep_backup` runs on the
    // target, and only then does the new file take the target's name. An error from any of these
    // comes back as the result.
    static platform::FileResult<void> save(const fs::path& target, const std::string& text) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        return platform::write_file_atomically(
            target, [&](int fd) { return platform::write_all(fd, bytes); }, keep_backup);
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("backup").value();
    const fs::path target_ = folder_ / "Intro.bkinema";
    const fs::path backup_ = folder_ / "Intro.bak.bkinema";
};

TEST_F(Backup, ASaveKeepsThePreviousFileAndReplacesAnOlderBackup) {
    std::ofstream(target_) << "first";
    // Bits unlike the usual defaults, to show that two replacements in a row carry them over to
    // the new file.
    ASSERT_EQ(::chmod(target_.c_str(), 0640), 0);
    ASSERT_THAT(save(target_, "second"), Succeeded());
    EXPECT_EQ(text_of(target_), "second");
    EXPECT_EQ(text_of(backup_), "first");
    ASSERT_THAT(save(target_, "third"), Succeeded());
    EXPECT_EQ(text_of(target_), "third");
    // The backup is one save behind: "first" is gone once "third" is written.
    EXPECT_EQ(text_of(backup_), "second");
    EXPECT_EQ(fs::status(target_).permissions(), fs::perms(0640));
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bak.bkinema", "Intro.bkinema"}));
}

TEST_F(Backup, ANewTargetGetsNoBackup) {
    ASSERT_THAT(save(target_, "first"), Succeeded());
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bkinema"}));
}

// The rename that would replace the target fails (its temporary file is gone): the old file
// is still at the target, and the backup holds it too.
TEST_F(Backup, AFailedFinalRenameLeavesTheOldFileAtTheTargetAndTheBackup) {
    std::ofstream(target_) << "old";
    std::ofstream(backup_) << "older";
    // Uses the writer directly, since the temporary file has to be removed between the write and
    // the commit.
    auto file = platform::AtomicFile::create(target_);
    ASSERT_THAT(file, Succeeded());
    ASSERT_THAT(file->write(std::vector<std::uint8_t>{'n', 'e', 'w'}), Succeeded());
    fs::remove(file->temporary());
    EXPECT_THAT(file->commit(keep_backup), FailsWith("No such file or directory"));
    EXPECT_EQ(text_of(target_), "old");
    // "old" in place of "older" shows that the backup step had already run when the rename failed.
    EXPECT_EQ(text_of(backup_), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bak.bkinema", "Intro.bkinema"}));

    // What that failure left behind, a backup that is the target under a second name,
    // is kept as it is by the next save.
    ASSERT_THAT(save(target_, "new"), Succeeded());
    EXPECT_EQ(text_of(target_), "new");
    EXPECT_EQ(text_of(backup_), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bak.bkinema", "Intro.bkinema"}));
}

TEST_F(Backup, AFailedBackupLeavesTheTargetAndTheOlderBackup) {
    std::ofstream(target_) << "old";
    // A folder with something in it cannot be replaced by a file, so the backup step fails, and
    // the save must stop before it touches the target.
    fs::create_directory(backup_);
    std::ofstream(backup_ / "inside") << "x";
    EXPECT_THAT(save(target_, "new"), FailsWith("Is a directory"));
    EXPECT_EQ(text_of(target_), "old");
    EXPECT_TRUE(fs::is_regular_file(backup_ / "inside"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bak.bkinema", "Intro.bkinema"}));
}

// With hard links protected, a user may not link a file of someone else that it cannot
// write; the backup is then a copy with the target's permission bits, put in place of
// whatever had the backup name, as the link would be.
TEST_F(Backup, WhereLinksAreRefusedTheBackupIsACopy) {
    std::ifstream protection("/proc/sys/fs/protected_hardlinks");
    int protected_links = 0;
    // Root is needed to act as another user below, and without the protection the link would
    // succeed and the copy would not be tried.
    if (::geteuid() != 0 || !(protection >> protected_links) || protected_links != 1) {
        GTEST_SKIP() << "needs root and protected hard links to make a link fail";
    }
    // Lets the other user create names in the folder; a copy or a link needs that.
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0777), 0);
    std::ofstream(target_) << "old";
    // Others may read the file but not write it: enough to copy it, too little to link it.
    ASSERT_EQ(::chmod(target_.c_str(), 0604), 0);
    const fs::path elsewhere = folder_ / "elsewhere";
    std::ofstream(elsewhere) << "elsewhere";
    // Writable by everyone, so a copy written through the symbolic link "elsewhere" would change
    // this file and be noticed.
    ASSERT_EQ(::chmod(elsewhere.c_str(), 0666), 0);
    const auto older_file = [this](mode_t mode) {
        std::ofstream(backup_) << "older";
        return ::chmod(backup_.c_str(), mode) == 0;
    };
    const struct {
        const char* older;
        std::function<bool()> make;
    } cases[] = {
        {"none", [] { return true; }},
        {"read-only", [&] { return older_file(0444); }},
        {"other bits", [&] { return older_file(0666); }},
        {"a link", [&] { return ::symlink("elsewhere", backup_.c_str()) == 0; }},
        {"a link to the target", [&] { return ::symlink("Intro.bkinema", backup_.c_str()) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.older);
        // Removes a symbolic link itself, not the file it points to, so each case starts without a
        // backup.
        fs::remove(backup_);
        ASSERT_TRUE(c.make());
        EXPECT_EQ(platform::testing::exit_code_as_nobody([this] {
                      // A probe: exit code 3 says that linking worked after all, and the case
                      // would prove nothing about the copy. 1 means the backup failed, 0 that it
                      // was made.
                      if (::link(target_.c_str(), (folder_ / "probe").c_str()) == 0) return 3;
                      return keep_backup(target_) ? 0 : 1;
                  }),
                  0);
        struct stat target {
        }, backup{};
        ASSERT_EQ(::stat(target_.c_str(), &target), 0);
        // `lstat` does not follow a link, so a symbolic link left at the backup name would fail
        // the regular file check.
        ASSERT_EQ(::lstat(backup_.c_str(), &backup), 0);
        EXPECT_TRUE(S_ISREG(backup.st_mode));
        // A hard link would share the target's inode number; a copy has its own.
        EXPECT_NE(backup.st_ino, target.st_ino);
        EXPECT_EQ(backup.st_mode & 07777, 0604u);
        EXPECT_EQ(text_of(backup_), "old");
        EXPECT_EQ(text_of(target_), "old");
        EXPECT_EQ(text_of(elsewhere), "elsewhere");
        EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bak.bkinema", "Intro.bkinema", "elsewhere"}));
    }
}

}  // namespace
