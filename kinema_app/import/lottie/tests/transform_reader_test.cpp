/*
 * Checks how a "ks" object becomes a model transform, mostly by reading a short JSON text through
 * `read` and comparing single properties. Static values, keyframe tracks, split positions and
 * expressions are each covered, along with inputs that must leave a property at its default. The
 * tests of warnings hand in a context of their own, because warnings gather there across calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lottie/transform_reader.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using animation::Angle;
using lottie::test::js;
using model::Vec3;
using platform::json::Value;

namespace {

// Without a context the read uses a fresh one at 30 frames per second, whose warnings are lost on
// return; pass one to look at them.
model::Transform3 read(const std::string& json, bool three_d = false, LottieReadContext* context = nullptr) {
    LottieReadContext own(30);
    const Value ks = js(json);
    return read_lottie_transform(context ? *context : own, &ks, three_d);
}

}  // namespace

TEST(LottieTransform, KeepsTheDefaultsWithoutAnyTransform) {
    LottieReadContext context(30);
    const Value not_an_object = js("[1, 2]");
    // Neither a missing transform nor one of the wrong type is worth a warning.
    EXPECT_EQ(read_lottie_transform(context, nullptr, true), model::Transform3{});
    EXPECT_EQ(read_lottie_transform(context, &not_an_object, true), model::Transform3{});
    EXPECT_TRUE(context.warnings.empty());
}

TEST(LottieTransform, ConvertsPercentagesAndPicksTheRotation) {
    // Both "r" and "rz" are given, to show which of them wins.
    const model::Transform3 t = read(R"({"a": {"k": [10, 20]}, "p": {"k": [1, 2, 3]}, "s": {"k": [50, 200]},
        "r": {"k": 30}, "rz": {"k": 45}, "o": {"k": 50}})");
    // A missing third component is 0 for the anchor.
    EXPECT_EQ(t.anchor.value, model::AnimVec3(Vec3{10, 20, 0}));
    EXPECT_EQ(t.position.value, model::AnimVec3(Vec3{1, 2, 3}));
    // Scale is divided by 100, so 50 and 200 become 0.5 and 2. The missing third component is 1
    // here, not 0, so that depth is left unscaled.
    EXPECT_EQ(t.scale.value, model::AnimVec3(Vec3{0.5, 2, 1}));
    EXPECT_EQ(t.rotation.value, model::AnimAngle(Angle{45}));
    EXPECT_EQ(t.opacity.value, model::AnimNumber(0.5));
    // "rz" counts whatever it holds.
    EXPECT_EQ(read(R"({"r": {"k": 30}, "rz": null})").rotation.value, model::AnimAngle(Angle{0}));
    // "r" is used only when there is no "rz" at all.
    EXPECT_EQ(read(R"({"r": {"k": 30}})").rotation.value, model::AnimAngle(Angle{30}));
    EXPECT_EQ(read(R"({"s": {"k": [100, 100, 100]}})").scale.value, model::AnimVec3(Vec3{1, 1, 1}));
}

TEST(LottieTransform, ReadsThreeDimensionalRotationsOnThreeDimensionalLayersOnly) {
    // The expression on "rx" shows that a flat layer drops the whole property, not just its value.
    const std::string ks = R"({"rx": {"k": 10, "x": "time"}, "ry": {"k": 20}, "or": {"k": [1, 2, 3]}})";
    const model::Transform3 flat = read(ks, false);
    // The full comparison also proves that no expression was kept.
    EXPECT_EQ(flat, model::Transform3{});
    const model::Transform3 deep = read(ks, true);
    EXPECT_EQ(deep.rotation_x.value, model::AnimAngle(Angle{10}));
    EXPECT_EQ(deep.rotation_x.expr, (animation::Expression{"time", true}));
    EXPECT_EQ(deep.rotation_y.value, model::AnimAngle(Angle{20}));
    EXPECT_EQ(deep.orientation.value, model::AnimVec3(Vec3{1, 2, 3}));
}

TEST(LottieTransform, SplitsThePositionIntoSeparateNumbers) {
    const model::Transform3 split =
        read(R"({"p": {"s": true, "x": {"k": 5}, "y": {"a": 1, "k": [{"t": 0, "s": [1]}, {"t": 30, "s": [2]}]}}})");
    // A split position has no single value; separate() gives its parts in the order x, y, z.
    const animation::Parts* parts = split.position.value.separate();
    ASSERT_NE(parts, nullptr);
    ASSERT_EQ(parts->size(), 3u);
    EXPECT_EQ((*parts)[0], model::AnimNumber(5.0));
    ASSERT_NE((*parts)[1].track(), nullptr);
    // Each part is read as a property of its own, with frame 30 at 30 per second landing at 1.0.
    EXPECT_EQ((*parts)[1].track()->keys()[1].time, 1.0);
    // "z" was not given, yet its part exists and holds 0.
    EXPECT_EQ((*parts)[2], model::AnimNumber(0.0));
    // In a split position "x" is the first coordinate, so it must not be taken for an expression.
    EXPECT_EQ(split.position.expr, std::nullopt);

    // Not split: "p" is an ordinary property and its "x" text its expression.
    const model::Transform3 whole = read(R"j({"p": {"s": false, "k": [4, 5], "x": "wiggle(1, 2)"}})j");
    EXPECT_EQ(whole.position.value, model::AnimVec3(Vec3{4, 5, 0}));
    EXPECT_EQ(whole.position.expr, (animation::Expression{"wiggle(1, 2)", true}));
}

TEST(LottieTransform, KeepsExpressionsAsWrittenAndDropsEmptyOrHugeOnes) {
    struct Case {
        std::string x;
        std::optional<std::string> expected;
    };
    // Expressions are kept with their outer white space, and one that is nothing but white space
    // is dropped. At 65536 characters the text is kept whole; one more drops it entirely instead
    // of cutting it, since a shortened script would mean something else.
    const Case cases[] = {
        {R"("  value * 2\n")", "  value * 2\n"},
        {R"(" \t\n ")", std::nullopt},
        {R"("\u3000")", std::nullopt},  // an ideographic space is white space too
        {"\"" + std::string(65536, 'a') + "\"", std::string(65536, 'a')},
        {"\"" + std::string(65537, 'a') + "\"", std::nullopt},
        {"5", std::nullopt},
    };
    for (const Case& c : cases) {
        const model::Transform3 t = read(R"({"o": {"k": 100, "x": )" + c.x + "}}");
        std::optional<std::string> source;
        if (t.opacity.expr) source = t.opacity.expr->source;
        EXPECT_EQ(source, c.expected) << c.x.substr(0, 20);
        // Whatever happens to the expression, the value beside it is still read: 100 becomes 1.0.
        EXPECT_EQ(t.opacity.value, model::AnimNumber(1.0));
    }
}

TEST(LottieTransform, WarnsOnceOfASetSkew) {
    struct Case {
        const char* sk;
        bool warns;
    };
    // Only a constant whose first number is not zero warns: 15 and [30] do, while [0, 5] and an
    // empty list do not. An animated skew, a text and a bare number in place of the property
    // object stay silent.
    const Case cases[] = {
        {R"({"a": 0, "k": 0})", false}, {R"({"a": 0, "k": 15})", true},
        {R"({"k": [30]})", true},       {R"({"k": []})", false},
        {R"({"k": [0, 5]})", false},    {R"({"a": 1, "k": [{"t": 0, "s": [10]}, {"t": 30, "s": [20]}]})", false},
        {R"({"k": "15"})", false},      {"15", false},
    };
    for (const Case& c : cases) {
        LottieReadContext context(30);
        // The skew axis is set here and left out in the second read, as it has no say in the
        // warning. Both reads share one context, so a repeated warning would show as a second
        // entry.
        read(std::string(R"({"sk": )") + c.sk + R"(, "sa": {"k": 45}})", false, &context);
        read(std::string(R"({"sk": )") + c.sk + "}", false, &context);
        EXPECT_EQ(context.warnings,
                  c.warns ? std::vector<std::string>{"skew is not imported"} : std::vector<std::string>{})
            << c.sk;
    }
}
