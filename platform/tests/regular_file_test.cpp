/*
 * Checks opening and reading of regular files under a size limit, against real files in a private
 * folder. One table covers kinds of file and limits for a read by path; another changes a file
 * between opening and reading, to pin what each policy for size changes gives. Files are filled
 * with one letter, so the expected bytes follow from a size alone.
 */
#include "platform/regular_file.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"

namespace platform {
namespace {

using testing::Succeeded;
using Kind = RegularFileError::Kind;
using Bytes = std::vector<std::uint8_t>;

// By default replaces the file; with `std::ios::app` adds `size` bytes at its end. The temporary
// stream is closed when the statement ends, so the bytes are in the file before the caller goes
// on.
void write_file(const std::filesystem::path& path, std::size_t size, std::ios::openmode mode = std::ios::trunc) {
    std::ofstream(path, std::ios::binary | mode) << std::string(size, 'k');
}

TEST(RegularFile, ReadsWholeFilesWithinTheBoundAndRefusesTheRest) {
    auto folder = PrivateFolder::create("regular-file-test");
    ASSERT_THAT(folder, Succeeded());
    write_file(*folder / "five", 5);
    write_file(*folder / "empty", 0);
    std::filesystem::create_directory(*folder / "folder");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo((*folder / "fifo").c_str(), 0600), 0);
    {
        std::ofstream{*folder / "sparse"};
        // Sets a length of 1 TiB without writing data. The limit one byte below has to be refused
        // by the size, not after reading that much.
        std::filesystem::resize_file(*folder / "sparse", std::uint64_t{1} << 40);
    }
    // `kind` and `size` count only where `read` is empty. The size is reported for a file that is
    // too large, 5 against a limit of 4, and is 0 for the other failures.
    const struct {
        const char* name;
        std::uint64_t limit;
        std::optional<std::size_t> read;  // the bytes read, or the failure below
        Kind kind;
        std::uint64_t size;
    } cases[] = {
        {"five", 5, 5, {}, 0},
        {"empty", 0, 0, {}, 0},
        {"five", 4, std::nullopt, Kind::TooLarge, 5},
        {"sparse", (std::uint64_t{1} << 40) - 1, std::nullopt, Kind::TooLarge, std::uint64_t{1} << 40},
        {"folder", 100, std::nullopt, Kind::IsDirectory, 0},
        {"fifo", 100, std::nullopt, Kind::NotRegular, 0},  // and is not waited on
        {"missing", 100, std::nullopt, Kind::System, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = read_regular_file(*folder / c.name, c.limit);
        if (c.read) {
            ASSERT_THAT(got, Succeeded());
            EXPECT_EQ(*got, Bytes(*c.read, 'k'));
            continue;
        }
        ASSERT_FALSE(got);
        EXPECT_EQ(got.error().kind, c.kind);
        EXPECT_EQ(got.error().size, c.size);
        EXPECT_FALSE(got.error().grew);
    }
    // The table checks only the kind of this failure; here its system code and text are checked
    // too.
    const auto missing = read_regular_file(*folder / "missing", 100);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().system, std::errc::no_such_file_or_directory);
    EXPECT_EQ(missing.error().message, "No such file or directory");
}

TEST(RegularFile, OpensWithItsSizeAndClosedOnExec) {
    auto folder = PrivateFolder::create("regular-file-test");
    ASSERT_THAT(folder, Succeeded());
    write_file(*folder / "f", 7);
    const auto file = open_regular_file(*folder / "f", 7);
    ASSERT_THAT(file, Succeeded());
    EXPECT_EQ(file->size(), 7u);
    // With this flag a program started by exec does not inherit the descriptor.
    EXPECT_NE(::fcntl(file->fd(), F_GETFD) & FD_CLOEXEC, 0);
    // The limit is inclusive: 7 bytes open with a limit of 7 and not with 6.
    EXPECT_EQ(open_regular_file(*folder / "f", 6).error().kind, Kind::TooLarge);
}

// A file that changes between opening and reading. Followed: grown, it is read on up to
// the bound into a buffer of exactly its size, shrunk, it gives what it holds. Refused:
// any change fails, and an unchanged file reads whole.
TEST(RegularFile, FollowsOrRefusesAFileThatChangesAfterItWasOpened) {
    auto folder = PrivateFolder::create("regular-file-test");
    ASSERT_THAT(folder, Succeeded());
    const std::filesystem::path path = *folder / "f";
    constexpr std::size_t kGrown = 200000;  // several chunks past the first size
    const struct {
        const char* label;
        std::size_t opened, now;  // bytes when opened, when read
        std::uint64_t limit;
        SizeChange change;
        std::optional<Kind> failure;
    } cases[] = {
        {"grown to the bound", 4, kGrown, kGrown, SizeChange::Follow, std::nullopt},
        {"grown within the bound", 4, kGrown, 2 * kGrown, SizeChange::Follow, std::nullopt},
        {"grown past the bound", 4, kGrown, kGrown - 1, SizeChange::Follow, Kind::TooLarge},
        {"shrunk", 10, 3, 10, SizeChange::Follow, std::nullopt},
        {"grown, refused", 4, 5, kGrown, SizeChange::Refuse, Kind::Changed},
        {"shrunk, refused", 10, 3, 10, SizeChange::Refuse, Kind::Changed},
        {"unchanged, refusing", 10, 10, 10, SizeChange::Refuse, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        write_file(path, c.opened);
        // The size at opening is within the limit in each row, so a later failure comes from the
        // change.
        auto file = open_regular_file(path, c.limit);
        ASSERT_THAT(file, Succeeded());
        // Both ways of changing the size keep the same file behind the path, so the open
        // descriptor sees the new size.
        if (c.now > c.opened) write_file(path, c.now - c.opened, std::ios::app);
        if (c.now < c.opened) std::filesystem::resize_file(path, c.now);
        const auto got = read_regular_file(*file, c.limit, c.change);
        if (!c.failure) {
            ASSERT_THAT(got, Succeeded());
            EXPECT_EQ(*got, Bytes(c.now, 'k'));
            // No spare room may be left from growing the buffer.
            EXPECT_EQ(got->capacity(), c.now);
            continue;
        }
        ASSERT_FALSE(got);
        EXPECT_EQ(got.error().kind, *c.failure);
        // Opened with 4 bytes under a limit of 199999 and then grown to 200000, the file fails as
        // too large with `grew` set, and the size reported is still the 4 it had when opened.
        EXPECT_EQ(got.error().grew, *c.failure == Kind::TooLarge);
        EXPECT_EQ(got.error().size, c.opened);
    }
}

}  // namespace
}  // namespace platform
