// The arithmetic of cutting a frame: the size it runs at, the frames refused, the sampling
// grid, the input tensor's planes and the mask made from a model's answer.

#include "cutout/frame_cut.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "expected_matchers.hpp"

namespace cutout {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(InputSize, ScalesTheLongSideAndRoundsBothUpToTheMultiple) {
    struct Case {
        std::uint32_t width, height;
        InputSize people;
    };
    const Case cases[] = {
        {1920, 1080, {512, 288}}, {640, 480, {512, 384}}, {100, 30, {512, 160}}, {1080, 1920, {288, 512}},
        {1, 1, {512, 512}},       {30000, 1, {512, 32}},  {512, 17, {512, 32}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input_size(cutout_parameters("people"), c.width, c.height), c.people) << c.width << " x " << c.height;
        EXPECT_EQ(input_size(cutout_parameters("subject"), c.width, c.height), (InputSize{1024, 1024}));
    }
}

TEST(CheckFrameSize, RefusesSidesBeyondThirtyThousandAndMoreThanFourHundredMillionPixels) {
    struct Case {
        std::uint64_t width, height;
        bool accepted;
    };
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
    resample_taps(2, 4, taps);
    EXPECT_THAT(taps, ElementsAre(Tap{0, 1, 0.0f}, Tap{0, 1, 0.25f}, Tap{0, 1, 0.75f}, Tap{1, 1, 0.0f}));
    resample_taps(4, 2, taps);
    EXPECT_THAT(taps, ElementsAre(Tap{0, 1, 0.5f}, Tap{2, 3, 0.5f}));
    resample_taps(1, 3, taps);
    EXPECT_THAT(taps, ElementsAre(Tap{0, 0, 0.0f}, Tap{0, 0, 0.0f}, Tap{0, 0, 0.0f}));
}

TEST(FillInputTensor, WritesRedGreenAndBluePlanesNormalised) {
    // Red on the left, blue on the right; alpha is not read.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 7, 0, 0, 255, 0};
    FrameScratch scratch;
    fill_input_tensor(rgba, 2, 1, cutout_parameters("people"), {4, 1}, scratch);
    EXPECT_THAT(scratch.tensor, ElementsAre(1.0f, 0.5f, -0.5f, -1.0f,  // red
                                            -1.0f, -1.0f, -1.0f, -1.0f,  // green
                                            -1.0f, -0.5f, 0.5f, 1.0f));  // blue
    fill_input_tensor(rgba, 2, 1, cutout_parameters("subject"), {1, 1}, scratch);
    const float red = (127.5f / 255.0f - 0.485f) / 0.229f;
    EXPECT_THAT(scratch.tensor, ElementsAre(red, (0.0f - 0.456f) / 0.224f, (127.5f / 255.0f - 0.406f) / 0.225f));
}

MaskResult mask_of(const std::vector<float>& values, const std::vector<std::int64_t>& shape, std::uint32_t width,
                   std::uint32_t height, bool sigmoid) {
    FrameScratch scratch;
    return mask_from_output(values, shape, width, height, sigmoid, scratch);
}

std::vector<std::uint8_t> bytes_of(const MaskResult& mask) {
    if (!mask) {
        ADD_FAILURE() << mask.error().display();
        return {};
    }
    return **mask;
}

TEST(MaskFromOutput, UsesTheFirstPlaneOfTheLastTwoDimensions) {
    // A plane of 2 × 1 sampled at 4 × 1: 0, 0.25, 0.75, 1 of the way.
    EXPECT_THAT(bytes_of(mask_of({0, 1}, {1, 2}, 4, 1, false)), ElementsAre(0, 64, 191, 255));
    EXPECT_THAT(bytes_of(mask_of({0, 1, 1, 1}, {1, 2, 1, 2}, 4, 1, false)), ElementsAre(0, 64, 191, 255));
    EXPECT_THAT(bytes_of(mask_of({1, 0}, {2, 1}, 1, 2, false)), ElementsAre(255, 0));
    // Rows alike, sampled up and down.
    EXPECT_THAT(bytes_of(mask_of({0, 1}, {2, 1}, 1, 4, false)), ElementsAre(0, 64, 191, 255));
    EXPECT_THAT(bytes_of(mask_of({0, 0.4f, 0.6f, 1}, {4, 1}, 1, 2, false)), ElementsAre(51, 204));
}

TEST(MaskFromOutput, RefusesShapesWithoutAPlaneAndAnswersTooShort) {
    const auto refused = [](const std::string& text) { return FailsWith("the model could not run: " + text); };
    const std::vector<float> many(400, 0.5f);
    EXPECT_THAT(mask_of(many, {320}, 2, 2, false), refused("unexpected output shape [320]"));
    EXPECT_THAT(mask_of(many, {}, 2, 2, false), refused("unexpected output shape []"));
    EXPECT_THAT(mask_of(many, {1, 1, 0, 4}, 2, 2, false), refused("unexpected output shape [1, 1, 0, 4]"));
    EXPECT_THAT(mask_of(many, {1, 1, 4, -1}, 2, 2, false), refused("unexpected output shape [1, 1, 4, -1]"));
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
    const Case cases[] = {
        {0, true, 128}, {inf, true, 255}, {-inf, true, 0}, {nan, true, 0},     {1.5f, false, 255},
        {-1, false, 0}, {nan, false, 0},  {inf, false, 0}, {0.5f, false, 128}, {0.2f, false, 51},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(bytes_of(mask_of({c.value}, {1, 1}, 1, 1, c.sigmoid)), ElementsAre(c.byte))
            << c.value << (c.sigmoid ? " as a logit" : "");
    }
}

}  // namespace
}  // namespace cutout
