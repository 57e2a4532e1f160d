/*
 * Checks that a mapping gives a file's bytes after the opened file object is gone, that a move
 * hands those bytes to the new owner, that an empty file maps to an empty span, and that a bad
 * descriptor comes back as a system error.
 */
#include "platform/mapped_file.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"

namespace platform {
namespace {

using testing::Succeeded;

TEST(MappedFile, MapsTheFileAsOpenedAndOutlivesItsDescriptor) {
    auto folder = PrivateFolder::create("mapped-file-test");
    ASSERT_THAT(folder, Succeeded());
    const std::string text = "mapped bytes";
    std::ofstream(*folder / "f", std::ios::binary) << text;
    std::ofstream{*folder / "empty"};
    // Declared outside the block so that the mapping lives on when `file` is destroyed at the
    // block's end.
    std::optional<MappedFile> kept;
    {
        const auto file = open_regular_file(*folder / "f", 100);
        ASSERT_THAT(file, Succeeded());
        auto mapped = MappedFile::map(*file, MappedFile::Access::Random);
        ASSERT_THAT(mapped, Succeeded());
        kept.emplace(std::move(*mapped));
    }
    const std::span<const std::uint8_t> bytes = kept->bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    // Moved, the mapping goes with the new owner.
    MappedFile moved = std::move(*kept);
    EXPECT_TRUE(kept->bytes().empty());
    EXPECT_EQ(moved.bytes().size(), text.size());

    const auto empty = open_regular_file(*folder / "empty", 100);
    ASSERT_THAT(empty, Succeeded());
    const auto nothing = MappedFile::map(*empty);
    ASSERT_THAT(nothing, Succeeded());
    EXPECT_TRUE(nothing->bytes().empty());

    // -1 is never an open descriptor, so the failure has to be the system's EBADF.
    const auto refused = MappedFile::map(-1, 10);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, RegularFileError::Kind::System);
    EXPECT_EQ(refused.error().system, std::errc::bad_file_descriptor);
}

}  // namespace
}  // namespace platform
