#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "zip/crc32.hpp"
#include "zip_test_support.hpp"

namespace document::zip {
namespace {

// A long span is computed in pieces side by side; it must give what small steps give, from
// any CRC carried in.
TEST(Crc32, ALongSpanGivesWhatSmallStepsGive) {
    EXPECT_EQ(crc32_update(0, test_support::bytes_of("123456789")), 0xCBF43926u);
    const test_support::Bytes bytes = test_support::sample_bytes((std::size_t{5} << 20) + 3, 7);
    const std::span<const std::uint8_t> all(bytes);
    std::uint32_t stepped = crc32_update(0, all.first(10));
    for (std::size_t at = 10; at < all.size(); at += 65536) {
        stepped = crc32_update(stepped, all.subspan(at, std::min<std::size_t>(65536, all.size() - at)));
    }
    EXPECT_EQ(crc32_update(crc32_update(0, all.first(10)), all.subspan(10)), stepped);
}

}  // namespace
}  // namespace document::zip
