/*
 * Checks how one layer is read from JSON: the wording of its errors, its defaults, its fields and
 * the keys it does not know. Small helpers build the JSON text, js parses it, and read_layer or
 * layer_from_value turns the result into a Layer or an error. The mask helper nests in with_mask,
 * which nests in layer, so a row spells out just the part it is about. The tests compare whole
 * records or exact messages and share no changing state.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/read/layer_reader.hpp"
#include "read_support.hpp"

using namespace model;
using model::test::js;
using model::test::message;

namespace {

// Counts the forms that are present, so it covers none as well as two. An empty `separate` list
// next to a `value` still counts as a second form.
constexpr const char* kExactlyOne =
    "the animation is invalid: a parameter needs exactly one of value, keys or separate";
// Covers a wrong number of parts (two for a position), a part that is itself separate, and a path
// given as `separate`, even with an empty list.
constexpr const char* kSeparate = "the animation is invalid: separate parts do not match the value";
// The bound lies at 1e9: ReadsEveryField accepts a position of exactly that, and the table below
// refuses 1.5e9.
constexpr const char* kNotFinite = "the animation is invalid: a value is not a finite number in range";

// A complete layer with `more` keys after its required ones.
std::string layer(const std::string& more = "") {
    // `more` is pasted in as it stands, so it must bring its own leading comma, as in `, "shy":
    // true`. Repeating one of the four required keys in it makes a duplicate, which one row of the
    // table uses on purpose.
    return R"({"id": 1, "content": {"type": "null"}, "in_point": 0, "out_point": 5)" + more + "}";
}

// `mask` is one whole element of the list and may be any JSON, so rows can pass `5`, `null` or an
// array where a mask belongs.
std::string with_mask(const std::string& mask) { return layer(R"(, "masks": [)" + mask + "]"); }

// A mask over a two-point path with `more` keys.
std::string mask(const std::string& more = "") {
    // The vertices use the short array form with the point alone; the tangents are left out. As in
    // layer, `more` starts with its own comma.
    return with_mask(R"({"path": {"value": {"vertices": [[[0, 0]], [[10, 0]]]}})" + more + "}");
}

// A path of `n` vertices.
std::string vertices(std::size_t n) {
    // For n = 2 this gives `[[[0, 0]],[[0, 0]]]`, and for 0 an empty list. The comma goes before
    // each vertex but the first, so none trails.
    std::string out = "[";
    for (std::size_t i = 0; i < n; ++i) out += std::string(i ? "," : "") + "[[0, 0]]";
    return out + "]";
}

// Uses EXPECT_TRUE because GoogleTest's fatal assertions need a function that returns void. After
// a failed read the caller therefore goes on with a default Layer, and has to check sizes and
// optionals before it reaches into them.
Layer read_ok(const std::string& json) {
    auto r = read_layer(js(json));
    EXPECT_TRUE(r) << json << ": " << message(r);
    return r ? *r : Layer{};
}

}  // namespace

// Compares the full text of each message. Bad values are reported ahead of missing fields: `{"id":
// 1.0}` complains about the number, although content and both points are absent too. Null is
// worded in two ways, as `unit value` for the layer's own keys, such as `visible`, and as `null`
// deeper down, such as a mask's `inverted`. Choices like `blend` take a string or a map with a
// single key whose value is null, so `{"multiply": {}}` and a map with two keys both fail.
TEST(ReadLayer, WordsEveryFailure) {
    // `json` is a std::string because the helpers build it at run time. `message` just points at
    // literals and at the constants above, which live for the whole program.
    struct Row {
        std::string json;
        const char* message;
    };
    // Records may also be written as arrays, and too few elements are worded differently from too
    // many: a matte of `[3]` should have 2 elements, while `[3, "luma", 1]` should have fewer. In
    // a property the expression is checked before the value, so `"value": "x"` with `"expr": 5`
    // reports the 5. A `v` of 2 beside the keys is a format number, refused as newer than 1. The
    // limit of 4096 path points shows here as 4097 failing; ReadsAMaskWithItsDefaults reads
    // exactly 4096.
    const Row rows[] = {
        {"[]", "invalid type: sequence, expected struct Layer"},
        {R"({"content": {"type": "null"}, "out_point": 5})", "missing field `id`"},
        {R"({"id": 1, "in_point": 0, "out_point": 5})", "missing field `content`"},
        {R"({"id": 1, "content": {"type": "null"}, "out_point": 5})", "missing field `in_point`"},
        {R"({"id": 1.0})", "invalid type: floating point `1.0`, expected u64"},
        {R"({"id": -1})", "invalid value: integer `-1`, expected u64"},
        {layer(R"(, "id": 2)"), "duplicate field `id`"},
        {layer(R"(, "label": "Red")"),
         "unknown variant `Red`, expected one of `none`, `lavender`, `red`, `yellow`, `aqua`, `pink`, `green`, "
         "`orange`, `gray`"},
        {layer(R"(, "blend": {"multiply": null, "screen": null})"),
         "invalid value: map, expected map with a single key"},
        {layer(R"(, "blend": {"multiply": {}})"), "invalid type: map, expected unit"},
        {layer(R"(, "blend": 3)"), "invalid type: integer `3`, expected string or map"},
        {layer(R"(, "visible": null)"), "invalid type: unit value, expected a boolean"},
        {layer(R"(, "start": "0")"), "invalid type: string \"0\", expected f64"},
        {layer(R"(, "parent": 1.5)"), "invalid type: floating point `1.5`, expected u64"},
        {layer(R"(, "material": null)"), "invalid type: unit value, expected struct Material"},
        {layer(R"(, "material": [true, 1, 1, 0])"), "invalid length 4, expected fewer elements in array"},
        {layer(R"(, "effects": null)"), "invalid type: unit value, expected a sequence"},
        // Transform and properties.
        {layer(R"(, "transform": null)"), "invalid type: unit value, expected struct Transform3"},
        {layer(R"(, "transform": [{"value": [0, 0, 0]}, {"value": [0, 0, 0]}, {"value": [1, 1, 1]}, {"value": 0},
            {"value": 0}, {"value": 0}, {"value": [0, 0, 0]}, {"value": 1}, 5])"),
         "invalid length 9, expected fewer elements in array"},
        {layer(R"(, "transform": {"opacity": 0.5})"), "invalid type: floating point `0.5`, expected struct Prop"},
        {layer(R"(, "transform": {"position": null})"), "invalid type: null, expected struct Prop"},
        {layer(R"(, "transform": {"position": [0, 0, 0]})"), "invalid type: sequence, expected struct Prop"},
        {layer(R"(, "transform": {"position": {"value": [0, 0, 1.5e9]}})"), kNotFinite},
        {layer(R"(, "transform": {"position": {"value": [0, 0]}})"),
         "invalid length 2, expected a sequence of 3 f64 values"},
        {layer(R"(, "transform": {"position": {"value": [0, 0, 0, 0]}})"),
         "invalid length 4, expected 3 elements in sequence"},
        {layer(R"(, "transform": {"position": {"value": {"x": 0, "y": 0, "z": 0}}})"),
         "invalid type: map, expected a sequence of 3 f64 values"},
        {layer(R"(, "transform": {"position": {"separate": [{"value": 1}, {"value": 2}]}})"), kSeparate},
        {layer(R"(, "transform": {"position": {"separate": [{"value": 1}, {"separate": []}, {"value": 2}]}})"),
         kSeparate},
        {layer(R"(, "transform": {"scale": {"value": [1, 1, 1], "spatial": null}})"),
         "invalid type: null, expected a boolean"},
        {layer(R"(, "transform": {"opacity": {"value": 1, "expr": {}}})"), "missing field `source`"},
        {layer(R"(, "transform": {"opacity": {"value": "x", "expr": 5}})"),
         "invalid type: integer `5`, expected struct Expression"},
        {layer(R"(, "transform": {"opacity": {"expr": {"source": "x"}}})"), kExactlyOne},
        {layer(R"(, "transform": {"opacity": {"value": 1, "keys": [{"t": 0, "v": 1}]}})"), kExactlyOne},
        {layer(R"(, "transform": {"opacity": {"value": 1, "expr": ["s", false, 1]}})"),
         "invalid length 3, expected fewer elements in array"},
        {layer(R"(, "transform": {"opacity": {"value": 1, "expr": []}})"),
         "invalid length 0, expected struct Expression with 2 elements"},
        {layer(R"(, "transform": {"opacity": {"value": 1, "expr": {"source": null}}})"),
         "invalid type: null, expected a string"},
        {layer(R"(, "transform": {"opacity": {"value": 1, "expr": {"source": "s", "enabled": null}}})"),
         "invalid type: null, expected a boolean"},
        {layer(R"(, "transform": {"rotation": {"keys": [{"t": 0, "v": 1}], "v": 2}})"),
         "this animation was saved by a newer version (format 2, this app reads up to 1)"},
        {layer(R"(, "transform": {"rotation": {"keys": [[0, 1, "linear", "linear", [0, 0.5], [0, 0.5], false,
            false, false, null, null, 1]]}})"),
         "invalid length 12, expected 11 elements in sequence"},
        {layer(R"(, "time_remap": [1])"), "invalid type: sequence, expected struct Prop"},
        {layer(R"(, "time_remap": {})"), kExactlyOne},
        // Matte.
        {layer(R"(, "matte": {"layer": 3})"), "missing field `mode`"},
        {layer(R"(, "matte": {"mode": "alpha"})"), "missing field `layer`"},
        {layer(R"(, "matte": {"layer": -1, "mode": "alpha"})"), "invalid value: integer `-1`, expected u64"},
        {layer(R"(, "matte": {"layer": 1.5, "mode": "alpha"})"), "invalid type: floating point `1.5`, expected u64"},
        {layer(R"(, "matte": {"layer": 3, "mode": "lum"})"),
         "unknown variant `lum`, expected one of `alpha`, `alpha-inverted`, `luma`, `luma-inverted`"},
        {layer(R"(, "matte": {"layer": 3, "mode": {"luma": null, "alpha": null}})"),
         "invalid value: map, expected map with a single key"},
        {layer(R"(, "matte": {"layer": 3, "mode": {"luma": {}}})"), "invalid type: map, expected unit"},
        {layer(R"(, "matte": {"layer": 3, "mode": null})"), "invalid type: null, expected string or map"},
        {layer(R"(, "matte": [3])"), "invalid length 1, expected struct Matte with 2 elements"},
        {layer(R"(, "matte": [3, "luma", 1])"), "invalid length 3, expected fewer elements in array"},
        {layer(R"(, "matte": 5)"), "invalid type: integer `5`, expected struct Matte"},
        // Masks.
        {layer(R"(, "masks": null)"), "invalid type: unit value, expected a sequence"},
        {with_mask("5"), "invalid type: integer `5`, expected struct Mask"},
        {with_mask("null"), "invalid type: null, expected struct Mask"},
        {with_mask("{}"), "missing field `path`"},
        {with_mask("[]"), "invalid length 0, expected struct Mask with 6 elements"},
        {with_mask(R"([{"value": {"vertices": []}}, "add", false, {"value": 0}, {"value": 1}, {"value": 0}, 7])"),
         "invalid length 7, expected fewer elements in array"},
        {with_mask(R"({"path": null})"), "invalid type: null, expected struct ParamIn"},
        {mask(R"(, "mode": "Add")"),
         "unknown variant `Add`, expected one of `none`, `add`, `subtract`, `intersect`, `difference`"},
        {mask(R"(, "mode": {"add": {}})"), "invalid type: map, expected unit"},
        {mask(R"(, "mode": {})"), "invalid value: map, expected map with a single key"},
        {mask(R"(, "inverted": null)"), "invalid type: null, expected a boolean"},
        {mask(R"(, "feather": 2)"), "invalid type: integer `2`, expected struct ParamIn"},
        {mask(R"(, "feather": {"keys": [{"t": 0, "v": 1, "interp_in": {"bezier": {}}}]})"),
         "invalid type: map, expected unit"},
        {mask(R"(, "opacity": {"keys": [[0, 1, "linear", "linear", [0, 0.5], [0, 0.5], false, false, false, null,
            null, 1]]})"),
         "invalid length 12, expected fewer elements in array"},
        {mask(R"(, "expansion": [1, null, null])"), "invalid length 4, expected struct ParamIn with 8 elements"},
        {with_mask(R"({"path": {"value": {"vertices": )" + vertices(4097) + "}}}"),
         "the animation is invalid: a path has too many points"},
        {with_mask(R"({"path": {"value": {"vertices": [{"point": [0, 0], "in_tangent": [1.0000001e9, 0]}]}}})"),
         "the animation is invalid: a path point is not a finite number in range"},
        {with_mask(R"({"path": {"separate": []}})"), kSeparate},
        {with_mask(R"({"path": {"value": {"vertices": []}, "separate": []}})"), kExactlyOne},
        {with_mask(R"({"path": {"value": {"closed": null, "vertices": []}}})"),
         "invalid type: null, expected a boolean"},
        {with_mask(R"({"path": {"value": {"closed": true}}})"), "missing field `vertices`"},
        {with_mask(R"({"path": {"value": [true]}})"), "invalid length 1, expected struct Path with 2 elements"},
        {with_mask(R"({"path": {"value": {"vertices": [{"in_tangent": [0, 0]}]}}})"), "missing field `point`"},
        {with_mask(R"({"path": {"value": {"vertices": [[[1]]]}}})"),
         "invalid length 1, expected a sequence of 2 f64 values"},
        {with_mask(R"({"path": {"value": {"vertices": [[[1, 2, 3]]]}}})"),
         "invalid length 3, expected fewer elements in array"},
        {with_mask(R"({"path": {"value": {"vertices": [[{"x": 1, "y": 2}]]}}})"),
         "invalid type: map, expected a sequence of 2 f64 values"},
        // Markers.
        {layer(R"(, "markers": [[]])"), "invalid length 0, expected struct Marker with 3 elements"},
        {layer(R"(, "markers": [[1, 2, "a", 4]])"), "invalid length 4, expected fewer elements in array"},
        {layer(R"(, "markers": [{"label": "a"}])"), "missing field `time`"},
        {layer(R"(, "markers": [5])"), "invalid type: integer `5`, expected struct Marker"},
    };
    // The duplicate `id` row holds only if js passes on both keys, so it also relies on the parser
    // not merging them. The JSON is printed on a mismatch because the rows have no names.
    for (const auto& r : rows) EXPECT_EQ(message(read_layer(js(r.json))), r.message) << r.json;
}

// Comparing with a default Layer covers all fields that operator== looks at, but it would still
// pass if a default changed, since both sides would change together. The literal checks after it
// pin the main defaults to fixed values.
TEST(ReadLayer, FillsEveryAbsentFieldWithItsDefault) {
    const Layer l = read_ok(layer());
    Layer expected;
    expected.id = 1;
    expected.content = content::Null{};
    expected.out_point = 5;
    EXPECT_EQ(l, expected);
    EXPECT_EQ(l.transform.scale.value, AnimVec3(Vec3{1, 1, 1}));
    EXPECT_EQ(l.transform.opacity.value, AnimNumber(1.0));
    EXPECT_EQ(l.material, (Material{true, 1, 1}));
    EXPECT_EQ(l.blend, BlendMode::Normal);
    EXPECT_EQ(l.label, LabelColor::None);
    EXPECT_TRUE(l.visible && l.effects_on);
}

TEST(ReadLayer, ReadsEveryField) {
    // The keys are shuffled and nearly all values differ from their defaults, so a field that is
    // skipped or mixed up shows. Alternative spellings are mixed in: `{"aqua": null}` for a label,
    // and arrays for the material, the mask and one expression. `note`, `skew`, the matte's
    // `feather` and the marker's `colour` are unknown keys inside nested records.
    const Layer l = read_ok(R"({"out_point": 9, "name": "Title", "label": {"aqua": null}, "in_point": 1,
        "start": 2, "stretch": 0.5, "reversed": true, "three_d": true, "visible": false, "solo": true,
        "locked": true, "shy": true, "dizore_blur": true, "effects_on": false, "blend": {"multiply": null},
        "parent": 4, "id": 3, "content": {"type": "adjustment"}, "effects": [],
        "time_remap": {"keys": [{"t": 0, "v": 0}, {"t": 1, "v": 2}], "expr": {"source": "time"}},
        "transform": {"opacity": {"value": 0.5, "expr": null, "note": 1}, "skew": 5,
                      "rotation": {"keys": [{"t": 0, "v": 1, "interp_out": {"bezier": {}}}]},
                      "position": {"value": [0, 0, 1e9], "expr": ["p", false]}},
        "matte": {"mode": "luma", "layer": 4, "feather": 1},
        "material": [false, 0.5],
        "markers": [{"time": 1, "label": "cut", "colour": "red"}],
        "masks": [[{"value": {"vertices": [{"point": [0, 0]}], "closed": true}}, "subtract", true]]})");
    EXPECT_EQ(l.id, 3u);
    EXPECT_EQ(l.name, "Title");
    EXPECT_EQ(l.label, LabelColor::Aqua);
    EXPECT_EQ(l.in_point, 1);
    EXPECT_EQ(l.out_point, 9);
    EXPECT_EQ(l.start, 2);
    EXPECT_EQ(l.stretch, 0.5);
    EXPECT_TRUE(l.reversed && l.three_d && !l.visible && l.solo && l.locked && l.shy && l.dizore_blur);
    EXPECT_FALSE(l.effects_on);
    EXPECT_EQ(l.blend, BlendMode::Multiply);
    EXPECT_EQ(l.parent, 4u);
    EXPECT_EQ(content_kind(l.content), ContentKind::Adjustment);
    ASSERT_TRUE(l.time_remap);
    ASSERT_TRUE(l.time_remap->value.track());
    EXPECT_EQ(l.time_remap->value.track()->keys().size(), 2u);
    // The expression gave no `enabled`, so it defaults to on.
    EXPECT_EQ(l.time_remap->expr, (Expression{"time", true}));
    // `"expr": null` means no expression, and the unknown `note` beside it is ignored.
    EXPECT_EQ(l.transform.opacity, (Prop<double>{0.5, std::nullopt}));
    // 1e9 is the largest coordinate accepted. The expression here was written as an array, source
    // first and then the flag.
    EXPECT_EQ(l.transform.position, (Prop<Vec3>{Vec3{0, 0, 1e9}, Expression{"p", false}}));
    ASSERT_TRUE(l.transform.rotation.value.track());
    EXPECT_EQ(l.transform.rotation.value.track()->keys().at(0).interp_out, animation::Interp::Bezier);
    // The transform was given without a scale, so a partly filled record still takes its own
    // defaults.
    EXPECT_EQ(l.transform.scale.value, AnimVec3(Vec3{1, 1, 1}));
    EXPECT_EQ(l.matte, (Matte{4, MatteMode::Luma}));
    // The array held two of three elements and the last fell back to 1. A matte array cannot be
    // cut short like this, because both of its fields are required.
    EXPECT_EQ(l.material, (Material{false, 0.5, 1}));
    // The marker gave a time and a label; the number between them defaults to 0.
    EXPECT_EQ(l.markers, (std::vector<Marker>{{1, 0, "cut"}}));
    ASSERT_EQ(l.masks.size(), 1u);
    const Mask& m = l.masks[0];
    EXPECT_EQ(m.mode, MaskMode::Subtract);
    EXPECT_TRUE(m.inverted);
    ASSERT_TRUE(m.path.constant());
    EXPECT_TRUE(m.path.constant()->closed);
    // The mask array stopped after its third element, so feather and opacity come from the
    // defaults.
    EXPECT_EQ(m.feather, AnimNumber(0.0));
    EXPECT_EQ(m.opacity, AnimNumber(1.0));
    // Unknown keys inside nested records are dropped; they do not move up into the layer's extra
    // keys.
    EXPECT_TRUE(l.extra.entries.empty());
}

// These three are optional in the record, so null has a meaning for them. Other keys refuse it:
// the table above has `visible`, `material`, `effects`, `transform` and `masks` failing on null.
TEST(ReadLayer, ReadsNullsAsAbsentWhereAllowed) {
    const Layer l = read_ok(layer(R"(, "parent": null, "matte": null, "time_remap": null)"));
    EXPECT_FALSE(l.parent);
    EXPECT_FALSE(l.matte);
    EXPECT_FALSE(l.time_remap);
}

TEST(ReadLayer, ReadsAMaskWithItsDefaults) {
    const Layer l = read_ok(mask(R"(, "mode": {"add": null})"));
    ASSERT_EQ(l.masks.size(), 1u);
    Mask expected;
    // Both tangents of a vertex and the closed flag were left out of the JSON, so their defaults
    // are written here: empty tangents and an open path.
    expected.path = animation::Path{{{Vec2{0, 0}, {}, {}}, {Vec2{10, 0}, {}, {}}}, false};
    EXPECT_EQ(l.masks[0], expected);
    // Mask parameters take no expression: it is passed over.
    EXPECT_EQ(read_ok(mask(R"(, "feather": {"value": 2, "expr": {"source": "x"}})")).masks.at(0).feather,
              AnimNumber(2.0));
    // 4096 is the largest number of vertices accepted; one more gives the error listed in
    // WordsEveryFailure.
    EXPECT_EQ(read_ok(with_mask(R"({"path": {"value": {"vertices": )" + vertices(4096) + "}}}")).masks.size(), 1u);
}

// Whole numbers that code puts into a tree are signed; where they are not negative they
// read as the unsigned numbers the parser makes.
TEST(ReadLayer, ReadsNonNegativeNumbersBuiltInCode) {
    platform::json::Value v = js(R"({"id": 1, "in_point": 0, "out_point": 5,
        "effects": [{"kind": "blur", "radius": {"value": 2}}],
        "content": {"type": "text", "text": "a", "style": {"family": "Inter", "size": {"value": 12}},
        "fill": {"value": [1, 1, 1]}}})");
    // Replaces the parsed 1 with a signed 5, so the check on the id also proves that the new value
    // was the one read. The kind is replaced in the same way, while `weight` is a new key that the
    // text did not have.
    v["id"] = std::int64_t{5};
    v["effects"][0]["kind"] = std::int64_t{0};
    v["content"]["style"]["weight"] = std::int64_t{700};
    // Reads the tree directly, as a round trip through text would turn the signed numbers back
    // into the parser's unsigned ones.
    auto l = layer_from_value(v);
    ASSERT_TRUE(l) << message(l);
    EXPECT_EQ(l->id, 5u);
    EXPECT_EQ(l->effects.size(), 1u);
    EXPECT_EQ(std::get<TextLayer>(l->content).style.weight, 700u);
}

TEST(ReadLayer, KeepsUnknownKeysInExtraByTheirBytes) {
    // The unknown keys arrive as note, Zeta, alpha, note and come out sorted by byte value.
    // Capital Z is 0x5A and small a is 0x61, so Zeta comes before alpha.
    const Layer l = read_ok(layer(R"(, "note": {"a": 1}, "Zeta": 1, "alpha": 2, "note": 3)"));
    std::string keys;
    for (const auto& [key, v] : l.extra.entries) keys += key + "=" + platform::json::dump(v) + ";";
    // A repeated unknown key keeps its last value.
    EXPECT_EQ(keys, "Zeta=1;alpha=2;note=3;");

    // layer_from_value must keep unknown keys and word its errors just as read_layer does.
    auto one = layer_from_value(js(layer(R"(, "template_field": "title")")));
    ASSERT_TRUE(one) << message(one);
    // at() throws if the key was dropped, which also fails the test.
    EXPECT_EQ(one->extra.entries.at("template_field"), "title");
    EXPECT_EQ(message(layer_from_value(js("[1]"))), "invalid type: sequence, expected struct Layer");
}
