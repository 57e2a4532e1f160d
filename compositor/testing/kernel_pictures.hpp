#pragma once
// Kernel runs for the effect tests, over the shared float pictures of the tests.

#include <cstddef>

#include <tbb/task_arena.h>

#include <gtest/gtest.h>

#include "compositor/effect_op.hpp"
#include "compositor/shared_image.hpp"
#include "float_pictures.hpp"

namespace compositor::testing {

using pictures::testing::at;
using pictures::testing::expect_near_pictures;
using pictures::testing::expect_px;
using pictures::testing::painted;
using pictures::testing::Px;
using pictures::testing::same_bits;
using pictures::testing::solid;
using pictures::testing::varied;

// A scale-1 context for a picture whose corner is the layer's origin.
inline EffectContext plain_context(std::size_t width, std::size_t height, double scale = 1) {
    return {{0, 0, double(width) / scale, double(height) / scale}, {0, 0}, scale};
}

inline FloatImage applied(const EffectOp& op, FloatImage picture, const EffectContext& context) {
    effect_kernel(op).apply(picture, context);
    return picture;
}

// What the op makes of one colour: a 4 x 3 picture of it, read at an inner pixel.
inline Px apply_to(const EffectOp& op, Px p) { return at(applied(op, solid(4, 3, p), plain_context(4, 3)), 2, 1); }

// The op run on all cores and on one thread gives the same bits.
inline void expect_split_independent(const EffectOp& op, const FloatImage& picture, const EffectContext& context) {
    const FloatImage parallel = applied(op, picture, context);
    tbb::task_arena one(1);
    FloatImage serial;
    one.execute([&] { serial = applied(op, picture, context); });
    EXPECT_TRUE(same_bits(parallel, serial)) << effect_kernel(op).name();
}

}  // namespace compositor::testing
