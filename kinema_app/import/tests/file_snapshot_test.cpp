#include "import/file_snapshot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"

namespace importing {
namespace {

namespace fs = std::filesystem;
using platform::testing::Succeeded;

std::string text_of(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

class FileSnapshot : public ::testing::Test {
protected:
    void write(const std::string& text, std::ios::openmode mode = std::ios::trunc) {
        std::ofstream(path_, std::ios::binary | mode) << text;
    }

    platform::PrivateFolder folder_ = platform::PrivateFolder::create("file-snapshot").value();
    fs::path path_ = folder_ / "picture.psd";
};

// The copy is the program's own: cutting or rewriting the file afterwards changes nothing
// in it (a mapping of the file itself would fault on the lost pages). Copied within one
// file system and, into memory's file system where there is one, across two.
TEST_F(FileSnapshot, KeepsTheBytesTheFileHadWhenOpened) {
    std::vector<platform::PrivateFolder> folders;
    folders.push_back(platform::PrivateFolder::create("file-snapshot-copies").value());
    if (fs::is_directory("/dev/shm")) {
        folders.push_back(platform::PrivateFolder::create("file-snapshot-copies", "/dev/shm").value());
    }
    std::string text(3 << 20, '\0');  // several steps of a copy through memory
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = char(i * 131 >> 5);
    for (const platform::PrivateFolder& folder : folders) {
        SCOPED_TRACE(folder.path().string());
        write(text);
        const auto file = platform::open_regular_file(path_, 4 << 20);
        ASSERT_THAT(file, Succeeded());
        const auto copy = snapshot_file(*file, folder.path());
        ASSERT_THAT(copy, Succeeded());
        fs::resize_file(path_, 0);
        write("b");
        EXPECT_TRUE(text_of(copy->bytes()) == text);
        // Unnamed: nothing is left in the folder.
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
}

TEST_F(FileSnapshot, RefusesAFileThatChangedSinceItWasOpened) {
    const struct {
        const char* name;
        std::string more;  // appended after opening
        std::uintmax_t cut_to;  // the size then, when below the first
    } cases[] = {
        {"grown", "more", 0},
        {"shrunk", "", 3},
        {"emptied", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("eight by");
        const auto file = platform::open_regular_file(path_, 100);
        ASSERT_THAT(file, Succeeded());
        if (c.more.empty()) fs::resize_file(path_, c.cut_to);
        write(c.more, std::ios::app);
        const auto copy = snapshot_file(*file, folder_.path());
        ASSERT_FALSE(copy);
        EXPECT_EQ(copy.error(), "the file changed while it was read");
    }
    write("");
    const auto empty = platform::open_regular_file(path_, 100);
    ASSERT_THAT(empty, Succeeded());
    const auto nothing = snapshot_file(*empty, folder_.path());
    ASSERT_THAT(nothing, Succeeded());
    EXPECT_TRUE(nothing->bytes().empty());
    const auto nowhere = snapshot_file(*empty, folder_ / "missing");
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error().rfind("No such file or directory", 0), 0u) << nowhere.error();
}

}  // namespace
}  // namespace importing
