// The settings a session is made with: the thread count and the library's digest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cutout/sha256.hpp"
#include "cutout/thread_count.hpp"

namespace cutout {
namespace {

TEST(ThreadCount, ClampsTheOnlineProcessorsAndGuessesFourWithoutACount) {
    struct Case {
        long online;
        std::uint32_t threads;
    };
    // -1 is what sysconf gives when it has no answer, and like 0 it becomes 4. A single processor
    // is raised to 2, 12 and 16 are lowered to 8, and the counts between stay as they are.
    const Case cases[] = {{-1, 4}, {0, 4}, {1, 2}, {2, 2}, {5, 5}, {8, 8}, {12, 8}, {16, 8}};
    for (const Case& c : cases) EXPECT_EQ(intra_op_threads(c.online), c.threads) << c.online << " processors";
}

TEST(Sha256FromHex, ReadsSixtyFourDigitsOfEitherCaseOnly) {
    const std::string digits = "08cf3bf4218f0e816c2a534e960d85221274cb319569bdf1136b29da7065b015";
    const auto digest = sha256_from_hex(digits);
    ASSERT_TRUE(digest.has_value());
    // The first two digits make the first byte and the last two byte 31, so the order of the text
    // is kept.
    EXPECT_EQ((*digest)[0], 0x08);
    EXPECT_EQ((*digest)[1], 0xcf);
    EXPECT_EQ((*digest)[31], 0x15);
    std::string upper = digits;
    // The cast matters because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(sha256_from_hex(upper), digest);
    // One digit too few, one too many, the right length with a letter that is no hex digit, and no
    // text at all.
    for (const std::string& bad : {digits.substr(1), digits + "0", "g" + digits.substr(1), std::string()}) {
        EXPECT_EQ(sha256_from_hex(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace cutout
