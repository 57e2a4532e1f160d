/*
 * Checks how the animators of a text layer are read, always by way of the complete text reader.
 * The helpers put the animator JSON into a minimal text layer and return the resulting list or its
 * single element. The expected values separate a property that is absent, which stays unset, from
 * one that is present but unusable, which is set to a default. Tests that look at warnings or
 * stretch supply their own read context.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lottie/text_reader.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using animation::Angle;
using lottie::test::js;
using model::Color;
using model::Vec2;
using platform::json::Value;

namespace {

constexpr const char* kCharacterWarning = "text selectors counted in characters instead of percent are read as percent";

// The animators of a text layer whose "t"."a" is `animators`.
std::vector<model::Animator> animators(const std::string& a, LottieReadContext* context = nullptr) {
    LottieReadContext own(30);
    // The single text document under "d" gives the reader a layer to return, so that `a` is the
    // only part that varies.
    const Value t = js(R"({"d": {"k": [{"t": 0, "s": {"t": "abc"}}]}, "a": )" + a + "}");
    std::optional<model::TextLayer> layer = read_lottie_text(context ? *context : own, &t);
    EXPECT_TRUE(layer) << a;
    return layer ? std::move(layer->animators) : std::vector<model::Animator>{};
}

// An empty result is reported by the expectation and then replaced by a default animator, because
// calling front() on an empty vector is undefined.
model::Animator animator(const std::string& element, LottieReadContext* context = nullptr) {
    std::vector<model::Animator> list = animators("[" + element + "]", context);
    EXPECT_EQ(list.size(), 1u) << element;
    return list.empty() ? model::Animator{} : std::move(list.front());
}

}  // namespace

// Percentages become fractions, and the sign is kept: an offset of -50 is read as -0.5. Position,
// rotation and tracking are not scaled. The codes 3 and 4 stand for words and triangle here.
TEST(LottieTextAnimators, ReadsTheSelectorAndThePropertiesThatArePresent) {
    const model::Animator full = animator(R"({"nm": "Wave",
        "s": {"b": 3, "s": {"k": 25}, "e": {"k": 75}, "o": {"k": -50}, "a": {"k": 40}, "sh": 4, "rn": 1},
        "a": {"p": {"k": [10, 20]}, "s": {"k": [50, 200]}, "r": {"k": 90}, "o": {"k": 30},
              "fc": {"k": [1, 0, 0, 1]}, "t": {"k": 5}}})");
    model::Animator expected;
    expected.name = "Wave";
    expected.selector.based_on = model::SelectorBasis::Words;
    expected.selector.start = 0.25;
    expected.selector.end = 0.75;
    expected.selector.offset = -0.5;
    expected.selector.amount = 0.4;
    expected.selector.shape = model::SelectorShape::Triangle;
    expected.selector.randomize = true;
    expected.position = Vec2{10, 20};
    expected.scale = Vec2{0.5, 2};
    expected.rotation = Angle{90};
    expected.opacity = 0.3;
    expected.fill = Color{1, 0, 0, 1};
    expected.tracking = 5.0;
    EXPECT_EQ(full, expected);

    model::Animator opacity_only;
    opacity_only.opacity = 0.5;
    // Comparing whole animators also proves that the properties not written stay unset and do not
    // get a default value.
    EXPECT_EQ(animator(R"({"a": {"o": {"k": 50}}})"), opacity_only);

    // A key that is present but unusable still sets its property, to the default.
    model::Animator defaults;
    // These are the values that leave text unchanged, apart from the fill, which becomes opaque
    // white because one component is too few for a colour.
    defaults.position = Vec2{0, 0};
    defaults.scale = Vec2{1, 1};
    defaults.rotation = Angle{0};
    defaults.opacity = 1.0;
    defaults.fill = Color{1, 1, 1, 1};
    defaults.tracking = 0.0;
    EXPECT_EQ(animator(R"({"a": {"p": null, "s": 3, "r": {}, "o": {"k": "x"}, "fc": {"k": [1]}, "t": []}})"), defaults);
}

// An element that is no object still yields an animator with defaults, so the list keeps its
// length. Inside a selector, a bare 10 is no property object, and neither 2.0 nor true is accepted
// where an integer code is expected.
TEST(LottieTextAnimators, TakesDefaultsForMissingOrUnusableParts) {
    for (const char* element : {"{}", "5", "null", R"({"nm": 7, "s": [1], "a": [1]})",
                                R"({"s": {"b": 2.0, "sh": 2.0, "rn": true, "s": 10}})"})
        EXPECT_EQ(animator(element), model::Animator{}) << element;
    // When "a" is an object and not a list, there are no animators at all, though the layer is
    // still read.
    EXPECT_TRUE(animators("{}").empty());
    EXPECT_TRUE(animators(R"({"nm": "x"})").empty());
}

// Codes outside the known range, such as 5 for the basis or 7 and -2 for the shape, fall back to
// the same value as code 1.
TEST(LottieTextAnimators, MapsBasisAndShapeCodes) {
    struct BasisCase {
        int code;
        model::SelectorBasis basis;
    };
    const BasisCase bases[] = {
        {1, model::SelectorBasis::Characters}, {2, model::SelectorBasis::CharactersWithoutSpaces},
        {3, model::SelectorBasis::Words},      {4, model::SelectorBasis::Lines},
        {5, model::SelectorBasis::Characters},
    };
    for (const BasisCase& c : bases)
        EXPECT_EQ(animator(R"({"s": {"b": )" + std::to_string(c.code) + "}}").selector.based_on, c.basis) << c.code;

    struct ShapeCase {
        int code;
        model::SelectorShape shape;
    };
    const ShapeCase shapes[] = {
        {1, model::SelectorShape::Square},   {2, model::SelectorShape::RampUp},  {3, model::SelectorShape::RampDown},
        {4, model::SelectorShape::Triangle}, {5, model::SelectorShape::Round},   {6, model::SelectorShape::Smooth},
        {7, model::SelectorShape::Square},   {-2, model::SelectorShape::Square},
    };
    for (const ShapeCase& c : shapes)
        EXPECT_EQ(animator(R"({"s": {"sh": )" + std::to_string(c.code) + "}}").selector.shape, c.shape) << c.code;
}

// Only the integer 2 in the selector's own "r" triggers the warning. The values are read as
// percent anyway, so 50 gives a start of 0.5. The second call uses the same context and must add
// no further message.
TEST(LottieTextAnimators, WarnsOnceOfSelectorsCountedInCharacters) {
    LottieReadContext context(30);
    const std::vector<model::Animator> list =
        animators(R"([{"s": {"r": 2, "s": {"k": 50}}}, {"s": {"r": 2}}, {"s": {"r": 1}}])", &context);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].selector.start, model::AnimNumber(0.5));
    animators(R"([{"s": {"r": 2}}])", &context);
    EXPECT_EQ(context.warnings, std::vector<std::string>{kCharacterWarning});

    for (const char* element : {R"({"s": {"r": 2.0}})", R"({"s": {"r": 1}})", R"({"s": {"r": "2"}})", R"({"r": 2})"}) {
        LottieReadContext quiet(30);
        animator(element, &quiet);
        EXPECT_TRUE(quiet.warnings.empty()) << element;
    }
}

// Both the selector and the animated properties follow the stretch. At 30 frames per second, frame
// 30 becomes 30 / 30 * 2 = 2 seconds, and frames 15 and 45 become 1 and 3. Keyed percentages are
// scaled like static ones, so 100 is stored as 1.
TEST(LottieTextAnimators, StretchesKeyedValuesWithTheLayer) {
    LottieReadContext context(30);
    context.stretch = 2;
    const model::Animator a = animator(R"({"s": {"s": {"a": 1, "k": [{"t": 0, "s": [0]}, {"t": 30, "s": [100]}]}},
        "a": {"o": {"a": 1, "k": [{"t": 15, "s": [0]}, {"t": 45, "s": [100]}]}}})",
                                       &context);
    const auto* start = a.selector.start.track();
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->keys().size(), 2u);
    EXPECT_EQ(start->keys()[1].time, 2.0);
    EXPECT_EQ(start->keys()[1].value, 1.0);
    ASSERT_TRUE(a.opacity);
    const auto* opacity = a.opacity->track();
    ASSERT_NE(opacity, nullptr);
    EXPECT_EQ(opacity->keys()[0].time, 1.0);
    EXPECT_EQ(opacity->keys()[1].time, 3.0);
}

// Names a0 to a69 are written, so a63 in the last place shows that the first 64 are kept and the
// rest dropped.
TEST(LottieTextAnimators, KeepsTheFirstSixtyFourAnimatorsAndCutsLongNames) {
    std::string list = "[";
    for (int n = 0; n < 70; ++n) list += (n ? ", " : "") + std::string(R"({"nm": "a)") + std::to_string(n) + "\"}";
    const std::vector<model::Animator> kept = animators(list + "]");
    ASSERT_EQ(kept.size(), 64u);
    EXPECT_EQ(kept.back().name, "a63");

    std::string long_name;
    // Each character takes three bytes, so the 1001 written make 3003 bytes, and a cut at 1000
    // characters leaves 3000.
    for (int n = 0; n < 1001; ++n) long_name += "\xe2\x82\xac";
    EXPECT_EQ(animator(R"({"nm": ")" + long_name + "\"}").name, long_name.substr(0, 3000));
}
