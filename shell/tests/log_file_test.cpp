/*
 * Opens app.log in a private folder and checks what is created, appended, rotated or refused. Each
 * opening returns a descriptor that the caller closes, or -1. Rotation is decided on opening, from
 * the size the file has then. Anything at the log's path that is not a regular file is refused
 * without waiting and without touching what it leads to.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "shell/log_sink.hpp"

namespace shell {
namespace {

namespace fs = std::filesystem;

class LogFile : public ::testing::Test {
protected:
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("log-file").value();
    // The fixture only names this folder; opening the log has to create it along with its parent.
    fs::path logs() const { return folder_ / "data" / "logs"; }

    // Replaces whatever file was at the path, since ofstream truncates by default.
    void put(const fs::path& path, std::size_t size, char fill) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << std::string(size, fill);
    }
    // Opens the log file as start-up does and appends one line to it.
    void open_and_append() {
        const int fd = open_log_file_in(logs());
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "new\n", 4), 4);
        ::close(fd);
    }
};

TEST_F(LogFile, IsMadeWithItsFoldersAndAppendedTo) {
    open_and_append();
    open_and_append();
    EXPECT_EQ(platform::testing::text_of(logs() / "app.log"), "new\nnew\n");
    struct stat st {};
    ASSERT_EQ(::stat((logs() / "app.log").c_str(), &st), 0);
    // umask() can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST_F(LogFile, RotatesOnlyAFileLargerThanOneMebibyte) {
    // Exactly 1048576 bytes is not yet too large: the 4 new bytes are appended, giving 1048580.
    // One byte more, as below, and the file moves to app.1.log.
    put(logs() / "app.log", 1048576, 'a');
    open_and_append();
    EXPECT_EQ(fs::file_size(logs() / "app.log"), 1048580u);
    EXPECT_FALSE(fs::exists(logs() / "app.1.log"));

    put(logs() / "app.1.log", 10, 'o');  // an older one is replaced
    put(logs() / "app.log", 1048577, 'b');
    open_and_append();
    EXPECT_EQ(platform::testing::text_of(logs() / "app.log"), "new\n");
    EXPECT_EQ(platform::testing::text_of(logs() / "app.1.log"), std::string(1048577, 'b'));
}

TEST_F(LogFile, FailsWithoutAFolder) {
    put(folder_ / "data" / "logs", 1, 'x');  // a file where the folder belongs
    EXPECT_EQ(open_log_file_in(logs()), -1);
}

TEST_F(LogFile, KeepsNothingButARegularFile) {
    fs::create_directories(logs());
    const fs::path log = logs() / "app.log";
    const fs::path elsewhere = folder_ / "elsewhere.txt";
    put(elsewhere, 3, 'e');
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    // Someone reads the FIFO, so opening it for writing would succeed at once.
    const int reader = ::open((folder_ / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture and are handed both paths.
        void (*plant)(const fs::path& log, const fs::path& folder);
    };
    const Case cases[] = {
        {"a FIFO with a reader", [](const fs::path& at, const fs::path& folder) { fs::rename(folder / "fifo", at); }},
        {"a link to another file",
         [](const fs::path& at, const fs::path& folder) { fs::create_symlink(folder / "elsewhere.txt", at); }},
        {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        // Last: before opening stopped waiting, this one hung.
        {"a FIFO with no reader", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Renaming the FIFO keeps it the same object, so the reader opened above is still attached
        // to it.
        c.plant(log, folder_.path());
        const int fd = open_log_file_in(logs());
        EXPECT_EQ(fd, -1);
        if (fd >= 0) ::close(fd);
        // Clears the path for the next case. For the link this removes the link itself, not the
        // file it points to.
        fs::remove(log);
    }
    ::close(reader);
    // Had the link been followed, "new" or a truncation could have shown up here.
    EXPECT_EQ(platform::testing::text_of(elsewhere), "eee");
}

}  // namespace
}  // namespace shell
