#include "platform/scratch_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"

namespace platform {
namespace {

using testing::Succeeded;

TEST(ScratchFile, ReadsBackAtOffsetsAndIsCut) {
    auto folder = PrivateFolder::create("scratch-test");
    ASSERT_THAT(folder, Succeeded());
    auto file = ScratchFile::create(folder->path());
    ASSERT_THAT(file, Succeeded());
    // The file has no name in its folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder->path()));

    // Three blocks of a page each, written out of order.
    constexpr std::size_t kBlock = 4096;
    for (char c : {'c', 'a', 'b'}) {
        const std::string block(kBlock, c);
        ASSERT_TRUE(file->write_at((c - 'a') * kBlock, block));
    }
    for (char c : {'a', 'b', 'c'}) {
        std::string block(kBlock, '?');
        ASSERT_TRUE(file->read_at((c - 'a') * kBlock, block)) << c;
        EXPECT_EQ(block, std::string(kBlock, c));
    }
    // Reading past the end fails, also once the file is cut.
    std::string past(1, '?');
    EXPECT_FALSE(file->read_at(3 * kBlock, past));
    file->truncate(kBlock);
    EXPECT_FALSE(file->read_at(kBlock, past));
}

}  // namespace
}  // namespace platform
