/*
 * Checks read_file_limited against real files, pipes, devices and folders. A fixture gives each
 * test a fresh temporary folder and removes it afterwards. The limit has to hold for the bytes
 * actually read, not just for the size the system reports, and each refusal is told apart by its
 * text.
 */
#include "import/read_file_limited.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "expected_matchers.hpp"
#include "platform/temporary_folder.hpp"

namespace importing {
namespace {

namespace fs = std::filesystem;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

class ReadFileLimited : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a string of its own that it may
        // change. folder_ is set only once the folder exists, so TearDown does not remove a path
        // that was never made.
        std::string name = (platform::temporary_folder() / "read-limited-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(const char* name, const std::string& text) {
        const fs::path path = folder_ / name;
        // The stream is a temporary, so the file is flushed and closed before the path is
        // returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path folder_;
};

TEST_F(ReadFileLimited, ReadsAFileOfAtMostTheLimit) {
    const fs::path path = write("five", "12345");
    // The limit is inclusive: five bytes pass at 5 and fail at 4.
    const struct {
        std::uint64_t limit;
        bool read;
    } cases[] = {{5, true}, {6, true}, {4, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const auto got = read_file_limited(path, c.limit);
        if (c.read) {
            ASSERT_THAT(got, Succeeded());
            EXPECT_EQ(std::string(got->begin(), got->end()), "12345");
        } else {
            EXPECT_THAT(got, FailsWith("the file is too large"));
        }
    }
    const auto empty = read_file_limited(write("empty", ""), 0);
    ASSERT_THAT(empty, Succeeded());
    EXPECT_TRUE(empty->empty());
}

// A file whose content outgrows the size it had when asked is read to its end, within the
// limit; the system's status files show it, being of size 0 with text in them.
TEST_F(ReadFileLimited, ReadsAFileThatGrewToItsEndWithinTheLimit) {
    const auto status = read_file_limited("/proc/self/status", 1 << 20);
    ASSERT_THAT(status, Succeeded());
    const std::string text(status->begin(), status->end());
    EXPECT_EQ(text.rfind("Name:", 0), 0u);
    EXPECT_NE(text.find("\nVmPeak:"), std::string::npos);
    // The reported size of 0 is under 100, so this fails only if the bytes are counted while
    // reading.
    EXPECT_THAT(read_file_limited("/proc/self/status", 100), FailsWith("the file is too large"));
}

// What has no size to bound its reading is refused before any byte is read.
TEST_F(ReadFileLimited, RefusesWhatIsNoRegularFile) {
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
    // would hang the test.
    ASSERT_EQ(::mkfifo((folder_ / "pipe.png").c_str(), 0600), 0);
    EXPECT_THAT(read_file_limited(folder_ / "pipe.png", 100), FailsWith("not a regular file"));
    EXPECT_THAT(read_file_limited("/dev/zero", 100), FailsWith("not a regular file"));
}

TEST_F(ReadFileLimited, GivesTheSystemsTextWhenTheFileCannotBeRead) {
    EXPECT_THAT(read_file_limited(folder_ / "missing", 100), FailsWith("No such file or directory"));
    // A folder gets the system's own text, unlike the pipe and the device above.
    EXPECT_THAT(read_file_limited(folder_, 1 << 20), FailsWith("Is a directory"));
}

}  // namespace
}  // namespace importing
