#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/atomic_file.hpp"
#include "platform/private_folder.hpp"

namespace {

namespace fs = std::filesystem;
using platform::AtomicFile;
using platform::store_file_atomically;
using Bytes = std::vector<std::uint8_t>;

const Bytes kNew{1, 2, 3, 4, 5};

class AtomicFileTest : public ::testing::Test {
protected:
    fs::path make(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    static std::string text_of(const fs::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    long entries() const { return std::distance(fs::directory_iterator(folder_.path()), {}); }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("atomic-file").value();
};

TEST_F(AtomicFileTest, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    fs::create_directories(folder_ / "real");
    std::ofstream(folder_ / "real/a") << "old";
    fs::create_symlink("real/a", folder_ / "link");
    ASSERT_TRUE(store_file_atomically(folder_ / "link", kNew));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link"));
    EXPECT_EQ(fs::file_size(folder_ / "real/a"), kNew.size());
    EXPECT_EQ(entries(), 2);
}

TEST_F(AtomicFileTest, DanglingLinkCreatesTheFileItNames) {
    fs::create_symlink(folder_ / "nowhere", folder_ / "dangling");
    auto stored = store_file_atomically(folder_ / "dangling", kNew);
    ASSERT_TRUE(stored) << stored.error().message;
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling"));
    EXPECT_EQ(fs::file_size(folder_ / "nowhere"), kNew.size());
}

TEST_F(AtomicFileTest, KeepsTheOldPermissions) {
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        const fs::path target = make("p", "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(store_file_atomically(target, kNew));
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
}

TEST_F(AtomicFileTest, SavesNamesAtTheFileSystemLimit) {
    const fs::path target = folder_ / std::string(255, 'x');
    auto stored = store_file_atomically(target, kNew);
    ASSERT_TRUE(stored) << stored.error().message;
    EXPECT_EQ(fs::file_size(target), kNew.size());
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, CancelledWriteLeavesTheOldFile) {
    const fs::path target = make("old", "old");
    {
        auto file = AtomicFile::create(target);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->write(kNew));
        EXPECT_TRUE(fs::exists(file->temporary()));
    }
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(text_of(target), "old");
}

TEST_F(AtomicFileTest, FailureMidWriteLeavesTheOldFileAndNoTemporary) {
    const fs::path target = make("old", "old");
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto stored = store_file_atomically(target, Bytes(64 * 1024, 7));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);
    ASSERT_FALSE(stored);
    EXPECT_EQ(stored.error().message, "File too large");
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(text_of(target), "old");
}

TEST_F(AtomicFileTest, RefusesFoldersReadOnlyFilesAndMissingParents) {
    const fs::path read_only = make("locked", "old");
    ::chmod(read_only.c_str(), 0444);
    using Kind = platform::FileError::Kind;
    const struct {
        fs::path target;
        Kind kind;
        const char* error;
    } cases[] = {
        {folder_.path(), Kind::TargetIsFolder, "the target is a folder"},
        {folder_ / "missing/a", Kind::NoParent, "no parent directory"},
        {read_only, Kind::ReadOnly, "the file is read-only"},  // for root too: no write bit at all
    };
    for (const auto& c : cases) {
        auto stored = store_file_atomically(c.target, kNew);
        ASSERT_FALSE(stored) << c.target;
        EXPECT_EQ(stored.error().kind, c.kind);
        EXPECT_EQ(stored.error().message, c.error);
        EXPECT_FALSE(stored.error().system);
    }
    EXPECT_EQ(text_of(read_only), "old");
    EXPECT_EQ(entries(), 1);
}

// Whether the file may be replaced is the folder's say, not the file's: a file of another
// user that has a write bit is replaced by whoever may write its folder.
TEST_F(AtomicFileTest, ReplacesAnotherUsersFileThatHasAWriteBit) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0777), 0);
    const fs::path target = make("theirs", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    const uid_t nobody = 65534;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0) ::_exit(2);
        ::_exit(store_file_atomically(target, kNew) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fs::file_size(target), kNew.size());
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, ALinkLoopIsTheSystemsError) {
    fs::create_symlink("b", folder_ / "a");
    fs::create_symlink("a", folder_ / "b");
    auto stored = store_file_atomically(folder_ / "a", kNew);
    ASSERT_FALSE(stored);
    EXPECT_EQ(stored.error().kind, platform::FileError::Kind::System);
    EXPECT_EQ(stored.error().system, std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(folder_ / "a"));
    EXPECT_EQ(entries(), 2);
}

// Writers such as a movie muxer write, seek and read back through the descriptor themselves.
TEST_F(AtomicFileTest, TheDescriptorWritesAndReadsBackUntilCommit) {
    const fs::path target = make("movie", "old");
    auto file = AtomicFile::create(target);
    ASSERT_TRUE(file);
    const int fd = file->fd();
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "abcdef", 6, 0), 6);
    ASSERT_EQ(::pwrite(fd, "XY", 2, 1), 2);
    char back[6] = {};
    ASSERT_EQ(::pread(fd, back, sizeof back, 0), 6);
    EXPECT_EQ(std::string(back, sizeof back), "aXYdef");
    EXPECT_EQ(text_of(target), "old");
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(file->fd(), -1);
    EXPECT_EQ(text_of(target), "aXYdef");
    EXPECT_EQ(entries(), 1);
}

}  // namespace
