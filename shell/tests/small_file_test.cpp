/*
 * Exercises saving and reading back small files against a real file system. Each test gets its own
 * private folder, writes through `write_small_file`, then checks the target with `read_small_file`
 * or `read_json_file` and, in several tests, that no temporary file stays beside it. The harder
 * cases put obstacles in the writer's way: a folder at the target, a FIFO or link at a nearby
 * name, and a second process saving the same file. The last tests pin the size limit from both
 * sides.
 */
#include "shell/small_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "side_by_side.hpp"
#include "temporaries.hpp"

namespace shell {
namespace {

namespace fs = std::filesystem;

// googletest builds a new fixture object for each test, so no test sees files that another one
// left.
class SmallFile : public ::testing::Test {
protected:
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("small-file").value();
    fs::path dir() const { return folder_.path(); }
};

TEST_F(SmallFile, WritesThroughItsTemporarySiblingAndMakesFolders) {
    const fs::path target = dir() / "a" / "b" / "recent.json";
    // Neither "a" nor "b" exists yet, so the write succeeds only if it creates both levels.
    ASSERT_TRUE(write_small_file(target, "{\n}"));
    EXPECT_EQ(platform::testing::text_of(target), "{\n}");
    ASSERT_TRUE(write_small_file(target, "second"));
    EXPECT_EQ(read_small_file(target), "second");
    EXPECT_EQ(testing::temporaries_of(target), std::vector<std::string>{});
}

TEST_F(SmallFile, RefusesATargetWithoutAParent) {
    // A bare file name has an empty parent path, so there is no folder to put the temporary
    // sibling in.
    auto written = write_small_file("recent.json", "x");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().display(), "no parent directory");
}

TEST_F(SmallFile, AFailedWriteLeavesNoTemporaryBehind) {
    const fs::path target = dir() / "note.json";
    fs::create_directories(target / "inside");  // a folder in the way: the rename fails
    EXPECT_FALSE(write_small_file(target, "new"));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(testing::temporaries_of(target), std::vector<std::string>{});
}

// What an older writer may have left at "<target>.tmp" (a FIFO must not block, a link must
// not redirect) is neither used nor touched.
TEST_F(SmallFile, IgnoresWhatLiesAtTheOldTemporaryName) {
    const fs::path target = dir() / "recent.json";
    const fs::path leftover = dir() / "recent.json.tmp";
    const fs::path outside = dir() / "outside.txt";
    ASSERT_TRUE(write_small_file(outside, "outside"));
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    // Shared by the second case, which opens it, and the loop, which closes it; -1 means no reader
    // is open.
    int reader = -1;
    const Case cases[] = {
        {"a FIFO without a reader", [&] { ASSERT_EQ(::mkfifo(leftover.c_str(), 0600), 0); }},
        {"a FIFO with a reader",
         [&] {
             ASSERT_EQ(::mkfifo(leftover.c_str(), 0600), 0);
             // With O_NONBLOCK a read-only open of a FIFO returns at once without a writer. While
             // this end stays open, a writer opening the leftover name would succeed too, and its
             // text would go into the pipe.
             reader = ::open(leftover.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         }},
        {"a link", [&] { fs::create_symlink(outside, leftover); }},
        {"a dangling link", [&] { fs::create_symlink(dir() / "nowhere", leftover); }},
        {"a hard link", [&] { fs::create_hard_link(outside, leftover); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts "old" back so that the "new" of the previous case cannot satisfy the check below.
        ASSERT_TRUE(write_small_file(target, "old"));
        c.plant();
        EXPECT_TRUE(write_small_file(target, "new"));
        if (reader >= 0) ::close(std::exchange(reader, -1));
        EXPECT_EQ(read_small_file(target), "new");
        // `symlink_status` looks at the link itself; following it would report the dangling link
        // as absent.
        EXPECT_TRUE(fs::exists(fs::symlink_status(leftover)));
        // The link and the hard link both lead to this file, so a write through the leftover name
        // would show up here.
        EXPECT_EQ(read_small_file(outside), "outside");
        EXPECT_FALSE(fs::exists(dir() / "nowhere"));
        // Removes the link, not what it points to, and frees the name: the next case could not
        // create its entry over an existing one.
        fs::remove(leftover);
    }
}

// Version `i` of writer `who`: large enough that a half-written file would show.
std::string version(char who, int i) {
    // For 'a' and 12 the text starts "a12\n" and is filled with 'a' up to 65536 bytes, so each
    // byte of the filling tells which writer it came from.
    std::string text = who + std::to_string(i) + "\n";
    text.resize(std::size_t{64} << 10, who);
    return text;
}

// Whether `text` is one whole version of either writer.
bool whole_version(const std::optional<std::string>& text) {
    if (!text || text->empty()) return false;
    // In "a12\naaa..." the line break is at 3, so the digits are bytes 1 and 2 and `i` becomes 12.
    const std::size_t end = text->find('\n');
    int i = 0;
    if (end == std::string::npos ||
        std::from_chars(text->data() + 1, text->data() + end, i).ptr != text->data() + end) {
        return false;
    }
    // Building the version again and comparing it whole catches a short file and a mix of both
    // writers. It also turns down a missing or overflowing number, which leaves `i` at 0.
    return *text == version(text->front(), i);
}

// Two copies of the program saving the same file at once: every read, between the writes
// and after them, finds one whole version.
TEST_F(SmallFile, TwoCopiesWritingAtOnceLeaveOneWholeVersion) {
    const fs::path target = dir() / "preferences.json";
    constexpr int kWrites = 200;
    // Reports by return value because one copy runs in the forked child, where the number becomes
    // the exit code.
    const auto writer = [&](char who) {
        for (int i = 0; i < kWrites; ++i) {
            if (!write_small_file(target, version(who, i))) return 1;
            // The other process may have saved in between, so either writer's version is accepted,
            // not just the one written above.
            if (!whole_version(read_small_file(target))) return 2;
        }
        return 0;
    };
    const auto [here, child] = testing::side_by_side([&] { return writer('b'); }, [&] { return writer('a'); });
    EXPECT_EQ(here, 0) << "1: a write failed, 2: a read found no whole version";
    EXPECT_EQ(child, 0) << "1: a write failed, 2: a read found no whole version";
    EXPECT_TRUE(whole_version(read_small_file(target)));
    EXPECT_EQ(testing::temporaries_of(target), std::vector<std::string>{});
}

TEST_F(SmallFile, ReadsOnlyRegularFilesWithinTheLimit) {
    const fs::path file = dir() / "f";
    ASSERT_TRUE(write_small_file(file, "12345"));
    // The limit is inclusive: five bytes pass with a limit of 5 and are refused with 4.
    EXPECT_EQ(read_small_file(file, 5), "12345");
    EXPECT_EQ(read_small_file(file, 4), std::nullopt);
    EXPECT_EQ(read_small_file(dir()), std::nullopt);
    EXPECT_EQ(read_small_file(dir() / "missing"), std::nullopt);
    ASSERT_EQ(::mkfifo((dir() / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(read_small_file(dir() / "fifo"), std::nullopt);  // returns at once, no writer needed
}

TEST_F(SmallFile, ReadsJsonOnlyWithinTheLimit) {
    const fs::path file = dir() / "f.json";
    // Three bytes of JSON and the padding make exactly `kSmallFileLimit`; the write further down
    // is one byte longer. The padding is plain white space, so only the size can decide between
    // them.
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
