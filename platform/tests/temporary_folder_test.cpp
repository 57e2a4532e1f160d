/*
 * Checks which folder is picked for temporary files by setting TMPDIR and comparing the answer
 * with a fixed path. Usable values come from the working folder, and the rejected ones must all
 * fall back to /tmp. The second test runs only where /dev/shm is in memory and /var/tmp is
 * writable.
 */
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "platform/temporary_folder.hpp"
#include "scoped_env.hpp"

namespace {

namespace fs = std::filesystem;

using platform::testing::ScopedEnv;

TEST(TemporaryFolder, IsTheNamedFolderOrElseTmp) {
    const fs::path here = fs::current_path();
    const struct {
        const char* tmpdir;
        fs::path expected;
    } cases[] = {
        {here.c_str(), here}, {"/nonexistent-folder", "/tmp"}, {"/dev/null", "/tmp"},  // not a folder
        {".", "/tmp"},  // a relative name
        {"", "/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir);
        const ScopedEnv tmpdir("TMPDIR", c.tmpdir);  // where the system's temporary folder is read from
        EXPECT_EQ(platform::temporary_folder(), c.expected);
    }
}

TEST(TemporaryFolder, ForLargeFilesLeavesAFolderInMemoryForVarTmp) {
    struct statfs shm {};
    if (::statfs("/dev/shm", &shm) != 0 || shm.f_type != TMPFS_MAGIC || ::access("/var/tmp", W_OK | X_OK) != 0)
        GTEST_SKIP() << "no /dev/shm in memory or no writable /var/tmp here";
    const fs::path here = fs::current_path();
    {
        const ScopedEnv tmpdir("TMPDIR", "/dev/shm");
        EXPECT_EQ(platform::disk_temporary_folder(), "/var/tmp");
    }
    struct statfs disk {};
    ASSERT_EQ(::statfs(here.c_str(), &disk), 0);
    // A working folder that is itself in memory cannot stand for a folder on disk, so the check
    // that such a folder is kept ends here.
    if (disk.f_type == TMPFS_MAGIC) return;
    const ScopedEnv tmpdir("TMPDIR", here.c_str());
    EXPECT_EQ(platform::disk_temporary_folder(), here);
}

}  // namespace
