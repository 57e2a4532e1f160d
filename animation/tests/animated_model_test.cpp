/*
 * Checks the text of animation errors and the equality of animated values, within one form and
 * between forms.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "animation/animated.hpp"

using namespace animation;

TEST(AnimationError, ShowsBothTexts) {
    EXPECT_EQ(AnimationError::invalid(reason::kNoKeys).display(),
              "the animation is invalid: an animation needs at least one key");
    EXPECT_EQ(AnimationError::newer(2).display(),
              "this animation was saved by a newer version (format 2, this app reads up to 1)");
}

TEST(AnimatedEquality, ComparesConstantsAsFloats) {
    // Equality follows floating-point rules, not bits: the two zeros are equal and NaN differs
    // even from itself.
    EXPECT_EQ(Animated<double>(-0.0), Animated<double>(0.0));
    Animated<double> nan(std::nan(""));
    EXPECT_NE(nan, nan);
    // The vertices are the same, so only the closed flag can make these two differ.
    Path open{{Vertex{{1, 2}}}, false};
    Path closed{{Vertex{{1, 2}}}, true};
    EXPECT_NE(Animated<Path>(open), Animated<Path>(closed));
}

TEST(AnimatedEquality, SeparateNeverEqualsConstant) {
    Animated<Vec2> parts(Parts{Animated<double>(1.0), Animated<double>(2.0)});
    Animated<Vec2> same(Parts{Animated<double>(1.0), Animated<double>(2.0)});
    Animated<Vec2> other(Parts{Animated<double>(1.0), Animated<double>(3.0)});
    EXPECT_EQ(parts, same);
    EXPECT_NE(parts, other);
    // The numbers match, 1 and 2, but the form does not, and that is enough to be unequal.
    EXPECT_NE(parts, Animated<Vec2>(Vec2{1, 2}));
}
