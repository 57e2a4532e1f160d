/*
 * Exercises replacing a file in one step: the new bytes go to a temporary file in the target's
 * folder, which is renamed over the target on commit. Tests either drive AtomicFile themselves,
 * from create through write or fd to commit, or call the one-shot functions, which take the bytes
 * or a content writer with an optional step before the replacement. Afterwards they look at the
 * folder: counts of entries reveal leftovers, and the target's text, size or mode shows which
 * version survived. Process-wide settings such as the umask, the current folder and the size limit
 * are put back before the results are checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "platform/atomic_file.hpp"
#include "platform/private_folder.hpp"

namespace {

namespace fs = std::filesystem;
using platform::AtomicFile;
using platform::FileError;
using platform::FileResult;
using platform::store_file_atomically;
using platform::write_file_atomically;
using platform::testing::exit_code_as_nobody;
using platform::testing::exit_code_in_user_namespace;
using platform::testing::FailsWith;
using platform::testing::text_of;
using platform::testing::Succeeded;
using ::testing::AllOf;
using ::testing::MatchesRegex;
using ::testing::StartsWith;
using Bytes = std::vector<std::uint8_t>;

// Five bytes, so a size check alone tells the new content from the three bytes of "old" that tests
// store first.
const Bytes kNew{1, 2, 3, 4, 5};
// A dot, six letters or digits and .tmp make 11 characters whatever the target is called, so a
// long target name does not lengthen the temporary one.
constexpr const char* kTemporaryName = R"(\.[A-Za-z0-9]{6}\.tmp)";

// A content writer for write_file_atomically, which hands it the descriptor to fill while the
// target still holds its old text.
FileResult<void> write_new(int fd) { return platform::write_all(fd, kNew); }

// stat follows links, so a link gives the mode of the file it names. The mask drops the file type
// and keeps the permission, set-id and sticky bits. If stat fails, the test is marked as failed
// and the result is 0 from the zeroed struct.
mode_t mode_of(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// GoogleTest builds a new fixture for each test, so each starts with a folder of its own and can
// compare entries() with an exact count. entries() sees only the top level, while temporaries()
// also goes into subfolders.
class AtomicFileTest : public ::testing::Test {
protected:
    // Truncates a file that is already there. The stream is a temporary that closes at the end of
    // its statement, so the text is written out before the path is returned.
    fs::path make(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    // A default-constructed iterator marks the end, so the distance is the number of direct
    // children, hidden files included.
    long entries() const { return std::distance(fs::directory_iterator(folder_.path()), {}); }
    // Names of this writer's temporary files anywhere below the folder.
    long temporaries() const {
        long found = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
            const std::string name = entry.path().filename().string();
            // The condition adds 1 for a name with both the leading dot and the .tmp ending, and 0
            // otherwise.
            found += name.starts_with(".") && name.ends_with(".tmp");
        }
        return found;
    }

    // value() throws when the folder could not be created, so no test body runs without one.
    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("atomic-file").value();
};

// The temporary file lies beside the file the link names, and the link stays a link.
TEST_F(AtomicFileTest, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    fs::create_directories(folder_ / "real");
    fs::create_directories(folder_ / "links");
    std::ofstream(folder_ / "real/a") << "old";
    // A relative link is resolved from the folder that holds it: ../real/a seen from links is
    // real/a.
    fs::create_symlink("../real/a", folder_ / "links/link");
    auto file = AtomicFile::create(folder_ / "links/link");
    ASSERT_THAT(file, Succeeded());
    EXPECT_EQ(file->target(), fs::canonical(folder_ / "real/a"));
    EXPECT_EQ(file->temporary().parent_path(), fs::canonical(folder_ / "real"));
    ASSERT_THAT(file->write(kNew), Succeeded());
    ASSERT_THAT(file->commit(), Succeeded());
    EXPECT_TRUE(fs::is_symlink(folder_ / "links/link"));
    EXPECT_EQ(fs::file_size(folder_ / "real/a"), kNew.size());
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(AtomicFileTest, ADanglingLinkFailsWithTheResolutionError) {
    fs::create_symlink(folder_ / "nowhere", folder_ / "dangling");
    auto stored = store_file_atomically(folder_ / "dangling", kNew);
    EXPECT_THAT(stored, FailsWith("No such file or directory"));
    EXPECT_EQ(stored.error().system, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling"));
    // The one entry is the link itself, so neither a temporary file nor the missing "nowhere" was
    // created.
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, ALinkLoopIsTheSystemsError) {
    // Each link names the other, so resolving never reaches a file and the system gives up with
    // ELOOP.
    fs::create_symlink("b", folder_ / "a");
    fs::create_symlink("a", folder_ / "b");
    auto stored = store_file_atomically(folder_ / "a", kNew);
    ASSERT_FALSE(stored);
    EXPECT_EQ(stored.error().kind, FileError::Kind::System);
    EXPECT_EQ(stored.error().system, std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(folder_ / "a"));
    EXPECT_EQ(entries(), 2);
}

TEST_F(AtomicFileTest, ANewFileHasEveryReadAndWriteBitTheUmaskLeaves) {
    // Each mode is 0666 with the umask's bits cleared: 0666 without 027 is 0640, and a umask of 0
    // leaves 0666 whole.
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{022, 0644}, {027, 0640}, {0, 0666}};
    for (const auto& c : cases) {
        // to_string prints the mask in decimal, so 022 gives new18 and 027 gives new23. The names
        // only have to differ, so that each case creates a file instead of replacing one and
        // keeping its mode.
        const fs::path target = folder_ / ("new" + std::to_string(c.umask));
        // The umask belongs to the whole process, so it is restored before an assertion can leave
        // the test.
        const mode_t previous = ::umask(c.umask);
        const auto stored = store_file_atomically(target, kNew);
        ::umask(previous);
        ASSERT_THAT(stored, Succeeded());
        EXPECT_EQ(mode_of(target), c.mode) << "umask " << std::oct << c.umask;
    }
}

TEST_F(AtomicFileTest, KeepsTheOldPermissions) {
    // The rounds reuse one name: make rewrites the file that the round before replaced, and chmod
    // sets the next mode. 0755 has execute bits, which a new file made from 0666 could not have,
    // so they must come from the old file.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        const fs::path target = make("p", "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_THAT(store_file_atomically(target, kNew), Succeeded());
        EXPECT_EQ(mode_of(target), mode);
    }
}

TEST_F(AtomicFileTest, TemporaryNamesAreAbsoluteAndFresh) {
    // Both writers are open at once for the same target, so the second has to find a name while
    // the first one's temporary file still exists.
    auto first = AtomicFile::create(folder_ / "a");
    auto second = AtomicFile::create(folder_ / "a");
    ASSERT_THAT(first, Succeeded());
    ASSERT_THAT(second, Succeeded());
    for (const AtomicFile* file : {&*first, &*second}) {
        EXPECT_TRUE(file->temporary().is_absolute());
        EXPECT_EQ(file->temporary().parent_path(), folder_.path());
        EXPECT_THAT(file->temporary().filename().string(), MatchesRegex(kTemporaryName));
    }
    EXPECT_NE(first->temporary(), second->temporary());
}

TEST_F(AtomicFileTest, ABareFileNameIsWrittenInTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    // The current folder is shared by the whole process. It is changed before create, because the
    // bare name is resolved against it.
    fs::current_path(folder_.path());
    auto file = AtomicFile::create("bare");
    // A failed create is carried on as a failed result instead of being asserted here, so the old
    // current folder is restored before the test can return. Once committed has succeeded, file is
    // known to hold a value and may be dereferenced. Nothing is written, so the commit leaves an
    // empty file.
    const auto committed = file ? file->commit() : FileResult<void>(tl::make_unexpected(file.error()));
    fs::current_path(previous);
    ASSERT_THAT(committed, Succeeded());
    EXPECT_EQ(file->temporary().parent_path(), fs::canonical(folder_.path()));
    EXPECT_TRUE(fs::is_regular_file(folder_ / "bare"));
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, SavesNamesAtTheFileSystemLimit) {
    // 255 bytes is the longest name common Linux file systems accept, so a temporary name built by
    // adding to the target's name would be refused.
    const fs::path target = folder_ / std::string(255, 'x');
    ASSERT_THAT(store_file_atomically(target, kNew), Succeeded());
    EXPECT_EQ(fs::file_size(target), kNew.size());
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, CancelledWriteLeavesTheOldFile) {
    const fs::path target = make("old", "old");
    {
        // Leaving this block without a commit is the cancellation: the destructor removes the
        // temporary file, which the single entry counted below confirms.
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
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with EFBIG instead, and that is the error expected below.
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered, as a process may raise it again up to the hard limit without
    // privileges. The 65536 bytes stored below are far more than 4096, so the write breaks off
    // after it has begun.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto stored = store_file_atomically(target, Bytes(64 * 1024, 7));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);
    EXPECT_THAT(stored, FailsWith("File too large"));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(text_of(target), "old");
}

// The writer's own error comes back unchanged, and neither an old nor a new target changes.
TEST_F(AtomicFileTest, AFailingContentWriterLeavesNoTemporary) {
    make("old", "old");
    // Writes the five bytes before failing, so there is a partly filled temporary file to clean
    // up.
    const auto half_then_fail = [](int fd) -> FileResult<void> {
        if (auto written = platform::write_all(fd, kNew); !written) return written;
        return tl::make_unexpected(FileError::system_error(ENOSPC));
    };
    for (const char* name : {"old", "new"}) {
        EXPECT_THAT(write_file_atomically(folder_ / name, half_then_fail), FailsWith("No space left on device"));
    }
    EXPECT_EQ(text_of(folder_ / "old"), "old");
    // The one entry is "old": the failed write to "new" left no file under that name either.
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, RefusesFoldersAndReadOnlyFilesBeforeCreatingAnything) {
    const fs::path read_only = make("locked", "old");
    ::chmod(read_only.c_str(), 0444);
    const struct {
        fs::path target;
        FileError::Kind kind;
        const char* error;
    } cases[] = {
        {folder_.path(), FileError::Kind::TargetIsFolder, "the target is a folder"},
        {read_only, FileError::Kind::ReadOnly, "the file is read-only"},  // for root too: no write bit at all
    };
    for (const auto& c : cases) {
        auto stored = store_file_atomically(c.target, kNew);
        EXPECT_THAT(stored, FailsWith(c.error));
        EXPECT_EQ(stored.error().kind, c.kind);
        // These refusals come from the writer's own checks and not from a failed system call, so
        // there is no system code to report.
        EXPECT_FALSE(stored.error().system);
    }
    EXPECT_EQ(text_of(read_only), "old");
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, AMissingFolderFailsAtTheTemporaryPath) {
    auto stored = store_file_atomically(folder_ / "missing/a", kNew);
    // The reported path ends in a random temporary name, so the fixed start of the message and the
    // pattern of its end are matched separately.
    EXPECT_THAT(stored,
                FailsWith(AllOf(StartsWith("No such file or directory at path \"" + (folder_ / "missing/").string()),
                                MatchesRegex(std::string(".*/") + kTemporaryName + "\""))));
    EXPECT_EQ(stored.error().system, std::errc::no_such_file_or_directory);
    EXPECT_EQ(entries(), 0);
}

