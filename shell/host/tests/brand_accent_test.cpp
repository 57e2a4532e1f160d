/*
 * Checks that the accent colour converts to RGB bytes 224, 54, 122 with full alpha.
 */
#include "shell/brand_accent.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace shell {
namespace {

// Rounds to nearest, as truncation could drop 223.99 to 223.
int byte(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

TEST(BrandAccentTest, IsTheBrandPinkInSrgb) {
    const gui::Rgba c = kBrandAccent.to_rgba();
    EXPECT_EQ(byte(c.r), 224);
    EXPECT_EQ(byte(c.g), 54);
    EXPECT_EQ(byte(c.b), 122);
    EXPECT_EQ(c.a, 1.0f);
}

}  // namespace
}  // namespace shell
