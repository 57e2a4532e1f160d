// The arithmetic of cutting a frame: the size it runs at, the frames refused, the sampling
// grid, the input tensor's planes and the mask made from a model's answer.

#include "cutout/frame_cut.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "expected_matchers.hpp"
#include "model/scene/frame_conversion.hpp"

namespace cutout {
namespace {

// The sampling written out as the formula reads: source grid S, destination grid D.
struct Sample {
    // `weight` is the share of `far`; `near` gets the rest, 1 - weight.
    std::size_t near, far;
    float weight;
};
// Maps the centre of destination pixel x back onto the source. With s = 2, d = 4 and x = 1 the
// position is 1.5 * 2 / 4 - 0.5 = 0.25, so near is 0, far is 1 and the weight is 0.25.
Sample sample_at(std::size_t s, std::size_t d, std::size_t x) {
    float at = (static_cast<float>(x) + 0.5f) * static_cast<float>(s) / static_cast<float>(d) - 0.5f;
    // Centres near the border fall outside the source: for s = 2 and d = 4, x = 0 gives -0.25 and
    // x = 3 gives 1.25. Clamped to 0 and 1 they repeat the edge pixel; otherwise the first weight
    // would be negative.
    at = std::clamp(at, 0.0f, static_cast<float>(s - 1));
    const auto near = static_cast<std::size_t>(at);
    // On the last source pixel `far` stays equal to `near`, so nothing is read past the end, even
    // when s is 1.
    return {near, std::min(near + 1, s - 1), at - static_cast<float>(near)};
}
// Blends four neighbours, along the row first and then between the rows. `v` takes the row before
// the column. The tests below compare floats and bytes for exact equality, so grouping the terms
// differently could round differently and fail them.
template <class Value>
float sampled(const Value& v, std::size_t sw, std::size_t sh, std::size_t dw, std::size_t dh, std::size_t x,
              std::size_t y) {
    const Sample c = sample_at(sw, dw, x), r = sample_at(sh, dh, y);
    return (v(r.far, c.far) * c.weight + v(r.far, c.near) * (1 - c.weight)) * r.weight +
           (v(r.near, c.far) * c.weight + v(r.near, c.near) * (1 - c.weight)) * (1 - r.weight);
}

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(InputSize, ScalesTheLongSideAndRoundsBothUpToTheMultiple) {
    struct Case {
        std::uint32_t width, height;
        InputSize people;
    };
    // The long side becomes 512 even for smaller frames, and the other side follows before it is
    // rounded up to a multiple of 32: 100 x 30 gives 153.6, then 154, then 160. For 30000 x 1 the
    // short side rounds to 0, yet must still come out as 32.
    const Case cases[] = {
        {1920, 1080, {512, 288}}, {640, 480, {512, 384}}, {100, 30, {512, 160}}, {1080, 1920, {288, 512}},
        {1, 1, {512, 512}},       {30000, 1, {512, 32}},  {512, 17, {512, 32}},
        {1024, 65, {512, 64}},  // 32.5 rounds away from zero to 33, then up to 64
        {1000, 63, {512, 32}},  // 32.256 rounds to 32
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input_size(cutout_parameters("people"), c.width, c.height), c.people) << c.width << " x " << c.height;
        // The size for "subject" is fixed, so the frame's proportions play no part in it.
        EXPECT_EQ(input_size(cutout_parameters("subject"), c.width, c.height), (InputSize{1024, 1024}));
    }
}

TEST(CheckFrameSize, RefusesSidesBeyondThirtyThousandAndMoreThanFourHundredMillionPixels) {
    struct Case {
        std::uint64_t width, height;
        bool accepted;
    };
    // Both limits are inclusive. 20000 x 20000 is exactly 400 million pixels and passes, while
    // 20001 x 20000 fails on the product although each side is allowed. A width of 2^32 would
    // become 0 in 32 bits, so it must be checked and reported before any narrowing.
    const Case cases[] = {
        {1, 1, true},  {30000, 1, true},      {20000, 20000, true}, {30001, 1, false},
        {0, 5, false}, {20001, 20000, false}, {1, 30001, false},    {std::uint64_t{1} << 32, 1, false},
    };
    for (const Case& c : cases) {
        const auto checked = check_frame_size(c.width, c.height);
        if (c.accepted) {
            EXPECT_THAT(checked, Succeeded()) << c.width << " x " << c.height;
        } else {
            EXPECT_EQ(checked.error(),
                      shell::ml::ModelError(shell::ml::ModelError::Kind::Input,
                                            std::to_string(c.width) + " x " + std::to_string(c.height) + " pixels"));
        }
    }
}

TEST(ResampleTaps, SamplesAtPixelCentresAndClampsAtTheEdges) {
    std::vector<Tap> taps;
    // The same vector serves all three calls, so each call must replace the earlier taps:
    // ElementsAre also checks the count.
    resample_taps(2, 4, taps);
    EXPECT_THAT(taps, ElementsAre(Tap{0, 1, 0.0f}, Tap{0, 1, 0.25f}, Tap{0, 1, 0.75f}, Tap{1, 1, 0.0f}));
    // Halving puts the positions at 0.5 and 2.5, midway between two source pixels, hence the equal
    // weights.
    resample_taps(4, 2, taps);
    EXPECT_THAT(taps, ElementsAre(Tap{0, 1, 0.5f}, Tap{2, 3, 0.5f}));
    resample_taps(1, 3, taps);
    EXPECT_THAT(taps, ElementsAre(Tap{0, 0, 0.0f}, Tap{0, 0, 0.0f}, Tap{0, 0, 0.0f}));
}

TEST(FillInputTensor, WritesRedGreenAndBluePlanesNormalised) {
    // Red on the left, blue on the right; alpha is not read.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 7, 0, 0, 255, 0};
    FrameScratch scratch;
    // Four positions over two pixels lie 0, 0.25, 0.75 and 1 of the way across. Red is thus 1,
    // 0.75, 0.25 and 0 after division by 255, and (v - 0.5) / 0.5 makes that 1, 0.5, -0.5 and -1.
    fill_input_tensor(rgba, 2, 1, cutout_parameters("people"), {4, 1}, scratch);
    EXPECT_THAT(scratch.tensor, ElementsAre(1.0f, 0.5f, -0.5f, -1.0f,  // red
                                            -1.0f, -1.0f, -1.0f, -1.0f,  // green
                                            -1.0f, -0.5f, 0.5f, 1.0f));  // blue
    // One output pixel lies midway between the two, so red and blue are both 127.5. The reused
    // scratch must shrink from 12 values to 3.
    fill_input_tensor(rgba, 2, 1, cutout_parameters("subject"), {1, 1}, scratch);
    const float red = (127.5f / 255.0f - 0.485f) / 0.229f;
    EXPECT_THAT(scratch.tensor, ElementsAre(red, (0.0f - 0.456f) / 0.224f, (127.5f / 255.0f - 0.406f) / 0.225f));
}

MaskResult mask_of(const std::vector<float>& values, const std::vector<std::int64_t>& shape, std::uint32_t width,
                   std::uint32_t height, bool sigmoid) {
    // The scratch ends with this call, so the mask returned must not point into it.
    FrameScratch scratch;
    return mask_from_output(values, shape, width, height, sigmoid, scratch);
}

std::vector<std::uint8_t> bytes_of(const MaskResult& mask) {
    if (!mask) {
        ADD_FAILURE() << mask.error().display();
        return {};
    }
    // The first star opens the result, the second the pointer it holds to the bytes. The check
    // above keeps a refused mask from being dereferenced and reports its error instead.
    return **mask;
}

// A mask value m becomes the byte m * 255 + 0.5 with the fraction cut off: 0.25 gives 64.25 and so
// 64, 0.75 gives 191.75 and so 191.
TEST(MaskFromOutput, UsesTheFirstPlaneOfTheLastTwoDimensions) {
    // A plane of 2 × 1 sampled at 4 × 1: 0, 0.25, 0.75, 1 of the way.
    EXPECT_THAT(bytes_of(mask_of({0, 1}, {1, 2}, 4, 1, false)), ElementsAre(0, 64, 191, 255));
    // Shape {1, 2, 1, 2} holds two planes of one row each; the ones of the second plane must leave
    // no trace.
    EXPECT_THAT(bytes_of(mask_of({0, 1, 1, 1}, {1, 2, 1, 2}, 4, 1, false)), ElementsAre(0, 64, 191, 255));
    EXPECT_THAT(bytes_of(mask_of({1, 0}, {2, 1}, 1, 2, false)), ElementsAre(255, 0));
    // Rows alike, sampled up and down.
    EXPECT_THAT(bytes_of(mask_of({0, 1}, {2, 1}, 1, 4, false)), ElementsAre(0, 64, 191, 255));
    // Shrinking four rows to two averages the pairs: 0.2 gives 51.5 and so 51, 0.8 gives 204.5 and
    // so 204.
    EXPECT_THAT(bytes_of(mask_of({0, 0.4f, 0.6f, 1}, {4, 1}, 1, 2, false)), ElementsAre(51, 204));
}

TEST(MaskFromOutput, RefusesShapesWithoutAPlaneAndAnswersTooShort) {
    const auto refused = [](const std::string& text) { return FailsWith("the model could not run: " + text); };
    // Plenty of values, so the first four refusals can come only from the shape and not from a
    // short answer.
    const std::vector<float> many(400, 0.5f);
    EXPECT_THAT(mask_of(many, {320}, 2, 2, false), refused("unexpected output shape [320]"));
    EXPECT_THAT(mask_of(many, {}, 2, 2, false), refused("unexpected output shape []"));
    EXPECT_THAT(mask_of(many, {1, 1, 0, 4}, 2, 2, false), refused("unexpected output shape [1, 1, 0, 4]"));
    EXPECT_THAT(mask_of(many, {1, 1, 4, -1}, 2, 2, false), refused("unexpected output shape [1, 1, 4, -1]"));
    // Here the shape is fine, but a 2 x 2 plane needs four values and gets three.
    EXPECT_THAT(mask_of({1, 2, 3}, {1, 1, 2, 2}, 2, 2, false), refused("the model answered with too little"));
}

TEST(MaskFromOutput, MapsValuesThroughTheLogisticClampsThemAndCountsNonFiniteAsNothing) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        bool sigmoid;
        std::uint8_t byte;
    };
    // The logistic comes before the check for finite values: as a logit, infinity becomes 1 and so
    // 255, but taken as a plain value it counts as nothing and gives 0. NaN gives 0 either way.
    const Case cases[] = {
        {0, true, 128}, {inf, true, 255}, {-inf, true, 0}, {nan, true, 0},     {1.5f, false, 255},
        {-1, false, 0}, {nan, false, 0},  {inf, false, 0}, {0.5f, false, 128}, {0.2f, false, 51},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(bytes_of(mask_of({c.value}, {1, 1}, 1, 1, c.sigmoid)), ElementsAre(c.byte))
            << c.value << (c.sigmoid ? " as a logit" : "");
    }
}