// Whether the file may be replaced is the folder's say, not the file's: a file of another
// user that has a write bit is replaced by whoever may write its folder.
TEST_F(AtomicFileTest, ReplacesAnotherUsersFileThatHasAWriteBit) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // The other user needs write permission on the folder to create the temporary file there and
    // rename it. The 0644 set below gives that user no write access to the file itself.
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0777), 0);
    const fs::path target = make("theirs", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    // The outcome comes back as an exit code, 0 for stored and 1 for failed, so the file is
    // inspected here with root's rights.
    EXPECT_EQ(exit_code_as_nobody([&] { return store_file_atomically(target, kNew) ? 0 : 1; }), 0);
    EXPECT_EQ(fs::file_size(target), kNew.size());
    EXPECT_EQ(entries(), 1);
}

// In a user namespace a file may belong to an id the namespace does not map, which cannot
// be given to the new file: the writer keeps it, with the old file's permission bits.
TEST_F(AtomicFileTest, ReplacesAFileWhoseOwnerCannotBeGiven) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const fs::path target = make("unmapped", "old");
    // The owner changes before the mode is set, because chown may clear set-id bits and the mode
    // checked at the end should be the one chosen here.
    ASSERT_EQ(::chown(target.c_str(), 12345, 12345), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const int code = exit_code_in_user_namespace([&] { return store_file_atomically(target, kNew) ? 0 : 1; });
    // This code means that the switch did not happen, so nothing was tested and the test is
    // skipped, not failed.
    if (code == platform::testing::kCouldNotSwitch) GTEST_SKIP() << "needs user namespaces";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fs::file_size(target), kNew.size());
    EXPECT_EQ(mode_of(target), 0640u);
    EXPECT_EQ(entries(), 1);
}

