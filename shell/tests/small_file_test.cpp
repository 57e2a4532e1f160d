#include "shell/small_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <string>

#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "platform/private_folder.hpp"

namespace shell {
namespace {

namespace fs = std::filesystem;

class SmallFile : public ::testing::Test {
protected:
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("small-file").value();
    fs::path dir() const { return folder_.path(); }
};

TEST_F(SmallFile, WritesThroughItsTemporarySiblingAndMakesFolders) {
    const fs::path target = dir() / "a" / "b" / "recent.json";
    ASSERT_TRUE(write_small_file(target, "{\n}"));
    EXPECT_EQ(platform::testing::text_of(target), "{\n}");
    EXPECT_FALSE(fs::exists(dir() / "a" / "b" / "recent.json.tmp"));
    ASSERT_TRUE(write_small_file(target, "second"));
    EXPECT_EQ(read_small_file(target), "second");
}

TEST_F(SmallFile, RefusesATargetWithoutAParent) {
    auto written = write_small_file("recent.json", "x");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().display(), "no parent directory");
}

TEST_F(SmallFile, FailureKeepsTheOldContent) {
    const fs::path target = dir() / "note.json";
    ASSERT_TRUE(write_small_file(target, "old"));
    fs::create_directory(dir() / "note.json.tmp");  // the temporary cannot be opened
    EXPECT_FALSE(write_small_file(target, "new"));
    EXPECT_EQ(read_small_file(target), "old");
}

// A FIFO must not block the writer (with or without a reader at its other end) and a link
// must not redirect the write; either way the target keeps its content.
TEST_F(SmallFile, ReplacesALeftoverTemporaryWithoutWritingThroughIt) {
    const fs::path target = dir() / "recent.json";
    const fs::path temporary = dir() / "recent.json.tmp";
    const fs::path outside = dir() / "outside.txt";
    ASSERT_TRUE(write_small_file(outside, "outside"));
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    int reader = -1;
    const Case cases[] = {
        {"a FIFO without a reader", [&] { ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0); }},
        {"a FIFO with a reader",
         [&] {
             ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
             reader = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         }},
        {"a link", [&] { fs::create_symlink(outside, temporary); }},
        {"a dangling link", [&] { fs::create_symlink(dir() / "nowhere", temporary); }},
        {"a hard link", [&] { fs::create_hard_link(outside, temporary); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(write_small_file(target, "old"));
        c.plant();
        EXPECT_TRUE(write_small_file(target, "new"));
        if (reader >= 0) ::close(std::exchange(reader, -1));
        EXPECT_EQ(read_small_file(target), "new");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_EQ(read_small_file(outside), "outside");
        EXPECT_FALSE(fs::exists(dir() / "nowhere"));
    }
}

TEST_F(SmallFile, ReadsOnlyRegularFilesWithinTheLimit) {
    const fs::path file = dir() / "f";
    ASSERT_TRUE(write_small_file(file, "12345"));
    EXPECT_EQ(read_small_file(file, 5), "12345");
    EXPECT_EQ(read_small_file(file, 4), std::nullopt);
    EXPECT_EQ(read_small_file(dir()), std::nullopt);
    EXPECT_EQ(read_small_file(dir() / "missing"), std::nullopt);
    ASSERT_EQ(::mkfifo((dir() / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(read_small_file(dir() / "fifo"), std::nullopt);  // returns at once, no writer needed
}

TEST_F(SmallFile, ReadsJsonOnlyWithinTheLimit) {
    const fs::path file = dir() / "f.json";
    ASSERT_TRUE(write_small_file(file, "[1]" + std::string(kSmallFileLimit - 3, ' ')));
    const auto tree = read_json_file(file);
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(tree->size(), 1u);

    ASSERT_TRUE(write_small_file(file, "[1]" + std::string(kSmallFileLimit - 2, ' ')));
    EXPECT_FALSE(read_json_file(file).has_value());
    ASSERT_TRUE(write_small_file(file, "[1"));
    EXPECT_FALSE(read_json_file(file).has_value());
    EXPECT_FALSE(read_json_file(dir() / "missing.json").has_value());
}

}  // namespace
}  // namespace shell
