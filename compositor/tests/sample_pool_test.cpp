/*
 * Checks a pool that hands the sample buffers of finished pictures to new ones. A test gives back
 * a picture filled with a known value, asks for another, and reads the first sample to tell a
 * reused buffer from a fresh one, which reads 0. The last test gives back buffers of NaN before
 * each drawing step and looks for traces in the result. Since the pool outlives a single call, the
 * order of recycle and the next request matters.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "compositor/cpu_steps.hpp"
#include "compositor/effect_op.hpp"
#include "compositor/filled_image.hpp"
#include "compositor/warp_affine.hpp"
#include "kernel_pictures.hpp"
#include "sample_pool.hpp"

namespace compositor {
namespace {

// 512 × 512 four-channel pictures are large enough for the pool to keep.
constexpr std::size_t kSide = 512;

FloatImage filled(std::size_t width, std::size_t height, float value) {
    return pictures::new_float_image(width, height, 4, value);
}

// 512 × 512 × 4 and 1024 × 256 × 4 are both 1,048,576 samples, so the buffer fits although the
// shape differs. The 7 that shows through also proves that unfilled_image does not clear what it
// reuses.
TEST(SamplePool, ABufferComesBackForAPictureOfItsSampleCount) {
    recycle(filled(kSide, kSide, 7));
    const FloatImage wide = unfilled_image(2 * kSide, kSide / 2, 4);
    EXPECT_EQ(wide.width, 2 * kSide);
    EXPECT_EQ(wide.height, kSide / 2);
    EXPECT_EQ(wide.samples.size(), kSide * kSide * 4);
    EXPECT_EQ(wide.samples.front(), 7.0f);

    // One row less means 2,048 fewer samples, and the kept buffer must not serve that request: the
    // match is on the exact count.
    recycle(filled(kSide, kSide, 7));
    EXPECT_EQ(unfilled_image(kSide, kSide - 1, 4).samples.front(), 0.0f);
    recycle(filled(16, 16, 7));
    EXPECT_EQ(unfilled_image(16, 16, 4).samples.front(), 0.0f);  // small pictures are not kept
}

TEST(SamplePool, KeepsTheNewestOfManyBuffers) {
    constexpr float kMany = 20;
    // Heights run from 512 to 531 and values from 1 to 20, so each buffer has its own sample
    // count. The newest, of height 531, must still hold 20, while the first, of height 512, must
    // have been dropped.
    for (float k = 0; k < kMany; ++k) recycle(filled(kSide, kSide + std::size_t(k), k + 1));
    EXPECT_EQ(unfilled_image(kSide, kSide + std::size_t(kMany) - 1, 4).samples.front(), kMany);
    EXPECT_EQ(unfilled_image(kSide, kSide, 4).samples.front(), 0.0f);
}

bool all_finite(const FloatImage& picture) {
    for (float v : picture.samples) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// Every step that takes a buffer from the pool writes each of its samples: a buffer left
// full of NaN never shows through.
TEST(SamplePool, StaleSamplesNeverShowThrough) {
    // With a border of 4 on each side, 504 + 8 gives 512, so the padded case also asks for the
    // sample count that is recycled before it.
    const FloatImage picture = testing::varied(kSide - 8, kSide - 8);
    const FloatImage frame = testing::varied(kSide, kSide);
    const struct {
        const char* label;
        std::function<FloatImage()> draw;
    } cases[] = {
        {"transparent", [] { return *new_filled_image(kSide, kSide, Rgba{}); }},
        {"filled",
         [] {
             return *new_filled_image(kSide, kSide, Rgba{0.5f, 0.25f, 0, 1});
         }},
        {"padded", [&] { return *pad_image(picture, 4); }},
        {"moved",
         [&] {
             return *warp_affine(picture, kSide, kSide, Affine{1, 0, 0, 1, 20, -9}, 0.5f);
         }},
        {"turned",
         [&] {
             return *warp_affine(picture, kSide, kSide, Affine{0.4, 0.3, -0.3, 0.4, 200, 10}, 1);
         }},
        {"moved away",
         [&] {
             return *warp_affine(picture, kSide, kSide, Affine{1, 0, 0, 1, 0, 1e6}, 1);
         }},
        {"composited", [&] { return *composite_layer(frame, frame, nullptr, 0.5f); }},
        {"copied", [&] { return copy_of_view(frame); }},
        {"copied on write",
         [&] {
             // Two handles share the picture, which forces pixels_mut to copy it into another
             // buffer.
             const SharedImage held(frame);
             SharedImage writer = held;
             return pixels_mut(writer);
         }},
        {"glowing",
         [&] {
             return testing::applied(ops::Glow{std::nullopt, 0.3f, 0, 1}, frame, testing::plain_context(kSide, kSide));
         }},
    };
    for (const auto& c : cases) {
        // Recycled anew for each case, because the previous draw may have taken the buffer.
        recycle(filled(kSide, kSide, NAN));
        EXPECT_TRUE(all_finite(c.draw())) << c.label;
    }
}

}  // namespace
}  // namespace compositor