// Writers such as a movie muxer write, seek and read back through the descriptor themselves.
TEST_F(AtomicFileTest, TheDescriptorWritesAndReadsBackUntilCommit) {
    const fs::path target = make("movie", "old");
    auto file = AtomicFile::create(target);
    ASSERT_TRUE(file);
    const int fd = file->fd();
    ASSERT_GE(fd, 0);
    // pwrite and pread take their own offsets and leave the descriptor's position alone. Laying XY
    // over abcdef at offset 1 gives aXYdef.
    ASSERT_EQ(::pwrite(fd, "abcdef", 6, 0), 6);
    ASSERT_EQ(::pwrite(fd, "XY", 2, 1), 2);
    char back[6] = {};
    ASSERT_EQ(::pread(fd, back, sizeof back, 0), 6);
    EXPECT_EQ(std::string(back, sizeof back), "aXYdef");
    // The bytes read back through the descriptor are not yet visible under the target's name; that
    // needs the commit.
    EXPECT_EQ(text_of(target), "old");
    ASSERT_TRUE(file->commit());
    // The descriptor is usable only up to the commit; afterwards fd() reports -1.
    EXPECT_EQ(file->fd(), -1);
    EXPECT_EQ(text_of(target), "aXYdef");
    EXPECT_EQ(entries(), 1);
}

