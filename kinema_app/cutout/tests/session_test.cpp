// Sessions over the pinned runtime: a tiny model whose answer is known runs at fixed and
// chosen sizes, and what ONNX Runtime or this layer refuses comes back as a clear error.

#include "cutout/session.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cutout/thread_count.hpp"
#include "expected_matchers.hpp"
#include "onnx_model.hpp"
#include "pinned_runtime.hpp"
#include "tiny_mask.hpp"

namespace cutout {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::Dim;
using testing::kBias;
using testing::kWeights;
using testing::mask_model;

// Each test opens its own session over one environment of the pinned library. SetUp skips or fails
// fatally without it, and then the test body is not run, so the tests can use environment_ without
// checking it.
class PinnedSession : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path pinned = KINEMA_ORT_LIBRARY;
        if (!std::filesystem::exists(pinned)) GTEST_SKIP() << pinned << " is missing: run scripts/install-deps.sh";
        const auto& environment = testing::pinned_environment(pinned);
        ASSERT_THAT(environment, Succeeded());
        // Copying the shared pointer keeps the environment alive for as long as the fixture,
        // whatever becomes of the result it came from.
        environment_ = *environment;
    }

    // The thread count follows the machine but is clamped to between 2 and 8. The expected values
    // are therefore compared with a tolerance or chosen to be exact.
    tl::expected<Session, RuntimeError> open(const std::vector<std::uint8_t>& model) const {
        return Session::open(environment_, model, {.intra_op_threads = intra_op_threads(online_processors())});
    }

    std::shared_ptr<const Environment> environment_;
};

// A [1, 3, h, w] picture of distinct values, planes of red, green and blue.
std::vector<float> picture(std::int64_t h, std::int64_t w) {
    std::vector<float> values(static_cast<std::size_t>(3 * h * w));
    // Steps of a quarter are exact in a float and run from below zero to above it: the 18 values
    // of a 2 x 3 picture go from -1.75 to 2.5. No two are equal, so a mixed-up pixel or channel
    // changes the answer.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = (static_cast<float>(i) - 7.0f) / 4.0f;
    return values;
}

// The mask the model must give: the logistic function of the weighted channels plus the bias.
std::vector<float> expected_mask(const std::vector<float>& picture) {
    // The three planes lie one after another, so a third of the values is the number of pixels,
    // and pixel p has its channels at p, plane + p and 2 * plane + p.
    const std::size_t plane = picture.size() / 3;
    std::vector<float> mask(plane);
    for (std::size_t p = 0; p < plane; ++p) {
        // The sum is worked out in double, so that its own rounding stays far below the 1e-6 the
        // test allows the model.
        const double logit = kWeights[0] * double(picture[p]) + kWeights[1] * double(picture[plane + p]) +
                             kWeights[2] * double(picture[2 * plane + p]) + kBias;
        mask[p] = static_cast<float>(1.0 / (1.0 + std::exp(-logit)));
    }
    return mask;
}

