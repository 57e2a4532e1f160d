/*
 * Checks the shape readers by turning JSON text into a `Value`, passing it to the reader under
 * test, and comparing either the item read with one built by hand or the error message with its
 * exact text. Refusals are kept as rows in fixture files, while accepted inputs are written beside
 * the items they should give. The tests share no state and can run in any order. Between them they
 * cover the object and array forms of a record, the defaults of absent keys, animated paths, deep
 * nesting and paint records read alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "expected_matchers.hpp"
#include "model/read/paint_reader.hpp"
#include "model/read/shape_reader.hpp"
#include "platform/json.hpp"
#include "read_support.hpp"

using platform::testing::Succeeded;

using namespace model;
using animation::Interp;
using platform::json::Value;

namespace {

using model::test::js;

// Gives the parsed tree, not the text; a file that does not parse records a failure and gives a
// default `Value`.
Value fixture(const std::string& name) { return js(model::test::fixture("shapes/" + name)); }

// A refusal is recorded with the input and its message, and a default item is returned, so that a
// loop over rows goes on to the next one.
ShapeItem read_ok(const std::string& json) {
    auto r = read_shape_item_buffered(js(json));
    EXPECT_TRUE(r) << json << ": " << (r ? "" : r.error().message);
    return r ? *r : ShapeItem{};
}

AnimVec2 v2(double x, double y) { return Vec2{x, y}; }

// Two points of a closed path, the first with tangents (1, 2) and (3, 4), the second with zero
// tangents. The texts leave out the second point's tangents and still have to give this.
animation::Path square_path() { return {{{{0, 0}, {1, 2}, {3, 4}}, {{10, 0}, {0, 0}, {0, 0}}}, true}; }

}  // namespace

// Each fixture holds the refusals of one message form: rows of an item (or a list under
// "items") and the exact text it is refused with.
TEST(ReadShape, RefusesWithTheExactTexts) {
    for (const char* name : {"missing_field.json", "duplicate_field.json", "unknown_variant.json", "invalid_value.json",
                             "invalid_type.json", "invalid_length.json", "animation.json"}) {
        const Value rows = fixture(name);
        ASSERT_TRUE(rows.is_array()) << name;
        for (const Value& row : rows) {
            const bool list = row.contains("items");
            const Value& input = list ? row["items"] : row["item"];
            const std::string expected = row["error"].get<std::string>();
            std::string got;
            if (list) {
                auto r = shape_items_from_buffered(input);
                // A reading that succeeds gives the word `read`, so a refusal that does not happen
                // fails the comparison with the expected text.
                got = r ? "read" : r.error().message;
            } else {
                auto r = read_shape_item_buffered(input);
                got = r ? "read" : r.error().message;
            }
            EXPECT_EQ(got, expected) << name << ": " << platform::json::dump(input);
        }
    }
}

TEST(ReadShape, ReadsEveryKindFromItsObjectAndArrayForms) {
    const std::string C = R"({"value": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 0.4}})";
    // The two points are spelled differently: the first as an object, the second as `[[10, 0]]`,
    // an array that stops after the position.
    const std::string path = R"({"value": {"closed": true, "vertices": [{"point": [0, 0], "in_tangent": [1, 2],
                                "out_tangent": [3, 4]}, [[10, 0]]]}})";
    // Here the kind is `{"radial": {}}` and the stop an object; the array form below has the bare
    // `"radial"` and a stop of offset and colour in an array. Both have to give the same
    // `gradient`.
    const std::string gradient_object = R"({"type": "gradient", "kind": {"radial": {}}, "start": {"value": [1, 2]},
        "end": {"value": [3, 4]}, "stops": [{"offset": 0.25, "color": )" +
                                        C + "}]}";
    const std::string gradient_array =
        R"(["gradient", "radial", {"value": [1, 2]}, {"value": [3, 4]}, [[0.25, )" + C + "]]]";

    const Color color{0.1, 0.2, 0.3, 0.4};
    const Gradient gradient{GradientKind::Radial, v2(1, 2), v2(3, 4), {Stop{0.25, color}}};
    const ShapeItem rect{shape::Rect{v2(1, 2), v2(3, 4), 5.0}};

    struct Row {
        std::string object;
        std::string array;
        ShapeItem expected;
    };
    // An array form holds the tag first and then the fields in a fixed order without names, so two
    // swapped fields show only in the array text. Distinct values make that visible: in the star
    // row 5 to 10 tell points, the two radii, the two roundnesses and rotation apart. Enum values
    // appear bare and as one-key objects, `"even-odd"` and `{"even-odd": null}`. In the group row
    // each form holds its child in the other form. The seed 4294967295 is the largest 32-bit
    // unsigned value.
    const Row rows[] = {
        {R"({"type": "rect", "position": {"value": [1, 2]}, "size": {"value": [3, 4]}, "roundness": {"value": 5}})",
         R"(["rect", {"value": [1, 2]}, {"value": [3, 4]}, {"value": 5}])", rect},
        {R"({"type": "ellipse", "position": {"value": [1, 2]}, "size": {"value": [3, 4]}})",
         R"(["ellipse", {"value": [1, 2]}, {"value": [3, 4]}])",
         {shape::Ellipse{v2(1, 2), v2(3, 4)}}},
        {R"({"type": "star", "polygon": true, "position": {"value": [1, 2]}, "points": {"value": 5},
             "outer_radius": {"value": 6}, "inner_radius": {"value": 7}, "outer_roundness": {"value": 8},
             "inner_roundness": {"value": 9}, "rotation": {"value": 10}})",
         R"(["star", true, {"value": [1, 2]}, {"value": 5}, {"value": 6}, {"value": 7}, {"value": 8}, {"value": 9},
             {"value": 10}])",
         {shape::Star{true, v2(1, 2), 5.0, 6.0, 7.0, 8.0, 9.0, Angle{10}}}},
        {R"({"type": "path", "path": )" + path + "}", R"(["path", )" + path + "]", {shape::Path{square_path()}}},
        {R"({"type": "fill", "paint": {"type": "solid", "color": )" + C +
             R"(}, "opacity": {"value": 0.5}, "rule": "even-odd"})",
         R"(["fill", ["solid", )" + C + R"(], {"value": 0.5}, {"even-odd": null}])",
         {FillItem{SolidPaint{color}, 0.5, FillRule::EvenOdd}}},
        {R"({"type": "stroke", "paint": )" + gradient_object + R"(, "opacity": {"value": 0.5}, "width": {"value": 2},
             "cap": "square", "join": "bevel", "miter_limit": 7, "dashes": [{"value": 1}, {"value": 2}],
             "dash_offset": {"value": 3}})",
         R"(["stroke", )" + gradient_array + R"(, {"value": 0.5}, {"value": 2}, {"square": null}, "bevel", 7.0,
             [{"value": 1}, {"value": 2}], {"value": 3}])",
         {StrokeItem{gradient, 0.5, 2.0, LineCap::Square, LineJoin::Bevel, 7.0, {1.0, 2.0}, 3.0}}},
        {R"({"type": "trim", "start": {"value": 0.1}, "end": {"value": 0.9}, "offset": {"value": 30},
             "together": true})",
         R"(["trim", {"value": 0.1}, {"value": 0.9}, {"value": 30}, true])",
         {shape::Trim{0.1, 0.9, Angle{30}, true}}},
        {R"({"type": "repeater", "copies": {"value": 3}, "offset": {"value": 1}, "anchor": {"value": [1, 2]},
             "position": {"value": [3, 4]}, "scale": {"value": [5, 6]}, "rotation": {"value": 7},
             "start_opacity": {"value": 0.8}, "end_opacity": {"value": 0.9}, "below": true})",
         R"(["repeater", {"value": 3}, {"value": 1}, {"value": [1, 2]}, {"value": [3, 4]}, {"value": [5, 6]},
             {"value": 7}, {"value": 0.8}, {"value": 0.9}, true])",
         {Repeater{3.0, 1.0, v2(1, 2), v2(3, 4), v2(5, 6), Angle{7}, 0.8, 0.9, true}}},
        {R"({"type": "offset", "amount": {"value": 2}, "join": "round", "miter_limit": 3})",
         R"(["offset", {"value": 2}, "round", 3])",
         {shape::Offset{2.0, LineJoin::Round, 3.0}}},
        {R"({"type": "wiggle", "size": {"value": 2}, "detail": {"value": 3}, "speed": {"value": 4},
             "seed": 4294967295})",
         R"(["wiggle", {"value": 2}, {"value": 3}, {"value": 4}, 4294967295])",
         {shape::Wiggle{2.0, 3.0, 4.0, 4294967295u}}},
        {R"({"type": "round-corners", "radius": {"value": 6}})",
         R"(["round-corners", {"value": 6}])",
         {shape::RoundCorners{6.0}}},
        {R"({"type": "group", "name": "g", "items": [["rect", {"value": [1, 2]}, {"value": [3, 4]}, {"value": 5}]],
             "transform": {"anchor": {"value": [1, 2]}, "position": {"value": [3, 4]}, "scale": {"value": [5, 6]},
                           "rotation": {"value": 7}, "opacity": {"value": 0.5}},
             "visible": false})",
         R"(["group", "g", [{"type": "rect", "position": {"value": [1, 2]}, "size": {"value": [3, 4]},
             "roundness": {"value": 5}}], [{"value": [1, 2]}, {"value": [3, 4]}, {"value": [5, 6]}, {"value": 7},
             {"value": 0.5}], false])",
         {Group{"g", {rect}, ShapeTransform{v2(1, 2), v2(3, 4), v2(5, 6), Angle{7}, 0.5}, false}}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(read_ok(r.object), r.expected) << r.object;
        EXPECT_EQ(read_ok(r.array), r.expected) << r.array;
    }
}

TEST(ReadShape, GivesAbsentKeysTheirDefaultsAndPassesOverUnknownKeys) {
    // What a group has when no `transform` is given: scale (1, 1) and opacity 1, with the rest at
    // zero.
    const ShapeTransform identity{v2(0, 0), v2(0, 0), v2(1, 1), Angle{0}, 1.0};
    const std::string solid = R"({"type": "solid", "color": {"value": {"r": 1, "g": 0, "b": 0}}})";
    const SolidPaint red{Color{1, 0, 0, 1}};
    struct Row {
        std::string json;
        ShapeItem expected;
    };
    // A tag may be a number: for items 1 gives a rect and 2 an ellipse, for paints 0 gives solid
    // and 1 a gradient. It need not come first among an object's keys. An array may stop early,
    // and the fields it does not reach take their defaults, so `["trim"]` equals the object that
    // has only its `type`. Not every default is zero: the end of a trim, the speed of a wiggle and
    // the scale and opacities of a repeater are 1, and the miter limit is 4.
    const Row rows[] = {
        {R"({"type": "rect", "size": {"value": [3, 4]}})", {shape::Rect{v2(0, 0), v2(3, 4), 0.0}}},
        {R"({"size": {"value": [3, 4]}, "type": "ellipse"})", {shape::Ellipse{v2(0, 0), v2(3, 4)}}},
        {R"({"type": 1, "size": {"value": [3, 4]}})", {shape::Rect{v2(0, 0), v2(3, 4), 0.0}}},
        {R"([2, {"value": [1, 1]}, {"value": [3, 4]}])", {shape::Ellipse{v2(1, 1), v2(3, 4)}}},
        {R"({"type": "star", "points": {"value": 5}, "outer_radius": {"value": 6}, "color": 5})",
         {shape::Star{false, v2(0, 0), 5.0, 6.0, 0.0, 0.0, 0.0, Angle{0}}}},
        {R"({"type": "trim"})", {shape::Trim{0.0, 1.0, Angle{0}, false}}},
        {R"(["trim"])", {shape::Trim{0.0, 1.0, Angle{0}, false}}},
        {R"({"type": "offset", "amount": {"value": 2}})", {shape::Offset{2.0, LineJoin::Miter, 4.0}}},
        {R"({"type": "wiggle", "size": {"value": 2}})", {shape::Wiggle{2.0, 0.0, 1.0, 0}}},
        {R"({"type": "repeater", "copies": {"value": 3}})",
         {Repeater{3.0, 0.0, v2(0, 0), v2(0, 0), v2(1, 1), Angle{0}, 1.0, 1.0, false}}},
        {R"({"type": "fill", "paint": )" + solid + "}", {FillItem{red, 1.0, FillRule::NonZero}}},
        {R"({"type": "fill", "paint": {"color": {"value": {"r": 1, "g": 0, "b": 0}}, "kind": "radial", "type": 0}})",
         {FillItem{red, 1.0, FillRule::NonZero}}},
        {R"({"type": "stroke", "paint": )" + solid + R"(, "width": {"value": 2}})",
         {StrokeItem{red, 1.0, 2.0, LineCap::Butt, LineJoin::Miter, 4.0, {}, 0.0}}},
        {R"({"type": "fill", "paint": {"type": 1, "start": {"value": [0, 0]}, "end": {"value": [1, 0]}, "stops": []}})",
         {FillItem{Gradient{GradientKind::Linear, v2(0, 0), v2(1, 0), {}}, 1.0, FillRule::NonZero}}},
        {R"({"type": "group"})", {Group{"", {}, identity, true}}},
        {R"(["group", "n", [], {}, false])", {Group{"n", {}, identity, false}}},
        {R"({"type": "group", "visible": false, "items": [{"type": "group", "items": []}]})",
         {Group{"", {ShapeItem{Group{"", {}, identity, true}}}, identity, false}}},
        {R"({"type": "group", "transform": {"rotation": {"value": 30}, "rotation_x": 1}})",
         {Group{"", {}, ShapeTransform{v2(0, 0), v2(0, 0), v2(1, 1), Angle{30}, 1.0}, true}}},
        {R"({"type": "group", "transform": [{"value": [5, 5]}]})",
         {Group{"", {}, ShapeTransform{v2(5, 5), v2(0, 0), v2(1, 1), Angle{0}, 1.0}, true}}},
    };
    for (const auto& r : rows) EXPECT_EQ(read_ok(r.json), r.expected) << r.json;

    auto empty = shape_items_from_buffered(js("[]"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// The path of a "path" item is an animated path parameter: its keys, their defaults and the
// path records inside them.
TEST(ReadShape, ReadsAnimatedPaths) {
    // The key at time 1 is written first and spells its path as an array, closed flag before
    // vertices. The key at time 0 has nothing but a time and a value, so it shows the defaults of
    // the rest.
    const ShapeItem item = read_ok(R"({"type": "path", "path": {"keys": [
        {"t": 1, "v": [true, [{"point": [0, 0], "in_tangent": [1, 2], "out_tangent": [3, 4]}, {"point": [10, 0]}]],
         "interp_out": {"hold": {}}, "tangent_in": null},
        {"t": 0, "v": {"vertices": []}}]}})");
    const auto& path = std::get<shape::Path>(item.v).path;
    ASSERT_NE(path.track(), nullptr);
    const auto& keys = path.track()->keys();
    ASSERT_EQ(keys.size(), 2u);
    // Sorted by time when the track is built.
    const auto& plain = keys[0];
    EXPECT_EQ(plain.time, 0);
    EXPECT_EQ(plain.value, animation::Path{});
    EXPECT_EQ(plain.interp_in, Interp::Linear);
    EXPECT_EQ(plain.interp_out, Interp::Linear);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(plain.ease_in, (animation::Ease{0, 1.0 / 3.0}));
    EXPECT_EQ(plain.ease_out, (animation::Ease{0, 1.0 / 3.0}));
    EXPECT_FALSE(plain.auto_ || plain.continuous || plain.roving);
    EXPECT_FALSE(plain.tangent_in || plain.tangent_out);
    EXPECT_EQ(keys[1].value, square_path());
    EXPECT_EQ(keys[1].interp_out, Interp::Hold);

    // `v` and `keys` are present but null, and the path still reads as the constant given by
    // `value`.
    const ShapeItem constant = read_ok(R"({"type": "path", "path": {"value": {"vertices": []}, "v": null,
                                                                     "keys": null}})");
    EXPECT_EQ(std::get<shape::Path>(constant.v).path, AnimPath(animation::Path{}));

    std::string many = R"({"type": "path", "path": {"value": {"vertices": [)";
    // The bound is inclusive, so 4097 points are written, and that many are refused. The comma
    // goes before each point but the first.
    for (int i = 0; i <= 4096; ++i) many += i ? ", [[0, 0]]" : "[[0, 0]]";
    many += "]}}}";
    auto refused = read_shape_item_buffered(js(many));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "the animation is invalid: a path has too many points");
}

// Groups recurse once per level; the deepest tree the JSON parser gives reads without a
// bound of its own.
TEST(ReadShape, ReadsGroupsNestedAsDeepAsTheParserAllows) {
    // Each level is two arrays, the group and its items.
    auto nested = [](int levels) {
        std::string text;
        // Writes only the opening half of each group: the tag, an empty name, and an items array
        // left open. `nested(2)` is thus one group inside another, the inner one with no items.
        for (int i = 0; i < levels; ++i) text += R"(["group", "", [)";
        for (int i = 0; i < levels; ++i) text += "]]";
        return text;
    };
    // At two arrays a level, 64 levels are 128 arrays, which the parser refuses; 63 levels are
    // 126, which it takes. A change to the parser's limit can move both numbers.
    EXPECT_FALSE(platform::json::parse(nested(64)));
    auto v = platform::json::parse(nested(63));
    ASSERT_THAT(v, Succeeded());
    auto item = read_shape_item_buffered(*v);
    ASSERT_TRUE(item) << item.error().message;
    int depth = 0;
    // Goes down by the first child. The innermost group, which has no items, is counted before the
    // loop ends, so 63 groups give a depth of 63.
    for (const ShapeItem* at = &*item; at; ++depth) {
        const auto& items = std::get<Group>(at->v).items;
        at = items.empty() ? nullptr : &items.front();
    }
    EXPECT_EQ(depth, 63);
}

TEST(ReadShape, NamesTheTransformKeys) {
    // Names match by exact case, so `Anchor` is ignored though `anchor` is known. A key with no
    // match gives `Ignored` and not an error, in line with the group above whose `rotation_x` is
    // passed over.
    const std::pair<const char*, ShapeTransformField> rows[] = {
        {"anchor", ShapeTransformField::Anchor},   {"position", ShapeTransformField::Position},
        {"scale", ShapeTransformField::Scale},     {"rotation", ShapeTransformField::Rotation},
        {"opacity", ShapeTransformField::Opacity}, {"rotation_x", ShapeTransformField::Ignored},
        {"Anchor", ShapeTransformField::Ignored},  {"", ShapeTransformField::Ignored},
    };
    for (const auto& [key, field] : rows) EXPECT_EQ(shape_transform_field_from_str(key), field) << key;
}

// The paint and transform records read on their own, outside an item's body.
TEST(ReadShape, ReadsPaintRecordsStandingAlone) {
    auto text = [](const auto& r) { return r ? std::string("read") : r.error().message; };
    EXPECT_EQ(text(read_fill_item(js("5"))), "invalid type: integer `5`, expected struct FillItem");
    EXPECT_EQ(text(read_stroke_item(js(R"("x")"))), "invalid type: string \"x\", expected struct StrokeItem");
    EXPECT_EQ(text(read_gradient(js("null"))), "invalid type: unit value, expected struct Gradient");
    EXPECT_EQ(text(read_stops(js("{}"))), "invalid type: map, expected a sequence");
    // An empty array has no first element to give the tag, and the refusal names the missing field
    // as if a key were absent.
    EXPECT_EQ(text(read_paint(js("[]"))), "missing field `type`");
    EXPECT_EQ(text(read_shape_transform_buffered(js("true"))),
              "invalid type: boolean `true`, expected struct ShapeTransform");

    auto paint = read_paint(js(R"(["solid", {"value": {"r": 1, "g": 0, "b": 0}}])"));
    ASSERT_TRUE(paint) << paint.error().message;
    EXPECT_EQ(*paint, Paint(SolidPaint{Color{1, 0, 0, 1}}));
    // An enum reads from a bare name or from an object with that name as its one key, whose value
    // here is `{}` or null.
    EXPECT_EQ(read_gradient_kind(js(R"({"radial": {}})")).value(), GradientKind::Radial);
    EXPECT_EQ(read_fill_rule(js(R"("even-odd")")).value(), FillRule::EvenOdd);
    EXPECT_EQ(read_line_cap(js(R"({"square": null})")).value(), LineCap::Square);
    EXPECT_EQ(read_line_join(js(R"("bevel")")).value(), LineJoin::Bevel);
}
