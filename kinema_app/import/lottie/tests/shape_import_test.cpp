/*
 * Runs whole Lottie files through the project reader and inspects the shape items that reach the
 * finished project. Helpers build the JSON: the items under test are wrapped in a one-layer file,
 * imported, and the layer's item list is copied out. This level shows the limits of the whole
 * import, such as group depth, items per layer and gradient stops. Each check starts from a fresh
 * import.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "expected_matchers.hpp"
#include "lottie/project_reader.hpp"
#include "model/content.hpp"

using namespace lottie;
using platform::testing::Succeeded;

namespace {

// Commas go between the items and not after the last, since JSON allows no trailing comma.
std::string repeated(const std::string& item, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += (i ? "," : "") + item;
    return out;
}

// Each pass wraps the text so far in one more group, so `levels` is the number of groups around
// `innermost`. The result has no outer brackets, which lets callers append sibling items.
std::string nested_groups(int levels, const std::string& innermost) {
    std::string json = innermost;
    for (int i = 0; i < levels; ++i) json = R"({"ty": "gr", "it": [)" + json + "]}";
    return json;
}

// A file whose only layer is a shape layer holding `shapes` (the items of its list).
std::string shape_file(const std::string& shapes) {
    return R"({"fr": 25, "w": 100, "h": 80, "ip": 0, "op": 50, "layers": [
        {"ty": 4, "ip": 0, "op": 50, "shapes": [)" +
           shapes + "]}]}";
}

// The items of the file's only shape layer; nothing when the import fails.
std::vector<model::ShapeItem> imported_items(const std::string& shapes, std::vector<std::string>* warnings = nullptr) {
    auto project = read_lottie_project(shape_file(shapes), "/anim");
    EXPECT_THAT(project, Succeeded());
    // EXPECT_THAT does not stop the function, so a failed import has to be caught here before the
    // project is read. On this path `warnings` keeps whatever it held.
    if (!project || project->project.comps.empty() || project->project.comps[0].layers.size() != 1) return {};
    if (warnings) *warnings = project->warnings;
    const auto* shape = std::get_if<model::content::Shape>(&project->project.comps[0].layers[0].content);
    return shape ? shape->items : std::vector<model::ShapeItem>{};
}

// Gives null unless the list is a single fill painted with a gradient. The pointer leads into
// `items`, so it must be fetched again once that vector is reassigned.
const model::Gradient* gradient_of(const std::vector<model::ShapeItem>& items) {
    if (items.size() != 1 || !std::holds_alternative<model::FillItem>(items[0].v)) return nullptr;
    return std::get_if<model::Gradient>(&std::get<model::FillItem>(items[0].v).paint);
}

}  // namespace

TEST(LottieShapeImport, ImportsEveryItemKindWithItsDefaults) {
    const std::vector<model::ShapeItem> items = imported_items(
        R"({"ty": "gr"}, {"ty": "rc"}, {"ty": "el"}, {"ty": "sr"}, {"ty": "sh"}, {"ty": "fl"}, {"ty": "gf"},
           {"ty": "st"}, {"ty": "gs"}, {"ty": "tm"}, {"ty": "rp"}, {"ty": "rd"}, {"ty": "op"})");
    EXPECT_EQ(items.size(), 13u);
}

TEST(LottieShapeImport, KeepsPlainNumbersTheProjectCanHold) {
    // Plain miter limits are kept as written when finite, whatever their size.
    const std::vector<model::ShapeItem> items =
        imported_items(R"({"ty": "st", "ml": 1e300}, {"ty": "op", "ml": -1e300}, {"ty": "st", "ml": "9"})");
    // The third item writes its limit as the string "9", which is not taken as a number, so the
    // default of 4 applies.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::get<model::StrokeItem>(items[0].v).miter_limit, 1e300);
    EXPECT_EQ(std::get<model::shape::Offset>(items[1].v).miter_limit, -1e300);
    EXPECT_EQ(std::get<model::StrokeItem>(items[2].v).miter_limit, 4);
}

// Of 33 nested groups only the innermost is too deep. The outer group and the ellipse beside it
// both survive, which shows that the cut stays local.
TEST(LottieShapeImport, LeavesOutGroupsDeeperThanTheProjectHolds) {
    std::vector<std::string> warnings;
    const std::vector<model::ShapeItem> items =
        imported_items(nested_groups(33, R"({"ty": "rc"})") + R"(, {"ty": "el"})", &warnings);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<model::shape::Ellipse>(items[1].v));
    EXPECT_THAT(warnings, ::testing::Contains("shape groups nested too deeply were left out"));
}

// The limit is 20000 items for the layer, nested ones included. Here the group is one and 19999
// rects fill the rest.
TEST(LottieShapeImport, KeepsAtMostTheItemsALayerHoldsCountingGroupsFirst) {
    const std::string rect = R"({"ty": "rc"})";
    const std::string hidden = R"({"ty": "el", "hd": true})";
    // The group takes the first place, so its last rect is left out.
    std::vector<model::ShapeItem> items = imported_items(R"({"ty": "gr", "it": [)" + repeated(rect, 20000) + "]}");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::get<model::Group>(items[0].v).items.size(), 19999u);

    // A group met when one place is left is kept without its items; what follows is left out.
    items = imported_items(repeated(rect, 19999) + R"(, {"ty": "gr", "it": [{"ty": "el"}]}, {"ty": "el"})");
    ASSERT_EQ(items.size(), 20000u);
    EXPECT_TRUE(std::get<model::Group>(items.back().v).items.empty());

    // Hidden and left-out items take no place.
    items = imported_items(R"({"ty": "mm"}, {"ty": "zz"}, )" + hidden + R"(, {"ty": "gr", "it": [)" +
                           repeated(rect, 19998) + "]}, " + rect);
    // The group, its 19998 rects and the last rect make exactly 20000. If the merge item, the
    // unknown item or the hidden ellipse took a place, something here would be missing.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<model::Group>(items[0].v).items.size(), 19998u);
}

// Each stop takes four numbers, so the pairs begin at index 300 * 4 = 1200. Starting at 256 * 4 =
// 1024 would read the unread stops as opacity pairs and change the alpha expected below.
TEST(LottieShapeImport, FindsOpacityPairsAfterEveryStopWritten) {
    // 300 stops written, 256 read: the numbers after the 300th are the pairs, here none.
    std::string numbers;
    // Only the first stop sits at position 0 and the others at 1, so the pair added later at
    // position 0 changes the first stop's alpha alone.
    for (int i = 0; i < 300; ++i) numbers += std::string(i ? "," : "") + (i ? "1, 0, 0, 0" : "0, 0, 0, 0");
    const std::string fill = R"({"ty": "gf", "g": {"p": 300, "k": {"a": 0, "k": [)";
    std::vector<model::ShapeItem> items = imported_items(fill + numbers + "]}}}");
    const model::Gradient* g = gradient_of(items);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->stops.size(), 256u);
    EXPECT_EQ(g->stops[0].color, model::AnimColor(animation::Color{0, 0, 0, 1}));

    items = imported_items(fill + numbers + ", 0, 0.25]}}}");
    g = gradient_of(items);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->stops[0].color, model::AnimColor(animation::Color{0, 0, 0, 0.25}));
    EXPECT_EQ(g->stops[1].color, model::AnimColor(animation::Color{0, 0, 0, 1}));
}
