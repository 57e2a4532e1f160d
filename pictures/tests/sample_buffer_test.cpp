/*
 * Checks the typed sample storage and the conversions between half and single floats. Buffers are
 * allocated under a byte limit, and read_samples_f32 turns a run of any of the tested kinds into
 * floats. The half conversions are first checked on chosen edge values; half_to_float then serves
 * as the reference for the long-run read of all 65536 halves.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "pictures/sample_buffer.hpp"

using platform::testing::FailsWith;

namespace {

using namespace pictures;

TEST(SampleBuffer, AllocationLimit) {
    const std::uint64_t n = 1000;
    // The limit is in bytes and inclusive: 1000 floats need 4000, which fits, while 3999 is
    // refused.
    const auto fits = alloc_sample_buffer(SampleKind::F32, n, 4 * n);
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->kind(), SampleKind::F32);
    EXPECT_EQ(fits->size(), n);
    const auto refused = alloc_sample_buffer(SampleKind::F32, n, 4 * n - 1);
    ASSERT_THAT(refused, FailsWith("the image is too large: decoded pixels exceed the memory limit"));
    // The count is 2^63, and at two bytes each the size is 2^64, which wraps to 0 in 64 bits. A
    // plain multiplication would therefore pass the limit.
    const auto overflow = alloc_sample_buffer(SampleKind::U16, std::numeric_limits<std::uint64_t>::max() / 2 + 1,
                                              std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(overflow);
    const auto empty = alloc_sample_buffer(SampleKind::U8, 0, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 0u);
}

TEST(SampleBuffer, ReadsIntegersAsFractions) {
    std::vector<float> out(3);
    read_samples_f32(SampleBuffer{std::vector<std::uint8_t>{0, 128, 255}}, 0, out);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.5019608f, 1.0f}));
    read_samples_f32(SampleBuffer{std::vector<std::uint16_t>{65535}}, 0, std::span(out).first(1));
    EXPECT_EQ(out[0], 1.0f);
}

TEST(SampleBuffer, RunsPastTheEndAreCut) {
    // The fill of -1 lies outside the 0 to 1 range of integer samples, so it marks the places that
    // were not written. From index 95 of 100, five samples are left and the other five places keep
    // it.
    std::vector<float> out(10, -1.0f);
    read_samples_f32(SampleBuffer{std::vector<std::uint16_t>(100, 65535)}, 95, out);
    EXPECT_EQ(std::count(out.begin(), out.end(), 1.0f), 5);
    EXPECT_EQ(std::count(out.begin(), out.end(), -1.0f), 5);
    std::vector<float> floats(4, -1.0f);
    read_samples_f32(SampleBuffer{std::vector<float>{0.25f, 0.5f}}, 1, floats);
    EXPECT_EQ(floats, (std::vector<float>{0.5f, -1.0f, -1.0f, -1.0f}));
}

TEST(HalfFloat, WidensExactly) {
    const struct {
        std::uint16_t bits;
        float value;
    } cases[] = {
        {0x7C00, std::numeric_limits<float>::infinity()},
        {0xFC00, -std::numeric_limits<float>::infinity()},
        {0x0001, std::ldexp(1.0f, -24)},
        {0x03FF, std::ldexp(1023.0f, -24)},
        {0x3C00, 1.0f},
        {0xC000, -2.0f},
        {0x7BFF, 65504.0f},
        {0x8000, -0.0f},
    };
    for (const auto& c : cases) {
        const float got = half_to_float(Half{c.bits});
        // The bits are compared because -0.0f == 0.0f would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(c.value)) << std::hex << c.bits;
    }
    const float nan = half_to_float(Half{0xFD01});
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_TRUE(std::signbit(nan));
    // The half has payload 0x101 and a clear quiet bit. Widening moves the payload up by 13 bits
    // and sets the quiet bit of the float, 0x400000.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(nan) & 0x7FFFFFu, 0x400000u | (0x101u << 13));
}

// Near 1 the halves are 2^-10 apart, so 1 + 2^-11 is a tie. Near the top they are 32 apart: 65520
// lies midway between 65504 and 65536 and becomes infinity.
TEST(HalfFloat, NarrowsToNearestEven) {
    const struct {
        float value;
        std::uint16_t bits;
    } cases[] = {
        {1.0f, 0x3C00},
        {1.0f + std::ldexp(1.0f, -11), 0x3C00},  // halfway, down to even
        {1.0f + 3 * std::ldexp(1.0f, -11), 0x3C02},  // halfway, up to even
        {1.0f + std::ldexp(1.0f, -11) + std::ldexp(1.0f, -20), 0x3C01},  // above halfway
        {65520.0f, 0x7C00},  // rounds past the largest
        {65519.0f, 0x7BFF},
        {std::ldexp(1.0f, -25), 0x0000},  // halfway to the smallest subnormal
        {std::ldexp(1.5f, -25), 0x0001},
        {std::ldexp(1.0f, -14) - std::ldexp(1.0f, -26), 0x0400},  // carries into the smallest normal
        {-0.0f, 0x8000},
        {std::numeric_limits<float>::infinity(), 0x7C00},
    };
    for (const auto& c : cases) EXPECT_EQ(float_to_half(c.value).bits, c.bits) << c.value;
    // The mask covers the exponent and the quiet bit; the sign and the rest of the payload are
    // left open.
    EXPECT_EQ(float_to_half(std::numeric_limits<float>::quiet_NaN()).bits & 0x7E00u, 0x7E00u);
    // Covers zero and all positive finite halves, which must survive the round trip unchanged.
    for (std::uint32_t bits = 0; bits < 0x7C00; ++bits) {
        ASSERT_EQ(float_to_half(half_to_float(Half{std::uint16_t(bits)})).bits, bits);
    }
}

}  // namespace

namespace {

TEST(SampleBuffer, HalfRunsWidenLikeTheSoftwarePath) {
    // Every half value, read as one long run (the fast path where the processor has one).
    std::vector<pictures::Half> all(65536);
    for (std::size_t i = 0; i < all.size(); ++i) all[i].bits = static_cast<std::uint16_t>(i);
    const pictures::SampleBuffer buffer{all};
    std::vector<float> out(all.size());
    pictures::read_samples_f32(buffer, 0, out);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // NaNs are among the values and never compare equal as floats, so the bits are compared.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(out[i]), std::bit_cast<std::uint32_t>(pictures::half_to_float(all[i])))
            << "half " << i;
    }
}

}  // namespace