// The step sees the resolved target still holding the old file, after the new one has its
// final permission bits.
TEST_F(AtomicFileTest, TheBeforeReplaceStepRunsOnlyForAnExistingTarget) {
    const fs::path existing = make("existing", "old");
    // 0604 is not what a new file gets from the usual umasks, such as 0644 from 022. Finding it on
    // the temporary file therefore shows that the old bits were applied before the step ran.
    ASSERT_EQ(::chmod(existing.c_str(), 0604), 0);
    fs::create_symlink("existing", folder_ / "link");
    const struct {
        fs::path target;
        bool runs;
    } cases[] = {{folder_ / "link", true}, {folder_ / "new", false}};
    for (const auto& c : cases) {
        // Stays empty unless the step is called, which is how the case for a new target shows that
        // it was skipped.
        std::optional<fs::path> seen;
        std::string text_then;
        mode_t temporary_mode = 0;
        const auto step = [&](const fs::path& target) -> FileResult<void> {
            seen = target;
            text_then = text_of(target);
            for (const auto& entry : fs::directory_iterator(folder_.path())) {
                // The temporary name is random, so the step finds the file by its extension, which
                // is .tmp for a name such as .abc123.tmp.
                if (entry.path().extension() == ".tmp") temporary_mode = mode_of(entry.path());
            }
            return {};
        };
        ASSERT_THAT(write_file_atomically(c.target, write_new, step), Succeeded()) << c.target;
        EXPECT_EQ(seen.has_value(), c.runs) << c.target;
        if (c.runs) {
            // The step receives the file behind the link, although the write was asked for through
            // the link.
            EXPECT_EQ(*seen, fs::canonical(existing));
            EXPECT_EQ(text_then, "old");
            EXPECT_EQ(temporary_mode, 0604);
        }
        EXPECT_EQ(fs::file_size(c.target), kNew.size());
    }
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(AtomicFileTest, AFailingBeforeReplaceStepKeepsTheTarget) {
    const fs::path target = make("old", "old");
    // A failure of the step stops the replacement and becomes the result of the whole write, so
    // the text of EMLINK is expected back.
    const auto refuse = [](const fs::path&) -> FileResult<void> {
        return tl::make_unexpected(FileError::system_error(EMLINK));
    };
    EXPECT_THAT(write_file_atomically(target, write_new, refuse), FailsWith("Too many links"));
    EXPECT_EQ(text_of(target), "old");
    EXPECT_EQ(entries(), 1);
}

// A target that turned into a folder with something in it cannot be renamed over.
TEST_F(AtomicFileTest, AFailingRenameRemovesTheTemporaryFile) {
    const fs::path target = make("old", "old");
    // Swaps the target for a folder once the writer has already accepted it as a file, so the
    // early folder check passes and the rename itself fails.
    const auto into_folder = [](const fs::path& path) -> FileResult<void> {
        fs::remove(path);
        fs::create_directory(path);
        std::ofstream(path / "inside") << "x";
        return {};
    };
    auto stored = write_file_atomically(target, write_new, into_folder);
    EXPECT_THAT(stored, FailsWith("Is a directory"));
    EXPECT_EQ(stored.error().system, std::errc::is_a_directory);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(temporaries(), 0);
}

}  // namespace