TEST_F(PinnedSession, RunsTheMaskModelAndAnswersTheMaskWorkedOutByHand) {
    struct Case {
        const char* name;
        std::vector<Dim> model_dims;
        std::int64_t h, w;
    };
    // Height and width differ in each case, so swapped axes would show in the output's shape. The
    // named sizes are left open in the model and take their value from the input of the run.
    const Case cases[] = {
        {"fixed 2 x 3", {1, 3, 2, 3}, 2, 3},
        {"named sizes at 3 x 1", {1, 3, Dim::named("height"), Dim::named("width")}, 3, 1},
        {"named sizes at 1 x 4", {1, 3, Dim::named("height"), Dim::named("width")}, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto session = open(mask_model(kWeights, kBias, c.model_dims));
        ASSERT_THAT(session, Succeeded());
        EXPECT_THAT(session->input_names(), ElementsAre("image"));
        EXPECT_THAT(session->output_names(), ElementsAre("mask"));
        std::vector<float> input = picture(c.h, c.w);
        const std::int64_t shape[] = {1, 3, c.h, c.w};
        const auto output = session->run("image", input, shape);
        ASSERT_THAT(output, Succeeded());
        // Three channels go in and one comes out, at the same height and width.
        EXPECT_THAT(output->shape(), ElementsAre(1, 1, c.h, c.w));
        std::vector<::testing::Matcher<float>> near;
        for (const float v : expected_mask(input)) near.push_back(::testing::FloatNear(v, 1e-6f));
        EXPECT_THAT(output->values(), ElementsAreArray(near));
    }
}

TEST_F(PinnedSession, RefusesModelBytesThatAreNoModel) {
    // Half of the bytes break off inside the encoded model, which the parser reports. No bytes at
    // all are refused as well, but there the reason is left open and just the prefix is checked.
    std::vector<std::uint8_t> model = mask_model(kWeights, kBias, {1, 3, 2, 3});
    model.resize(model.size() / 2);
    const auto refused = ::testing::AllOf(StartsWith("ONNX Runtime: "), HasSubstr("protobuf parsing failed"));
    EXPECT_THAT(open(model), FailsWith(refused));
    EXPECT_THAT(open({}), FailsWith(StartsWith("ONNX Runtime: ")));
}

TEST_F(PinnedSession, RefusesAThreadCountOfNoneOrBeyondInt) {
    const auto model = mask_model(kWeights, kBias, {1, 3, 2, 3});
    struct Case {
        std::uint32_t threads;
        const char* text;
    };
    // Zero has to be refused by this layer, because ONNX Runtime takes it as leave to choose a
    // count itself. 2147483648 is 2^31, one more than the largest 32-bit int, the type that ONNX
    // Runtime takes the count in.
    const Case cases[] = {
        {0, "the thread count must be at least 1"},
        {2147483648u, "the thread count 2147483648 is too large"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(Session::open(environment_, model, {.intra_op_threads = c.threads}), FailsWith(c.text))
            << c.threads;
    }
    // The lowest count allowed, which shows that the refusals above are due to the count and not
    // to the model.
    EXPECT_THAT(Session::open(environment_, model, {.intra_op_threads = 1}), Succeeded());
}

TEST_F(PinnedSession, RefusesRunsThatDoNotFitTheModel) {
    const auto session = open(mask_model(kWeights, kBias, {1, 3, 2, 3}));
    ASSERT_THAT(session, Succeeded());
    struct Case {
        const char* name;
        std::string input_name;
        std::size_t values;
        std::vector<std::int64_t> shape;
        ::testing::Matcher<const std::string&> text;
    };
    // The first three cases fail this layer's own check of the count against the shape; the last
    // three pass it and are refused by ONNX Runtime, as the prefix shows. In the third case 2^40
    // three times is 2^120, which wraps to 0 in 64 bits and would seem to match the 0 values. A
    // zero size really does give 0 values, and 1 x 3 x 2 x 2 really is 12, so those two get
    // through to the model.
    const Case cases[] = {
        {"values short of the shape", "image", 5, {1, 3, 2, 3},
         "the input holds 5 values, not the count of its shape [1, 3, 2, 3]"},
        {"a negative size", "image", 0, {1, 3, -2, 3},
         "the input holds 0 values, not the count of its shape [1, 3, -2, 3]"},
        {"a count beyond size_t", "image", 0, {1LL << 40, 1LL << 40, 1LL << 40},
         "the input holds 0 values, not the count of its shape [1099511627776, 1099511627776, 1099511627776]"},
        {"a zero size", "image", 0, {1, 3, 0, 3}, ::testing::AllOf(StartsWith("ONNX Runtime: "), HasSubstr("image"))},
        {"another input name", "picture", 18, {1, 3, 2, 3},
         ::testing::AllOf(StartsWith("ONNX Runtime: "), HasSubstr("picture"))},
        {"another size than the model's", "image", 12, {1, 3, 2, 2},
         ::testing::AllOf(StartsWith("ONNX Runtime: "), HasSubstr("image"))},
    };
    // One session serves all the cases, so a refused run must leave it fit for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> input(c.values, 0.5f);
        EXPECT_THAT(session->run(c.input_name, input, c.shape), FailsWith(c.text));
    }
}

TEST_F(PinnedSession, AnswersTheLastOfTwoOutputs) {
    // Both results are declared as outputs, and "first" is a plain copy of the input. An answer
    // taken from the wrong output would be -2, 0, 3 and not their logistic values.
    const auto model = testing::OnnxGraph()
                           .node("Identity", {"image"}, {"first"}, "identity")
                           .node("Sigmoid", {"first"}, {"mask"}, "sigmoid")
                           .input("image", {1, Dim::named("height")})
                           .output("first", {1, Dim::named("height")})
                           .output("mask", {1, Dim::named("height")})
                           .model();
    const auto session = open(model);
    ASSERT_THAT(session, Succeeded());
    EXPECT_THAT(session->output_names(), ElementsAre("first", "mask"));
    std::vector<float> input = {-2.0f, 0.0f, 3.0f};
    const std::int64_t shape[] = {1, 3};
    const auto output = session->run("image", input, shape);
    ASSERT_THAT(output, Succeeded());
    EXPECT_THAT(output->shape(), ElementsAre(1, 3));
    // 1 / (1 + e^2) is 0.1192029 and 1 / (1 + e^-3) is 0.9525741; at 0 the function gives exactly
    // one half, so that value needs no tolerance.
    EXPECT_THAT(output->values(), ElementsAre(::testing::FloatNear(0.1192029f, 1e-6f), 0.5f,
                                              ::testing::FloatNear(0.9525741f, 1e-6f)));

    // With the size left open in the model, zero is a size like another: 1 x 0 values match the
    // empty input, and the run gives an empty output instead of an error. The model of fixed sizes
    // above refuses a zero.
    const std::int64_t empty_shape[] = {1, 0};
    const auto empty = session->run("image", {}, empty_shape);
    ASSERT_THAT(empty, Succeeded());
    EXPECT_THAT(empty->shape(), ElementsAre(1, 0));
    EXPECT_TRUE(empty->values().empty());
}

TEST_F(PinnedSession, RefusesALastOutputThatIsNotFloats) {
    // The Shape operator answers with 64-bit integers, here the four sizes of the input. Such a
    // model opens without complaint; its output is refused when a run would have to hand it out as
    // floats.
    const auto model = testing::OnnxGraph()
                           .node("Shape", {"image"}, {"size"}, "shape")
                           .input("image", {1, 3, 2, 3})
                           .output("size", {4}, testing::ElementType::Int64)
                           .model();
    const auto session = open(model);
    ASSERT_THAT(session, Succeeded());
    std::vector<float> input = picture(2, 3);
    const std::int64_t shape[] = {1, 3, 2, 3};
    EXPECT_THAT(session->run("image", input, shape), FailsWith("the last output is not a tensor of 32-bit floats"));
}

TEST_F(PinnedSession, OpensAModelWithoutInputs) {
    // The graph feeds itself from a stored constant, so the list of input names is empty, which
    // opening has to cope with. The test stops at the names and does not run the model.
    const auto model = testing::OnnxGraph()
                           .initializer("constant", {2}, {1.0f, 2.0f})
                           .node("Identity", {"constant"}, {"same"}, "identity")
                           .output("same", {2})
                           .model();
    const auto session = open(model);
    ASSERT_THAT(session, Succeeded());
    EXPECT_TRUE(session->input_names().empty());
    EXPECT_THAT(session->output_names(), ElementsAre("same"));
}

}  // namespace
}  // namespace cutout
