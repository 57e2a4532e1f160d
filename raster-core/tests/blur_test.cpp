/*
 * Runs small pictures through the blurs and two filters and compares the samples with values
 * worked out by hand or with a slow sum in double precision. The blurs write into the samples
 * behind the view they are given, so a test that needs its input again works on a copy, while
 * `apply_filter` returns a new picture. A Gaussian is one sampled kernel up to sigma 8 and three
 * box blurs above it, so several tests take sigmas from both sides. Pixels beyond an edge count as
 * copies of the edge pixel, and the expected values rest on that.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <tbb/task_arena.h>

#include <gtest/gtest.h>

#include "raster-core/blur.hpp"
#include "raster-core/filter.hpp"
#include "raster_builders.hpp"

namespace {

using namespace raster_core;
using raster_core::testing::solid;

// A row of `width` pixels of `channels`, zero but for an impulse of 1 at `at`.
pictures::FloatImage impulse_row(std::size_t width, std::size_t at, std::size_t channels = 1) {
    pictures::FloatImage image = pictures::new_float_image(width, 1, channels, 0.0f);
    std::fill_n(image.pixel(at, 0), channels, 1.0f);
    return image;
}

// Counts samples rather than pixels, so on a one-channel row with a single impulse it gives the
// width of the combined kernel. The threshold ignores rounding residue yet lies far below real end
// weights: radii 9, 9 and 10 leave 1 / (19 · 19 · 21), about 1.3e-4, at each end.
std::size_t spread(const pictures::FloatImage& row) {
    return static_cast<std::size_t>(
        std::count_if(row.samples.begin(), row.samples.end(), [](float v) { return v > 1e-6f; }));
}

TEST(Blur, BoxRowsRepeatTheEdges) {
    // One row: the column pass only meets copies of each pixel.
    pictures::FloatImage row{{3, 0, 0, 6}, 4, 1, 1};
    box_blur(view(row), 1);
    // Each value is the mean of three samples: x = 0 gives (3 + 3 + 0) / 3 = 2 and x = 3 gives (0
    // + 6 + 6) / 3 = 4.
    const float want[] = {2, 1, 2, 4};
    for (std::size_t x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(row.samples[x], want[x]) << x;
    pictures::FloatImage wide{{3, 0, 6}, 3, 1, 1};
    box_blur(view(wide), 5);  // a window wider than the row
    // Positions -5 to 5 around x = 0 meet the 3 six times, the 0 once and the 6 four times.
    EXPECT_FLOAT_EQ(wide.samples[0], (6 * 3 + 0 + 4 * 6) / 11.0f);
}

TEST(Blur, GaussianKernelAndBoxPasses) {
    const struct {
        float sigma;
        std::size_t spread;
    } cases[] = {
        {0.29f, 1},  // below 0.3 nothing changes
        {1.0f, 7},  // 2·ceil(3σ) + 1 weights
        {8.0f, 49},
        {8.01f, 2 * (7 + 8 + 8) + 1},  // three box blurs of radii 7, 8, 8
        {10.0f, 2 * (9 + 9 + 10) + 1},  // radii 9, 9, 10
    };
    for (const auto& c : cases) {
        // The widest case reaches 28 pixels to either side of 150, well short of both ends, so no
        // weight meets an edge and the samples must still sum to 1.
        pictures::FloatImage row = impulse_row(301, 150);
        gaussian_blur(view(row), c.sigma);
        EXPECT_EQ(spread(row), c.spread) << c.sigma;
        float sum = 0;
        for (float v : row.samples) sum += v;
        EXPECT_NEAR(sum, 1.0f, 1e-4f) << c.sigma;
    }
}

TEST(Blur, EveryChannelCountBlursEachChannelAlike) {
    pictures::FloatImage one = impulse_row(64, 20);
    gaussian_blur(view(one), 3.0f);
    for (std::size_t channels = 1; channels <= 5; ++channels) {
        // Sigma 3 takes the kernel and sigma 12 the box blurs. The comparison below is exact, so
        // the channel count must not change the order in which floats are added.
        for (const float sigma : {3.0f, 12.0f}) {
            pictures::FloatImage image = impulse_row(64, 20, channels);
            pictures::FloatImage single = impulse_row(64, 20);
            gaussian_blur(view(image), sigma);
            gaussian_blur(view(single), sigma);
            for (std::size_t x = 0; x < 64; ++x) {
                for (std::size_t k = 0; k < channels; ++k)
                    ASSERT_EQ(image.pixel(x, 0)[k], single.samples[x]) << channels;
            }
        }
    }
}

TEST(Blur, TheResultDoesNotDependOnTheNumberOfThreads) {
    pictures::FloatImage noise = pictures::new_float_image(97, 61, 5, 0.0f);
    // A fixed scramble instead of a random generator keeps every run alike: the samples are
    // multiples of 0.001 from 0 to 0.999, with sample 1 at 0.761.
    for (std::size_t i = 0; i < noise.samples.size(); ++i) noise.samples[i] = float((i * 2654435761u) % 1000) / 1000;
    // The two blurs take their picture by value because they overwrite it; `noise` has to stay
    // intact for the second run and for the later entries.
    const std::function<pictures::FloatImage(const pictures::FloatImage&)> runs[] = {
        [](pictures::FloatImage image) {
            gaussian_blur(view(image), 4.0f);
            return image;
        },
        [](pictures::FloatImage image) {
            box_blur(view(image), 40);
            return image;
        },
        [](const pictures::FloatImage& image) {
            return apply_filter(DirectionalBlur{30, 7}, image);
        },
        [](const pictures::FloatImage& image) {
            return apply_filter(UnsharpMask{200, 12, 3}, image);
        },
    };
    // An arena with a single slot keeps the work on one thread, while the second call of each run
    // uses the default arena. Equality is exact, so splitting the work must not regroup any float
    // sums.
    tbb::task_arena one(1);
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        pictures::FloatImage serial;
        one.execute([&] { serial = runs[i](noise); });
        EXPECT_EQ(runs[i](noise), serial) << i;
    }
}

// Each sample the weighted sum of its neighbours along x or y, in double, edges repeated.
void direct_pass(std::vector<double>& s, std::size_t w, std::size_t h, std::size_t c,
                 const std::vector<double>& weights, bool along_x) {
    // Sums read this copy because `s` is overwritten as the loops go; without it, later pixels
    // would add up neighbours that are already blurred.
    const std::vector<double> from = s;
    // The number of weights must be odd. With an even number, j + half would reach the size of
    // `weights` and read one past its end.
    const auto half = std::int64_t(weights.size() / 2);
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            for (std::size_t k = 0; k < c; ++k) {
                double sum = 0;
                for (std::int64_t j = -half; j <= half; ++j) {
                    const auto at = [&](std::size_t i, std::size_t n) {
                        // The index turns signed before j is added, since a negative position
                        // would wrap around as std::size_t. Clamping to 0..n - 1 is what repeats
                        // the edges, and it needs n to be at least 1.
                        return std::size_t(std::clamp<std::int64_t>(std::int64_t(i) + j, 0, std::int64_t(n) - 1));
                    };
                    const std::size_t xj = along_x ? at(x, w) : x, yj = along_x ? y : at(y, h);
                    sum += weights[std::size_t(j + half)] * from[(yj * w + xj) * c + k];
                }
                s[(y * w + x) * c + k] = sum;
            }
        }
    }
}

// Radius 3 gives seven weights of 1/7; radius 0 gives a single weight of 1, which changes nothing.
std::vector<double> box_weights(std::uint32_t r) { return std::vector<double>(2 * r + 1, 1.0 / (2 * r + 1)); }

TEST(Blur, BlursAgreeWithADirectSeparableSum) {
    // Rows that do not split into whole column strips, pictures narrower or shorter
    // than the window, and views whose rows are further apart than their pixels.
    const struct {
        std::size_t width, height, channels, pad;
        bool box;
        float size;  // radius or sigma
    } cases[] = {
        {37, 23, 4, 0, true, 3},  {9, 5, 4, 3, true, 9},    {13, 40, 1, 0, false, 12}, {11, 30, 3, 5, false, 10},
        {11, 7, 5, 0, false, 20}, {3, 50, 7, 2, false, 9},  {70, 33, 4, 0, false, 4},  {19, 17, 3, 1, false, 2.5f},
        {1, 25, 2, 0, false, 9},  {41, 1, 4, 0, false, 16},
    };
    for (const auto& t : cases) {
        // Both are counted in floats, not pixels or bytes: 9 pixels of 4 channels with a pad of 3
        // make a row of 36 and a stride of 39.
        const std::size_t row = t.width * t.channels, stride = row + t.pad;
        // The padding is NaN: reading it would spoil the result.
        std::vector<float> samples(stride * t.height, NAN);
        std::vector<double> want(row * t.height);
        for (std::size_t y = 0; y < t.height; ++y) {
            for (std::size_t i = 0; i < row; ++i) {
                // Both buffers start from the same rounded float, so a later difference can only
                // come from the blurring. The index leaves out the padding, as `want` has none.
                const float v = float(((y * row + i) * 2654435761u) % 1000) / 1000;
                samples[y * stride + i] = v;
                want[y * row + i] = v;
            }
        }
        const ImageView image{samples.data(), t.width, t.height, t.channels, stride};
        // Blurs `want` in place, so repeated calls build on each other, as successive box blurs
        // do.
        const auto both_axes = [&](const std::vector<double>& weights) {
            direct_pass(want, t.width, t.height, t.channels, weights, true);
            direct_pass(want, t.width, t.height, t.channels, weights, false);
        };
        if (t.box) {
            box_blur(image, std::uint32_t(t.size));
            both_axes(box_weights(std::uint32_t(t.size)));
        } else if (t.size > 8) {
            gaussian_blur(image, t.size);
            // The radii come from the library, so this branch checks the arithmetic of the passes
            // and not the choice of radii. Blurring both axes once per radius matches any order of
            // row and column passes, because in exact arithmetic the two directions commute.
            for (const std::uint32_t r : gaussian_box_radii(t.size)) both_axes(box_weights(r));
        } else {
            gaussian_blur(image, t.size);
            std::vector<double> kernel;
            // The kernel is cut at three sigmas, rounded up: sigma 2.5 gives r = 8 and 17 weights.
            // Dividing by their sum afterwards makes up for the tails cut off, so flat areas keep
            // their level.
            const int r = int(std::ceil(3 * t.size));
            for (int k = -r; k <= r; ++k) kernel.push_back(std::exp(-double(k * k) / (2.0 * t.size * t.size)));
            const double sum = std::accumulate(kernel.begin(), kernel.end(), 0.0);
            for (double& weight : kernel) weight /= sum;
            both_axes(kernel);
        }
        const std::string what = std::to_string(t.width) + " x " + std::to_string(t.height) + " x " +
                                 std::to_string(t.channels) + (t.box ? " box " : " sigma ") + std::to_string(t.size);
        // The samples lie in 0..1; float sums and weights stay within 2e-5 of the exact ones.
        for (std::size_t y = 0; y < t.height; ++y) {
            for (std::size_t i = 0; i < row; ++i)
                ASSERT_NEAR(samples[y * stride + i], want[y * row + i], 2e-5) << what << " at " << y << ", " << i;
            // The padding must still be NaN, which shows that the blur did not write between the
            // rows either.
            for (std::size_t i = row; i < stride; ++i) ASSERT_TRUE(std::isnan(samples[y * stride + i])) << what;
        }
    }
}

TEST(Blur, HugeSigmasSpreadToTheRepeatedEdges) {
    // Boxes far wider than the row weigh the two repeated edge pixels alike.
    for (const float sigma : {1e12f, 1e30f, INFINITY}) {
        pictures::FloatImage row = impulse_row(31, 15, 2);
        // The ends of channel 0 are now 0.5 and 0, hence the expected 0.25, while both ends of
        // channel 1 stay 0. The impulse in the middle gets a share of about one over the window
        // width, which vanishes here.
        row.pixel(0, 0)[0] = 0.5f;
        gaussian_blur(view(row), sigma);
        for (std::size_t x = 0; x < 31; ++x) {
            ASSERT_NEAR(row.pixel(x, 0)[0], 0.25f, 1e-3f) << sigma << " at " << x;
            ASSERT_NEAR(row.pixel(x, 0)[1], 0.0f, 1e-3f) << sigma << " at " << x;
        }
    }
}

TEST(Blur, BilinearSampling) {
    const pictures::FloatImage image{{1, 2, 3, 4, 5, 6}, 3, 2, 1};
    float out = 0;
    // Whole coordinates are pixel centres, so (0.5, 0.5) lies midway between 1, 2, 4 and 5, whose
    // mean is 3.
    sample_bilinear(image, 0.5f, 0.5f, {&out, 1});
    EXPECT_FLOAT_EQ(out, 3.0f);
    sample_bilinear(image, -4.0f, 9.0f, {&out, 1});  // clamped to the bottom-left pixel
    EXPECT_FLOAT_EQ(out, 4.0f);
    sample_bilinear(image, NAN, 0.0f, {&out, 1});
    EXPECT_FLOAT_EQ(out, 1.0f);
}

TEST(Blur, BilinearSamplingStaysInsideRowsWiderThanAFloatCounts) {
    // 2^24 + 4 pixels: the last column's index rounds up when held as a float.
    pictures::FloatImage row = pictures::new_float_image((1u << 24) + 4, 1, 1, 0.0f);
    // The last index, 16777219, becomes 16777220 as a float, which equals the width. A position
    // clamped in float alone would therefore read one past the row.
    row.samples.back() = 7.0f;
    float out = 0;
    sample_bilinear(row, 1e9f, 0.0f, {&out, 1});
    EXPECT_EQ(out, 7.0f);
}

TEST(Filter, DirectionalBlurFollowsItsAngle) {
    // A horizontal line: blurring along rows keeps it, blurring at 90 degrees spreads it.
    pictures::FloatImage line = pictures::new_float_image(9, 9, 2, 0.0f);
    for (std::size_t x = 0; x < 9; ++x) std::fill_n(line.pixel(x, 4), 2, 1.0f);
    const pictures::FloatImage along = apply_filter(DirectionalBlur{0, 3}, line);
    const pictures::FloatImage across = apply_filter(DirectionalBlur{90, 3}, line);
    EXPECT_FLOAT_EQ(along.pixel(4, 4)[0], 1.0f);
    EXPECT_FLOAT_EQ(across.pixel(4, 4)[0], 0.25f);  // samples at -1.5, -0.5, 0.5, 1.5
    // From row 3 the samples fall at 1.5, 2.5, 3.5 and 4.5; the last two each lie half on the
    // line, giving (0.5 + 0.5) / 4. From row 1 the furthest is 2.5, which misses it.
    EXPECT_FLOAT_EQ(across.pixel(4, 3)[1], 0.25f);
    EXPECT_FLOAT_EQ(across.pixel(4, 1)[1], 0.0f);
    // Distance 0.2: two samples a tenth of a pixel either side.
    pictures::FloatImage ramp{{0, 1, 2, 3}, 4, 1, 1};
    EXPECT_FLOAT_EQ(apply_filter(DirectionalBlur{0, 0.2f}, ramp).samples[2], 2.0f);
    // At the left end the samples are at -0.1, clamped to 0, and at 0.1, so the mean is 0.05.
    EXPECT_FLOAT_EQ(apply_filter(DirectionalBlur{0, 0.2f}, ramp).samples[0], 0.05f);
    const pictures::FloatImage column = solid(1, 3, {0.3f, 0.6f});
    // A uniform picture has to survive both a distance far beyond its size and settings that are
    // not numbers.
    for (const DirectionalBlur blur : {DirectionalBlur{0, 5000}, DirectionalBlur{NAN, NAN}}) {
        const pictures::FloatImage out = apply_filter(blur, column);
        for (std::size_t i = 0; i < out.samples.size(); ++i) EXPECT_NEAR(out.samples[i], column.samples[i], 1e-5f);
    }
}

TEST(Filter, UnsharpMask) {
    pictures::FloatImage edge = pictures::new_float_image(16, 1, 2, 1.0f);
    for (std::size_t x = 0; x < 8; ++x) edge.pixel(x, 0)[0] = 0.2f;
    EXPECT_EQ(apply_filter(UnsharpMask{100, 0.2f, 0}, edge), edge);  // too small a radius to blur
    const pictures::FloatImage sharp = apply_filter(UnsharpMask{500, 2, 0}, edge);
    // The blur pulls the bright side into pixel 7, so sharpening pushes it below 0.2, but not
    // under 0. Pixel 8 is pushed the other way and stops at its alpha of 1.
    EXPECT_LT(sharp.pixel(7, 0)[0], 0.2f);
    EXPECT_GE(sharp.pixel(7, 0)[0], 0.0f);
    EXPECT_EQ(sharp.pixel(8, 0)[0], 1.0f);  // held at alpha
    EXPECT_EQ(sharp.pixel(0, 0)[1], 1.0f);
    const pictures::FloatImage thresholded = apply_filter(UnsharpMask{500, 2, 255}, edge);
    EXPECT_EQ(thresholded, edge);
}

TEST(Filter, EmptyAndSinglePixelPictures) {
    // A single pixel only meets copies of itself (up to rounding).
    const auto expect_same = [](const pictures::FloatImage& got, const pictures::FloatImage& want) {
        // Sizes must match before the loop indexes both pictures. Empty pictures have no samples
        // to compare, so for them this is the whole check.
        ASSERT_EQ(got.samples.size(), want.samples.size());
        for (std::size_t i = 0; i < got.samples.size(); ++i) EXPECT_NEAR(got.samples[i], want.samples[i], 1e-5f);
    };
    const RasterFilter filters[] = {DirectionalBlur{45, 20}, UnsharpMask{500, 30, 0}, UnsharpMask{100, 3, 0}};
    for (const pictures::FloatImage& image :
         {pictures::FloatImage{{}, 0, 0, 4}, pictures::FloatImage{{}, 0, 3, 2}, pictures::FloatImage{{}, 3, 0, 2},
          pictures::FloatImage{{0.25f, 0.5f}, 1, 1, 2}}) {
        for (const RasterFilter& filter : filters) expect_same(apply_filter(filter, image), image);
        pictures::FloatImage blurred = image;
        gaussian_blur(view(blurred), 20);
        box_blur(view(blurred), 5);
        expect_same(blurred, image);
    }
}

}  // namespace
