/*
 * Exercises the shape layer reader directly on JSON item lists, without a surrounding file. Most
 * tests read one item through a typed helper and compare it with a complete expected value, which
 * checks defaults and unit conversion together. Tests about warnings or timing pass in their own
 * read context, because the reader collects warnings there and takes the frame rate and stretch
 * from it. The later tests cover what is skipped, what is reported, and the limits on depth and
 * list length.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "lottie/shape_reader.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using animation::Angle;
using animation::Color;
using lottie::test::js;
using model::ShapeItem;
using model::Vec2;
using platform::json::Value;

namespace {

// A caller that needs the warnings or a different timing passes a context. Otherwise a local one
// is used, and its warnings vanish with it.
std::vector<ShapeItem> read(const std::string& json, LottieReadContext* context = nullptr) {
    LottieReadContext own(30);
    return read_lottie_shape_layer(context ? *context : own, js(json));
}

// The only item read from a one-item list.
template <class T>
T only(const std::string& item) {
    // The item is read as the sole element of a list, so `item` must be a single JSON object
    // without brackets.
    const std::vector<ShapeItem> items = read("[" + item + "]");
    EXPECT_EQ(items.size(), 1u) << item;
    // The expectation above lets execution go on, so this check guards the access to the first
    // element. It also records a failure for an item of the wrong type, and the default value
    // returned keeps the calling test running.
    if (items.size() != 1 || !std::holds_alternative<T>(items[0].v)) {
        ADD_FAILURE() << item;
        return T{};
    }
    return std::get<T>(items[0].v);
}

std::vector<std::string> warnings_of(const std::string& json) {
    LottieReadContext context(30);
    read(json, &context);
    return context.warnings;
}

// Unlike the bare item text in `only`, the result is a complete list with its outer brackets,
// ready for `read` or `warnings_of`.
std::string nested_groups(int levels, const std::string& innermost) {
    std::string json = innermost;
    for (int i = 0; i < levels; ++i) json = R"({"ty": "gr", "it": [)" + json + "]}";
    return "[" + json + "]";
}

}  // namespace

// An absent field takes its default, and a given one is converted where needed. For the polygon,
// the roundness values "os" 50 and "is" 20 become 0.5 and 0.2, while the radii 80 and 40 and the
// angle 15 stay as written.
TEST(LottieShapes, GivesGeometryItsDefaults) {
    EXPECT_EQ(only<model::shape::Rect>(R"({"ty": "rc"})"), (model::shape::Rect{Vec2{0, 0}, Vec2{100, 100}, 0.0}));
    EXPECT_EQ(only<model::shape::Ellipse>(R"({"ty": "el", "s": {"k": [10, 20]}, "p": {"k": [1, 2]}})"),
              (model::shape::Ellipse{Vec2{1, 2}, Vec2{10, 20}}));
    EXPECT_EQ(only<model::shape::Star>(R"({"ty": "sr"})"),
              (model::shape::Star{false, Vec2{0, 0}, 5.0, 50.0, 25.0, 0.0, 0.0, Angle{0}}));
    EXPECT_EQ(only<model::shape::Star>(R"({"ty": "sr", "sy": 2, "pt": {"k": 6}, "os": {"k": 50}, "is": {"k": 20},
                                           "r": {"k": 15}, "or": {"k": 80}, "ir": {"k": 40}})"),
              (model::shape::Star{true, Vec2{0, 0}, 6.0, 80.0, 40.0, 0.5, 0.2, Angle{15}}));
    // Only the integer 2 selects a polygon. The number 2.0 has the same value but is still read as
    // a star.
    for (const char* sy : {"1", "3", "2.0"})
        EXPECT_FALSE(only<model::shape::Star>(std::string(R"({"ty": "sr", "sy": )") + sy + "}").polygon) << sy;
    EXPECT_EQ(only<model::shape::Path>(R"({"ty": "sh"})").path.constant()->vertices.size(), 0u);
    EXPECT_EQ(only<model::shape::Path>(R"({"ty": "sh", "ks": {"k": {"c": true, "v": [[1, 2]], "i": [[0, 0]],
                                           "o": [[0, 0]]}}})")
                  .path.constant()
                  ->vertices.size(),
              1u);
}

// Trim ends are percentages in the JSON and fractions in the model, so 10 and 90 become 0.1 and
// 0.9. The offset is an angle and keeps its 45. As with star types, the mode must be the integer
// 2.
TEST(LottieShapes, ReadsModifiers) {
    EXPECT_EQ(only<model::shape::Trim>(R"({"ty": "tm"})"), (model::shape::Trim{0.0, 1.0, Angle{0}, false}));
    EXPECT_EQ(only<model::shape::Trim>(R"({"ty": "tm", "s": {"k": 10}, "e": {"k": 90}, "o": {"k": 45}, "m": 2})"),
              (model::shape::Trim{0.1, 0.9, Angle{45}, true}));
    EXPECT_FALSE(only<model::shape::Trim>(R"({"ty": "tm", "m": 2.0})").together);

    // A "tr" that is not an object is ignored, leaving the repeater with its default transform.
    EXPECT_EQ(only<model::Repeater>(R"({"ty": "rp", "tr": 5})"), (model::Repeater{1.0, 0.0}));
    const model::Repeater r = only<model::Repeater>(R"({"ty": "rp", "c": {"k": 3}, "o": {"k": 1}, "m": 2,
        "tr": {"a": {"k": [1, 2]}, "p": {"k": [3, 4]}, "s": {"k": [50, 200]}, "r": {"k": 30},
               "so": {"k": 100}, "eo": {"k": 25}}})");
    // Scale and both opacities are divided by 100: [50, 200] becomes 0.5 and 2, and the end
    // opacity 25 becomes 0.25. Copies, offset, position and rotation are taken unchanged.
    EXPECT_EQ(r, (model::Repeater{3.0, 1.0, Vec2{1, 2}, Vec2{3, 4}, Vec2{0.5, 2}, Angle{30}, 1.0, 0.25, true}));

    EXPECT_EQ(only<model::shape::RoundCorners>(R"({"ty": "rd", "r": {"k": 8}})").radius, model::AnimNumber(8.0));
    EXPECT_EQ(only<model::shape::Offset>(R"({"ty": "op"})"), (model::shape::Offset{0.0, model::LineJoin::Miter, 4}));
    EXPECT_EQ(only<model::shape::Offset>(R"({"ty": "op", "a": {"k": 5}, "lj": 2, "ml": 7})"),
              (model::shape::Offset{5.0, model::LineJoin::Round, 7}));
}

// A colour with three components gets an alpha of 1, and opacity stays a separate value, so 40
// becomes 0.4 beside the paint. A fill without a colour is opaque white.
TEST(LottieShapes, BuildsFillsFromTheirPaint) {
    const model::FillItem plain = only<model::FillItem>(R"({"ty": "fl"})");
    EXPECT_EQ(plain, (model::FillItem{model::SolidPaint{Color{1, 1, 1, 1}}, 1.0, model::FillRule::NonZero}));
    const model::FillItem odd = only<model::FillItem>(R"({"ty": "fl", "c": {"k": [1, 0, 0]}, "o": {"k": 40}, "r": 2})");
    EXPECT_EQ(odd, (model::FillItem{model::SolidPaint{Color{1, 0, 0, 1}}, 0.4, model::FillRule::EvenOdd}));
    for (const char* r : {"1", "2.0"})
        EXPECT_EQ(only<model::FillItem>(std::string(R"({"ty": "fl", "r": )") + r + "}").rule, model::FillRule::NonZero);
    const model::FillItem gf = only<model::FillItem>(R"({"ty": "gf", "g": {"p": 1, "k": {"k": [0, 0, 0, 1]}}})");
    ASSERT_TRUE(std::holds_alternative<model::Gradient>(gf.paint));
    EXPECT_EQ(std::get<model::Gradient>(gf.paint).stops.size(), 1u);
    EXPECT_EQ(only<model::StrokeItem>(R"({"ty": "st", "w": {"k": 2}})").width, model::AnimNumber(2.0));
    // A gradient stroke without any "g" still carries a gradient paint and does not fall back to a
    // solid one.
    EXPECT_TRUE(std::holds_alternative<model::Gradient>(only<model::StrokeItem>(R"({"ty": "gs"})").paint));
}

// Transform items are taken out of the list, so four elements leave two items. The first one sets
// the group's transform: its opacity of 20 gives 0.2, and the 70 in the second has no effect.
TEST(LottieShapes, ReadsGroupsWithTheirTransformItem) {
    const model::Group g = only<model::Group>(R"({"ty": "gr", "nm": "Box", "it": [
        {"ty": "rc"}, {"ty": "fl"},
        {"ty": "tr", "a": {"k": [1, 2]}, "p": {"k": [3, 4]}, "s": {"k": [50, 50]}, "r": {"k": 90}, "o": {"k": 20}},
        {"ty": "tr", "o": {"k": 70}}]})");
    EXPECT_EQ(g.name, "Box");
    EXPECT_TRUE(g.visible);
    ASSERT_EQ(g.items.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<model::shape::Rect>(g.items[0].v));
    EXPECT_TRUE(std::holds_alternative<model::FillItem>(g.items[1].v));
    EXPECT_EQ(g.transform, (model::ShapeTransform{Vec2{1, 2}, Vec2{3, 4}, Vec2{0.5, 0.5}, Angle{90}, 0.2}));

    // An "it" that is not a list and a name that is not a string both fall back to the defaults,
    // yet the group itself is kept.
    EXPECT_EQ(only<model::Group>(R"({"ty": "gr", "it": {"ty": "rc"}})"), model::Group{});
    EXPECT_EQ(only<model::Group>(R"({"ty": "gr", "nm": 5, "it": []})"), model::Group{});
}

// The limit is 1000 characters, not bytes. The 1001 characters written take 2002 bytes and the cut
// leaves 2000, so no two-byte character is split.
TEST(LottieShapes, CutsGroupNamesByCharacter) {
    std::string name;
    for (int i = 0; i < 1001; ++i) name += "\xc3\xa9";  // é, two bytes
    const model::Group g = only<model::Group>(R"({"ty": "gr", "nm": ")" + name + R"("})");
    EXPECT_EQ(g.name, name.substr(0, 2000));
}

// Hidden items are dropped before their type is looked at or their children are read, so neither
// the unknown item inside the hidden group nor the hidden merge item causes a warning. Only a true
// boolean hides: the ellipse with "hd" at 1 stays.
TEST(LottieShapes, SkipsHiddenItemsAndTransformsOutsideGroups) {
    LottieReadContext context(30);
    const std::vector<ShapeItem> items =
        read(R"([{"ty": "rc", "hd": true}, {"ty": "gr", "hd": true, "it": [{"ty": "zz"}]},
        {"ty": "tr"}, {"ty": "el", "hd": 1}, {"ty": "mm", "hd": true}])",
             &context);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<model::shape::Ellipse>(items[0].v));
    EXPECT_TRUE(context.warnings.empty());
}

// Equal messages are recorded once per context, in the order first met, and items inside groups
// report to the same context. The quoted type is cut to eight characters, which for the accented
// case means 16 bytes. A number, a non-string type and an absent type all count as the empty type,
// so those three elements share one warning.
TEST(LottieShapes, WarnsOncePerKindOfLeftOutItem) {
    struct Case {
        std::string json;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {R"([{"ty": "mm"}, {"ty": "rc"}, {"ty": "mm"}])", {"merge paths are not imported"}},
        {R"([{"ty": "zz"}, {"ty": "zz"}])", {"the shape operation \"zz\" is not imported"}},
        {R"([{"ty": "abcdefghijk"}])", {"the shape operation \"abcdefgh\" is not imported"}},
        {R"([{"ty": "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"}])",
         {"the shape operation \"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\" is not imported"}},
        {R"([7, {"ty": 3}, {"nm": "x"}])", {"the shape operation \"\" is not imported"}},
        {R"([{"ty": "gr", "it": [{"ty": "mm"}, {"ty": "x"}]}])",
         {"merge paths are not imported", "the shape operation \"x\" is not imported"}},
    };
    for (const Case& c : cases) EXPECT_EQ(warnings_of(c.json), c.warnings) << c.json;
    EXPECT_TRUE(read(R"([{"ty": "zz"}, {"ty": "mm"}])").empty());
}

// The 33rd group is left out together with its contents, so the group inside it adds no second
// warning.
TEST(LottieShapes, LeavesOutGroupsNestedTooDeeply) {
    LottieReadContext context(30);
    const std::vector<ShapeItem> items = read(nested_groups(33, R"({"ty": "rc"}, {"ty": "gr", "it": []})"), &context);
    EXPECT_EQ(context.warnings, std::vector<std::string>{"shape groups nested too deeply were left out"});
    int groups = 0;
    const std::vector<ShapeItem>* level = &items;
    // Walks down as long as a level holds exactly one group. It ends at the items of the 32nd
    // group, which are empty because the only child was too deep.
    while (level->size() == 1 && std::holds_alternative<model::Group>(level->front().v)) {
        ++groups;
        level = &std::get<model::Group>(level->front().v).items;
    }
    EXPECT_EQ(groups, 32);
    EXPECT_TRUE(level->empty());

    // One level less reads everything, the innermost group's own items included.
    EXPECT_TRUE(warnings_of(nested_groups(32, R"({"ty": "rc"})")).empty());
}

// This limit applies to one list and counts the elements written, so hidden ones use up places
// even though they yield no item. The ellipse takes the last place. The unknown item after it is
// never looked at, hence no warning.
TEST(LottieShapes, ReadsAtMostTheFirstItemsOfAList) {
    std::string hidden;
    // The loop makes one item less than the limit. Each ends in a comma because `last` always
    // follows.
    for (std::size_t i = 0; i + 1 < kMaxShapeItems; ++i) hidden += R"({"ty": "rc", "hd": true},)";
    const std::string last = R"({"ty": "el"}, {"ty": "rc"}, {"ty": "zz"})";
    LottieReadContext context(30);
    const std::vector<ShapeItem> top = read("[" + hidden + last + "]", &context);
    EXPECT_TRUE(context.warnings.empty());
    ASSERT_EQ(top.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<model::shape::Ellipse>(top[0].v));
    // In a group the count starts after the transform items are taken out.
    const model::Group g = only<model::Group>(R"({"ty": "gr", "it": [{"ty": "tr"}, )" + hidden + last + "]}");
    ASSERT_EQ(g.items.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<model::shape::Ellipse>(g.items[0].v));
    EXPECT_TRUE(read("{}").empty());
}

// Key times are frames, turned into seconds and multiplied by the stretch. At 10 frames per
// second, frame 10 gives 10 / 10 * 2 = 2 and frame 20 gives 4.
TEST(LottieShapes, ReadsKeysWithTheLayersStretch) {
    LottieReadContext context(10);
    context.stretch = 2;
    const std::vector<ShapeItem> items =
        read(R"([{"ty": "rd", "r": {"a": 1, "k": [{"t": 10, "s": [1]}, {"t": 20, "s": [5]}]}}])", &context);
    ASSERT_EQ(items.size(), 1u);
    const auto* track = std::get<model::shape::RoundCorners>(items[0].v).radius.track();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->keys().front().time, 2);
    EXPECT_EQ(track->keys().back().time, 4);
}