TEST(MaskFromOutput, MatchesTheSamplingFormulaUpAndDownInBothDirections) {
    // pw and ph are the model's plane, w and h the mask. The cases enlarge both sides, shrink
    // both, and in the last one enlarge the width while shrinking the height.
    const struct {
        std::size_t pw, ph, w, h;
    } sizes[] = {{5, 3, 37, 11}, {7, 9, 3, 2}, {320, 320, 1920, 1080}, {64, 48, 17, 33}, {8, 300, 20, 45}};
    // A fixed seed gives the same values on each run. The top 24 bits divided by 2^24 lie in 0..1,
    // with 1 excluded, and fit a float exactly.
    std::uint32_t seed = 5;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (const auto& z : sizes) {
        for (const bool sigmoid : {false, true}) {
            std::vector<float> values(z.pw * z.ph);
            // Logits span -6 to 6; plain values span -0.3 to 1.3, so that clamping is needed at
            // both ends.
            for (float& v : values) v = sigmoid ? next() * 12 - 6 : next() * 1.6f - 0.3f;
            values[0] = std::numeric_limits<float>::quiet_NaN();
            values[3] = std::numeric_limits<float>::infinity();
            const std::vector<std::int64_t> shape = {1, 1, std::int64_t(z.ph), std::int64_t(z.pw)};
            FrameScratch scratch;
            const auto mask = mask_from_output(values, shape, std::uint32_t(z.w), std::uint32_t(z.h), sigmoid, scratch);
            ASSERT_THAT(mask, Succeeded());
            const auto value = [&](std::size_t y, std::size_t x) {
                float v = values[y * z.pw + x];
                if (sigmoid) v = 1.0f / (1.0f + std::exp(-v));
                // Values are made finite and clamped before they are blended. Afterwards would be
                // too late: one NaN would spread to the pixels that sample it, even at weight 0.
                return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
            };
            for (std::size_t y = 0; y < z.h; ++y) {
                for (std::size_t x = 0; x < z.w; ++x) {
                    const float m = sampled(value, z.pw, z.ph, z.w, z.h, x, y);
                    // The upper clamp matters for a full value: 1 gives 255.5, which is held at
                    // 255.
                    const auto byte = static_cast<std::uint8_t>(std::clamp(m * 255.0f + 0.5f, 0.0f, 255.0f));
                    ASSERT_EQ((**mask)[y * z.w + x], byte)
                        << z.pw << "x" << z.ph << " -> " << z.w << "x" << z.h << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(FillInputTensor, MatchesTheSamplingFormulaInBothDirections) {
    const std::uint32_t width = 7, height = 5;
    std::vector<std::uint8_t> rgba(width * height * 4);
    // The buffer has 7 * 5 * 4 = 140 bytes and the pattern repeats only after 251, so no two bytes
    // are alike and a mixed-up row, column or channel shows.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37 % 251);
    const InputSize size{11, 13};
    const CutoutParameters parameters = cutout_parameters("subject");
    FrameScratch scratch;
    fill_input_tensor(rgba, width, height, parameters, size, scratch);
    for (std::size_t c = 0; c < 3; ++c) {
        const auto value = [&](std::size_t y, std::size_t x) { return float(rgba[(y * width + x) * 4 + c]); };
        for (std::size_t y = 0; y < size.height; ++y) {
            for (std::size_t x = 0; x < size.width; ++x) {
                const float v = sampled(value, width, height, size.width, size.height, x, y);
                // The tensor is planar: a whole plane per channel, row by row within it.
                // Normalising comes after sampling, and the comparison is exact.
                ASSERT_EQ(scratch.tensor[(c * size.height + y) * size.width + x],
                          (v / 255.0f - parameters.mean[c]) / parameters.std[c])
                    << c << " at " << x << "," << y;
            }
        }
    }
}

TEST(FrameInputTensor, ConvertsOnlyTheSampledRowsToTheSameTensor) {
    // 1080 rows shrunk to 288 need at most 576 source rows, so some are skipped. 30 rows enlarged
    // to 160 make neighbouring output rows share their source rows, and 1 x 1 has a single row for
    // all of them.
    const struct {
        std::uint32_t width, height;
        const char* model;
    } cases[] = {{1920, 1080, "people"}, {100, 30, "people"}, {1, 1, "people"}, {300, 2000, "subject"}};
    for (const auto& c : cases) {
        pictures::FloatImage frame{std::vector<float>(std::size_t{c.width} * c.height * 4), c.width, c.height, 4};
        for (std::size_t i = 0; i < frame.samples.size(); ++i) frame.samples[i] = float(i * 13 % 97) / 97.0f;
        const CutoutParameters parameters = cutout_parameters(c.model);
        const InputSize size = input_size(parameters, c.width, c.height);
        FrameScratch whole, rows;
        fill_input_tensor(model::scene::frame_to_rgba8(frame), c.width, c.height, parameters, size, whole);
        frame_input_tensor(frame, parameters, size, rows);
        // Converting the whole frame first is the reference. Exact equality also covers the
        // tensor's length, and separate scratches keep one result from hiding in the other.
        EXPECT_EQ(rows.tensor, whole.tensor) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace cutout
