/*
 * Compares the exact compact JSON written for shape items with expected texts, so key order,
 * number form and left-out keys all count. Each row of the case table is written as the only item
 * of a list through `items_text` and compared as a whole string. The expected texts are joined
 * from shared fragments for constants, the default transform and a white paint, so a change to one
 * stored form is made in one place. Separate tests cover empty and nested lists and the error text
 * of a refused value.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "limits_cases.hpp"
#include "model/write/shape_write.hpp"
#include "write_support.hpp"

namespace {

using namespace model;
using namespace model::test;
using namespace model::write;

// Gives either the whole `{"items":[...]}` object or "error: ..." with the refusal's text, so
// success and refusal are both checked by one string comparison.
std::string items_text(std::vector<ShapeItem> items) {
    return field_text([&](platform::json::Out& o) { return put_items_field(o, items); });
}

// The stored form of the constants the cases use.
const std::string k0 = R"({"value":0.0})";
const std::string k1 = R"({"value":1.0})";
const std::string kP00 = R"({"value":[0.0,0.0]})";
const std::string kP11 = R"({"value":[1.0,1.0]})";
// A group's transform is written in full even when nothing in it was set. The string is joined at
// start-up from the ones above and must stay below them, because objects at namespace scope are
// initialised from top to bottom within a file.
const std::string kTransform = R"({"anchor":)" + kP00 + R"(,"position":)" + kP00 + R"(,"scale":)" + kP11 +
                               R"(,"rotation":)" + k0 + R"(,"opacity":)" + k1 + "}";
const std::string kWhite = R"({"type":"solid","color":{"value":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}}})";

struct ItemCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    ShapeItem item;
    std::string expected;  // the item's object
};

class ShapeItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ShapeItems, WriteTheirKeysInOrder) {
    EXPECT_EQ(items_text({GetParam().item}), R"({"items":[)" + GetParam().expected + "]}");
}

// Sets a name and turns visibility off; beside the unnamed group's row this shows `name` directly
// after `type` and `visible` last, both absent at their defaults.
Group hidden_named() {
    Group g{.name = "g", .visible = false};
    g.items.push_back(ShapeItem{shape::RoundCorners{.radius = 1.0}});
    return g;
}

// Neighbouring rows often differ in one setting to show when its key appears: `polygon` and
// `together` are written only when true, and `dashes` only when the list is not empty. Other
// defaults are still written, such as the fill rule "non-zero" and seed 0. Fields like `radius`
// are wrapped in a "value" object, while `miter_limit` and `seed` are bare numbers.
const ItemCase kItemCases[] = {
    {"unnamed_group", ShapeItem{Group{}}, R"({"type":"group","items":[],"transform":)" + kTransform + "}"},
    {"named_hidden_group", ShapeItem{hidden_named()},
     R"({"type":"group","name":"g","items":[{"type":"round-corners","radius":)" + k1 + R"(}],"transform":)" +
         kTransform + R"(,"visible":false})"},
    {"rect", ShapeItem{shape::Rect{.size = Vec2{1, 1}}},
     R"({"type":"rect","position":)" + kP00 + R"(,"size":)" + kP11 + R"(,"roundness":)" + k0 + "}"},
    {"polygon_flag_first", ShapeItem{shape::Star{.polygon = true, .points = 5.0, .outer_radius = 1.0}},
     R"({"type":"star","polygon":true,"position":)" + kP00 + R"(,"points":{"value":5.0},"outer_radius":)" + k1 +
         R"(,"inner_radius":)" + k0 + R"(,"outer_roundness":)" + k0 + R"(,"inner_roundness":)" + k0 +
         R"(,"rotation":)" + k0 + "}"},
    {"star_without_polygon_flag", ShapeItem{shape::Star{.points = 5.0, .outer_radius = 1.0}},
     R"({"type":"star","position":)" + kP00 + R"(,"points":{"value":5.0},"outer_radius":)" + k1 +
         R"(,"inner_radius":)" + k0 + R"(,"outer_roundness":)" + k0 + R"(,"inner_roundness":)" + k0 +
         R"(,"rotation":)" + k0 + "}"},
    {"open_path", ShapeItem{shape::Path{animation::Path{{animation::Vertex{{1, 2}}}, false}}},
     R"({"type":"path","path":{"value":{"closed":false,"vertices":[{"point":[1.0,2.0]}]}}})"},
    {"even_odd_fill", ShapeItem{FillItem{.paint = SolidPaint{Color{1, 1, 1, 1}}, .rule = FillRule::EvenOdd}},
     R"({"type":"fill","paint":)" + kWhite + R"(,"opacity":)" + k1 + R"(,"rule":"even-odd"})"},
    {"non_zero_fill", ShapeItem{FillItem{.paint = SolidPaint{Color{1, 1, 1, 1}}}},
     R"({"type":"fill","paint":)" + kWhite + R"(,"opacity":)" + k1 + R"(,"rule":"non-zero"})"},
    {"stroke_without_dashes",
     ShapeItem{StrokeItem{.paint = SolidPaint{Color{1, 1, 1, 1}}, .width = 1.0, .cap = LineCap::Square}},
     R"({"type":"stroke","paint":)" + kWhite + R"(,"opacity":)" + k1 + R"(,"width":)" + k1 +
         R"(,"cap":"square","join":"miter","miter_limit":4.0,"dash_offset":)" + k0 + "}"},
    {"stroke_with_dashes", ShapeItem{StrokeItem{.paint = SolidPaint{Color{1, 1, 1, 1}}, .width = 1.0, .dashes = {1.0}}},
     R"({"type":"stroke","paint":)" + kWhite + R"(,"opacity":)" + k1 + R"(,"width":)" + k1 +
         R"(,"cap":"butt","join":"miter","miter_limit":4.0,"dashes":[)" + k1 + R"(],"dash_offset":)" + k0 + "}"},
    {"trim_without_together", ShapeItem{shape::Trim{}},
     R"({"type":"trim","start":)" + k0 + R"(,"end":)" + k1 + R"(,"offset":)" + k0 + "}"},
    {"trim_together", ShapeItem{shape::Trim{.together = true}},
     R"({"type":"trim","start":)" + k0 + R"(,"end":)" + k1 + R"(,"offset":)" + k0 + R"(,"together":true})"},
    {"repeater_below", ShapeItem{Repeater{.copies = 3.0, .below = true}},
     R"({"type":"repeater","copies":{"value":3.0},"offset":)" + k0 + R"(,"anchor":)" + kP00 + R"(,"position":)" + kP00 +
         R"(,"scale":)" + kP11 + R"(,"rotation":)" + k0 + R"(,"start_opacity":)" + k1 + R"(,"end_opacity":)" + k1 +
         R"(,"below":true})"},
    {"offset", ShapeItem{shape::Offset{.amount = 1.0, .join = LineJoin::Round}},
     R"({"type":"offset","amount":)" + k1 + R"(,"join":"round","miter_limit":4.0})"},
    {"wiggle_seed_zero_written", ShapeItem{shape::Wiggle{.size = 1.0}},
     R"({"type":"wiggle","size":)" + k1 + R"(,"detail":)" + k0 + R"(,"speed":)" + k1 + R"(,"seed":0})"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShapeItems, ::testing::ValuesIn(kItemCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(ShapeItemList, EmptyAndNestedLists) {
    // An empty list is still written as a key with `[]`, not left out.
    EXPECT_EQ(items_text({}), R"({"items":[]})");
    // Built from the inside out, since putting a group into an item copies it as it stands; an
    // item added to `inner` after that would not reach `middle`.
    Group inner;
    inner.items.push_back(ShapeItem{shape::RoundCorners{.radius = 1.0}});
    Group middle;
    middle.items.push_back(ShapeItem{inner});
    Group outer;
    outer.items.push_back(ShapeItem{middle});
    const std::string leaf = R"({"type":"round-corners","radius":)" + k1 + "}";
    const auto group = [&](const std::string& item) {
        return R"({"type":"group","items":[)" + item + R"(],"transform":)" + kTransform + "}";
    };
    EXPECT_EQ(items_text({ShapeItem{outer}}), R"({"items":[)" + group(group(group(leaf))) + "]}");
}

// A refusal deep inside a group comes up unchanged and nothing of the list is appended.
TEST(ShapeItemList, RefusalInsideAGroupAppendsNothing) {
    // The bad number sits one group down and behind a valid trim. The expected message names only
    // the key `miter_limit`, with no mention of the group or the item's position.
    Group g;
    g.items.push_back(ShapeItem{shape::Offset{.amount = 1.0, .miter_limit = kNan}});
    EXPECT_EQ(items_text({ShapeItem{shape::Trim{}}, ShapeItem{g}}),
              "error: the project is invalid: the value of `miter_limit` is not a finite number");
}

}  // namespace
