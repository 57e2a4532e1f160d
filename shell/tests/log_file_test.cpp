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
    fs::path logs() const { return folder_ / "data" / "logs"; }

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
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST_F(LogFile, RotatesOnlyAFileLargerThanOneMebibyte) {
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

}  // namespace
}  // namespace shell
