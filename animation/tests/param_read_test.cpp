/*
 * Feeds small JSON texts to the animation readers and checks the exact error wording or the value
 * that comes out. In the tables a row names a wrapper, a wording style, a text and the expected
 * message, and check_rows runs them. The wrappers turn a result into a plain string, empty on
 * success, so readers for different value types share one table. Whole strings are compared, so a
 * change in wording, or in the order in which fields are checked, makes rows fail. The tests share
 * nothing but constants and can run in any order.
 */
#include <gtest/gtest.h>

#include "animation/param_read.hpp"

using namespace animation;
using platform::json::ReadStyle;
using platform::json::Value;

namespace {

// Records a parse failure with its text and carries on with a default Value. EXPECT is used
// because a googletest ASSERT cannot stand in a function that returns a value.
Value js(const char* text) {
    auto v = platform::json::parse(text);
    EXPECT_TRUE(v) << text;
    return v ? *v : Value();
}

// The wordings of the three families of callers.
const ReadStyle kProject{.null_text = "null", .tuple = ReadStyle::Tuple::SequenceOfF64};
// Keeps the defaults of ReadStyle. In the tables that words null as "unit value" and a short pair
// as "an array of length 2", where kProject says "null" and "a sequence of 2 f64 values".
const ReadStyle kShapes{};
// Differs from kProject in two ways: {"bezier": {}} is refused with "expected unit" where kProject
// accepts it, and a surplus element is reported as "expected fewer elements in array" instead of
// with the expected count.
const ReadStyle kMask{.null_text = "null",
                      .word_body_accepts_empty_object = false,
                      .surplus = ReadStyle::Surplus::FewerInArray,
                      .tuple = ReadStyle::Tuple::SequenceOfF64};

using ErrorOf = std::string (*)(const Value&, const ReadStyle&);

// Drops the value and keeps the message, or "" on success. Each instance has the signature of
// ErrorOf, so param_error<double> and param_error<Path> can sit in the same table.
template <class T>
std::string param_error(const Value& v, const ReadStyle& s) {
    auto r = read_param<T>(v, s);
    return r ? "" : r.error().message;
}

// Takes the key's own JSON, not a parameter that holds it, so a row reaches the key reader without
// passing the parameter's checks first.
template <class T>
std::string key_error(const Value& v, const ReadStyle& s) {
    auto r = read_key<T>(v, s);
    return r ? "" : r.error().message;
}

std::string loop_error(const Value& v, const ReadStyle& s) {
    auto r = read_loop_buffered(v, s);
    return r ? "" : r.error().message;
}

std::string wiggle_error(const Value& v, const ReadStyle& s) {
    auto r = read_wiggle_buffered(v, s);
    return r ? "" : r.error().message;
}

// Leaves out the third argument of read_prop, so the expression is worded by the same style as the
// parameter.
std::string prop_error(const Value& v, const ReadStyle& s) {
    auto r = read_prop<double>(v, s);
    return r ? "" : r.error().message;
}

// A property whose expression is worded as a mask's record while its keys are not.
std::string prop_mask_expr_error(const Value& v, const ReadStyle& s) {
    auto r = read_prop<double>(v, s, kMask);
    return r ? "" : r.error().message;
}

// Expected both when no form is given and when two are: {} and {"value": 1, "keys": []} end here
// alike.
constexpr const char* kExactlyOne =
    "the animation is invalid: a parameter needs exactly one of value, keys or separate";
// Expected when a Vec2 gets three parts, when a part is itself separated into an empty list, and
// when a double or a PointList is given separate parts.
constexpr const char* kSeparate = "the animation is invalid: separate parts do not match the value";
constexpr const char* kNotFinite = "the animation is invalid: a value is not a finite number in range";

// The style points to one of the constants above, which live as long as the program, so the
// pointer stays valid.
struct Row {
    ErrorOf read;
    const ReadStyle* style;
    const char* json;
    const char* error;  // "" when the reading succeeds
};

// Contents are compared, not addresses, because the reader returns a std::string. EXPECT_EQ lets
// the loop go on after a mismatch, so one run lists every wrong row, with its JSON to find it by.
void check_rows(std::span<const Row> rows) {
    for (const auto& r : rows) EXPECT_EQ(r.read(js(r.json), *r.style), r.error) << r.json;
}

}  // namespace

// Rows turn on what counts as present. A null value is the same as none, so {"value": null} has no
// form, while an empty keys list is present and clashes with value. The format number and the
// wiggle range matter only beside keys in these rows: "v": 7 and a frequency of 5000 pass with a
// constant value, but "v": 2 and the same frequency are refused with keys.
TEST(ParamRead, ChoosesTheFormAndWordsEveryFailure) {
    const auto num = param_error<double>;
    // Some expected texts depend on order. A duplicate value is reported before its content is
    // judged, so "broken" gives no type error. "v": 0 passes the version check and then fails for
    // having no key. In the array form [1, null, null] has three elements but the message says 4,
    // so that number is not the array's size.
    const Row rows[] = {
        {num, &kProject, R"({"value": 2.5e3})", ""},
        {num, &kProject, "2", "invalid type: integer `2`, expected struct ParamIn"},
        {num, &kShapes, "null", "invalid type: unit value, expected struct ParamIn"},
        {num, &kProject, "{}", kExactlyOne},
        {num, &kProject, R"({"value": null})", kExactlyOne},
        {num, &kProject, R"({"value": 1, "keys": []})", kExactlyOne},
        {num, &kProject, R"({"value": 1, "v": 7, "spatial": true, "note": [1, 2]})", ""},
        {num, &kProject, R"({"keys": [], "v": 2})",
         "this animation was saved by a newer version (format 2, this app reads up to 1)"},
        {num, &kProject, R"({"keys": [], "v": 0})", "the animation is invalid: an animation needs at least one key"},
        {num, &kProject, R"({"value": 1, "wiggle": {"frequency": 5000, "amount": 1}})", ""},
        {num, &kProject, R"({"keys": [{"t": 0, "v": 1}], "wiggle": {"frequency": 5000, "amount": 1}})",
         "the animation is invalid: the wiggle settings are out of range"},
        {num, &kProject, R"({"value": 1, "spatial": null})", "invalid type: null, expected a boolean"},
        {num, &kProject, R"({"value": 1, "v": 1.0})", "invalid type: floating point `1.0`, expected u32"},
        {num, &kProject, R"({"value": 1, "v": -1})", "invalid value: integer `-1`, expected u32"},
        {num, &kProject, R"({"value": 1, "value": "broken"})", "duplicate field `value`"},
        {num, &kProject, R"({"value": "1"})", "invalid type: string \"1\", expected f64"},
        {num, &kProject, R"({"keys": {}})", "invalid type: map, expected a sequence"},
        {num, &kProject, R"({"keys": [5]})", "invalid type: integer `5`, expected struct Key"},
        {num, &kProject, R"({"separate": 1})", "invalid type: integer `1`, expected a sequence"},
        {num, &kProject, "[1, null, null, false, null, null, null, null]", ""},
        {num, &kProject, "[1, null, null]", "invalid length 4, expected struct ParamIn with 8 elements"},
        {num, &kProject, "[1, null, null, false, null, null, null, null, null]",
         "invalid length 9, expected 8 elements in sequence"},
        {num, &kMask, "[1, null, null, false, null, null, null, null, null]",
         "invalid length 9, expected fewer elements in array"},
        // Separate parts are read and converted one by one, before the whole is converted.
        {num, &kProject, R"({"separate": []})", kSeparate},
        {num, &kProject, R"({"separate": [{"value": 1}]})", kSeparate},
        {num, &kProject, R"({"separate": [{"value": 1e10}]})", kNotFinite},
        {param_error<Vec2>, &kProject, R"({"separate": [{"value": 1}, {"value": 2}, {"value": 3}]})", kSeparate},
        {param_error<Vec2>, &kProject, R"({"separate": [{"value": 1}, {"separate": []}]})", kSeparate},
        {param_error<Vec2>, &kProject, R"({"separate": [{"value": 1}, {"value": true}]})",
         "invalid type: boolean `true`, expected f64"},
        {param_error<Path>, &kShapes, R"({"value": {"vertices": []}, "separate": []})", kExactlyOne},
    };
    check_rows(rows);
}

// Coordinates are accepted up to 1e9 in size, both ends included: [1e9, -1e9] passes, while 1e10
// and, in a path point, 1.0000001e9 are refused. Color components are not held to 0 to 1: [2, -1,
// 0, 1] passes.
TEST(ParamRead, ReadsTheValueOfEachKind) {
    // Of several missing fields the first is named, so {"g": 0} complains of r although b is
    // absent too. A vertex may be an array or an object, and its point is required in both: []
    // fails with length 0, and an object with just a tangent fails with the missing field.
    const Row rows[] = {
        {param_error<Vec2>, &kProject, R"({"value": [1, 2.5]})", ""},
        {param_error<Vec2>, &kProject, R"({"value": [1, 2, 3]})", "invalid length 3, expected 2 elements in sequence"},
        {param_error<Vec2>, &kProject, R"({"value": [1]})", "invalid length 1, expected a sequence of 2 f64 values"},
        {param_error<Vec2>, &kProject, R"({"value": {"x": 1, "y": 2}})",
         "invalid type: map, expected a sequence of 2 f64 values"},
        {param_error<Vec2>, &kShapes, R"({"value": [1]})", "invalid length 1, expected an array of length 2"},
        {param_error<Vec2>, &kProject, R"({"value": [1e10, 0]})", kNotFinite},
        {param_error<Vec2>, &kProject, R"({"value": [1e9, -1e9]})", ""},
        {param_error<Vec3>, &kProject, R"({"value": [1, 2]})", "invalid length 2, expected a sequence of 3 f64 values"},
        {param_error<Vec3>, &kProject, R"({"value": [1, 2, null]})", "invalid type: null, expected f64"},
        {param_error<Color>, &kProject, R"({"value": {"r": 1, "g": 0}})", "missing field `b`"},
        {param_error<Color>, &kProject, R"({"value": {"g": 0}})", "missing field `r`"},
        {param_error<Color>, &kProject, R"({"value": [1, 0.5]})",
         "invalid length 2, expected struct Color with 4 elements"},
        {param_error<Color>, &kProject, R"({"value": [1, 0.5, 0, 1, 0]})",
         "invalid length 5, expected 4 elements in sequence"},
        {param_error<Color>, &kProject, R"({"value": "#ffffff"})",
         "invalid type: string \"#ffffff\", expected struct Color"},
        {param_error<Color>, &kProject, R"({"value": [2, -1, 0, 1]})", ""},
        {param_error<PointList>, &kProject, R"({"value": [[0, 0], [1, 1, 1]]})",
         "invalid length 3, expected 2 elements in sequence"},
        {param_error<PointList>, &kProject, R"({"value": {}})", "invalid type: map, expected a sequence"},
        {param_error<PointList>, &kProject, R"({"separate": []})", kSeparate},
        {param_error<Path>, &kShapes, R"({"value": [false]})",
         "invalid length 1, expected struct Path with 2 elements"},
        {param_error<Path>, &kShapes, R"({"value": {"closed": null, "vertices": []}})",
         "invalid type: unit value, expected a boolean"},
        {param_error<Path>, &kShapes, R"({"value": {"vertices": [[]]}})",
         "invalid length 0, expected struct Vertex with 3 elements"},
        {param_error<Path>, &kShapes, R"({"value": {"vertices": [{"point": [0, 0, 0]}]}})",
         "invalid length 3, expected 2 elements in sequence"},
        {param_error<Path>, &kMask, R"({"value": {"vertices": [{"point": [0, 0, 0]}]}})",
         "invalid length 3, expected fewer elements in array"},
        {param_error<Path>, &kShapes, R"({"value": {"vertices": [{"in_tangent": [0, 0]}]}})", "missing field `point`"},
        {param_error<Path>, &kShapes, R"({"value": {"vertices": [7]}})",
         "invalid type: integer `7`, expected struct Vertex"},
        {param_error<Path>, &kShapes, R"({"value": {"closed": true}})", "missing field `vertices`"},
        {param_error<Path>, &kShapes, R"({"keys": [{"t": 0, "v": null}]})",
         "invalid type: unit value, expected struct Path"},
        {param_error<Path>, &kShapes, R"({"value": {"vertices": [{"point": [1.0000001e9, 0]}]}})",
         "the animation is invalid: a path point is not a finite number in range"},
    };
    check_rows(rows);

    // The fourth component may be left out and becomes 1, which is why three elements pass here
    // while two fail in the table.
    auto color = read_param<Color>(js(R"({"value": [1, 0.5, 0]})"), kProject);
    ASSERT_TRUE(color);
    EXPECT_EQ(*color->constant(), (Color{1, 0.5, 0, 1}));

    // A vertex array lists the point, the in tangent and the out tangent. The first vertex stops
    // after its point and gets zero tangents; the second must spell out [0, 0] to reach its out
    // tangent [0, 20]. closed is absent and reads as false.
    auto path = read_param<Path>(js(R"({"value": {"vertices": [[[0, 0]], [[50, 0], [0, 0], [0, 20]]]}})"), kShapes);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path->constant(), (Path{{Vertex{{0, 0}, {}, {}}, Vertex{{50, 0}, {}, {0, 20}}}, false}));

    // An empty list is a real value, unlike null, so the parameter has a constant with no points.
    auto curve = read_param<PointList>(js(R"({"value": []})"), kProject);
    ASSERT_TRUE(curve);
    EXPECT_TRUE(curve->constant()->points.empty());

    // A Color separates into four parts, alpha included, and each is a full parameter of its own:
    // here three constants and one track with a single key.
    auto split = read_param<Color>(
        js(R"({"separate": [{"value": 1}, {"value": 0}, {"value": 0}, {"keys": [{"t": 0, "v": 1}]}]})"), kProject);
    ASSERT_TRUE(split);
    // Has to be an ASSERT, since indexing [3] below would run past the end of a shorter list.
    ASSERT_EQ(split->separate()->size(), 4u);
    EXPECT_EQ(*(*split->separate())[1].constant(), 0.0);
    EXPECT_NE((*split->separate())[3].track(), nullptr);
}

// A key needs t and v; the other nine fields have defaults. Of those, the tangents take null as
// absent, while null for auto, an ease or an interpolation is a type error.
TEST(ParamRead, ReadsKeysWithTheirDefaults) {
    const auto num = key_error<double>;
    // Array elements are read left to right and a surplus is judged last: twelve elements with
    // null in third place fail on that null, twelve good ones on the length. An interpolation is a
    // name, or a map with a single key whose body is null or, outside kMask, {}. Unknown fields
    // are skipped whole, so the t inside "other" is no duplicate.
    const Row rows[] = {
        {num, &kProject, "[0]", "invalid length 1, expected struct Key with 11 elements"},
        {num, &kProject, "[]", "invalid length 0, expected struct Key with 11 elements"},
        {num, &kProject, "[0, 1, null, null, null, null, null, null, null, null, null, null]",
         "invalid type: null, expected string or map"},
        {num, &kProject, R"([0, 1, "linear", "linear", [0, 0.5], [0, 0.5], false, false, false, null, null, 1])",
         "invalid length 12, expected 11 elements in sequence"},
        {num, &kMask, R"([0, 1, "linear", "linear", [0, 0.5], [0, 0.5], false, false, false, null, null, 1])",
         "invalid length 12, expected fewer elements in array"},
        {num, &kProject, R"({"t": 0})", "missing field `v`"},
        {num, &kProject, R"({"roving": true})", "missing field `t`"},
        {num, &kProject, R"({"t": "0", "v": 1})", "invalid type: string \"0\", expected f64"},
        {num, &kProject, R"({"t": 0, "v": null})", "invalid type: null, expected f64"},
        {num, &kProject, R"({"t": 0, "v": 1, "t": 1})", "duplicate field `t`"},
        {num, &kProject, R"({"t": 0, "v": 1, "interp_out": {"bezier": null}, "interp_in": {"bezier": {}}})", ""},
        {num, &kMask, R"({"t": 0, "v": 1, "interp_in": {"bezier": {}}})", "invalid type: map, expected unit"},
        {num, &kProject, R"({"t": 0, "v": 1, "interp_out": "Bezier"})",
         "unknown variant `Bezier`, expected one of `linear`, `bezier`, `hold`"},
        {num, &kProject, R"({"t": 0, "v": 1, "interp_out": {"bezier": 1}})",
         "invalid type: integer `1`, expected unit"},
        {num, &kProject, R"({"t": 0, "v": 1, "interp_out": {"bezier": null, "hold": null}})",
         "invalid value: map, expected map with a single key"},
        {num, &kProject, R"({"t": 0, "v": 1, "interp_out": {}})", "invalid value: map, expected map with a single key"},
        {num, &kShapes, R"({"t": 0, "v": 1, "interp_out": null})", "invalid type: unit value, expected string or map"},
        {num, &kProject, R"({"t": 0, "v": 1, "ease_in": {"speed": 2}})", "missing field `influence`"},
        {num, &kProject, R"({"t": 0, "v": 1, "ease_in": [2]})",
         "invalid length 1, expected struct Ease with 2 elements"},
        {num, &kProject, R"({"t": 0, "v": 1, "ease_in": null})", "invalid type: null, expected struct Ease"},
        {num, &kProject, R"({"t": 0, "v": 1, "auto": null})", "invalid type: null, expected a boolean"},
        {num, &kProject, R"({"t": 0, "v": 1, "auto": 1})", "invalid type: integer `1`, expected a boolean"},
        {num, &kProject, R"({"t": 0, "v": 1, "tangent_in": null, "tangent_out": null, "other": {"t": []}})", ""},
        {key_error<Vec2>, &kProject, R"({"t": 0, "v": [0, 0], "tangent_in": 5})",
         "invalid type: integer `5`, expected a sequence of 2 f64 values"},
    };
    check_rows(rows);

    // Fields not named here take their defaults. The object, the two-element array and the object
    // with a null tangent must each give exactly this key.
    const Key<double> plain{.time = 2, .value = 5};
    EXPECT_EQ(read_key<double>(js(R"({"t": 2, "v": 5})"), kProject).value(), plain);
    EXPECT_EQ(read_key<double>(js("[2, 5]"), kProject).value(), plain);
    EXPECT_EQ(read_key<double>(js(R"({"t": 2, "v": 5, "tangent_in": null})"), kProject).value(), plain);

    // Gives the nine optional fields values other than their defaults, in the order of the array
    // form, so swapped eases, interpolations or tangents would show. The text mixes spellings: one
    // ease is an array, the other an object with influence before speed.
    const Key<double> full{2, 5, Interp::Bezier, Interp::Hold, {1, 0.5}, {3, 0.25}, true, true, true, 4.0, -4.0};
    EXPECT_EQ(read_key<double>(js(R"([2, 5, "bezier", {"hold": {}}, [1, 0.5], {"influence": 0.25, "speed": 3},
                                      true, true, true, 4, -4])"),
                               kProject)
                  .value(),
              full);
}

TEST(ParamRead, ReadsLoopsAndWiggles) {
    // The count must fit 32 bits: 4294967296 is one too large, while 4294967295 is read further
    // down. A whole number out of range is an invalid value, but 2.5 is an invalid type. Mode
    // names are matched with case, so Cycle is unknown, and a bare "cycle" is refused because a
    // loop has to be an object or an array.
    const Row rows[] = {
        {loop_error, &kProject, R"({"keys": 2})", "missing field `mode`"},
        {loop_error, &kProject, R"({"mode": "ping-pong", "keys": 4294967296})",
         "invalid value: integer `4294967296`, expected u32"},
        {loop_error, &kProject, R"({"mode": "ping-pong", "keys": 2.5})",
         "invalid type: floating point `2.5`, expected u32"},
        {loop_error, &kProject, R"({"mode": "Cycle"})",
         "unknown variant `Cycle`, expected one of `cycle`, `ping-pong`, `offset`, `continue`"},
        {loop_error, &kProject, R"(["offset", 2, 3])", "invalid length 3, expected 2 elements in sequence"},
        {loop_error, &kProject, "[]", "invalid length 0, expected struct Loop with 2 elements"},
        {loop_error, &kProject, R"("cycle")", "invalid type: string \"cycle\", expected struct Loop"},
        {wiggle_error, &kProject, R"({"octaves": 2})", "missing field `frequency`"},
        {wiggle_error, &kProject, "[2]", "invalid length 1, expected struct Wiggle with 5 elements"},
        {wiggle_error, &kProject, "[2, 10, 3, 0.5, 1, 0]", "invalid length 6, expected 5 elements in sequence"},
        {wiggle_error, &kProject, R"({"frequency": 2, "amount": 10, "seed": -3})",
         "invalid value: integer `-3`, expected u32"},
    };
    check_rows(rows);

    // keys may be left out, here and in the array form, and becomes 0.
    EXPECT_EQ(read_loop_buffered(js(R"({"mode": "ping-pong"})"), kProject).value(), (Loop{LoopMode::PingPong, 0}));
    EXPECT_EQ(read_loop_buffered(js(R"({"mode": "continue", "keys": 4294967295})"), kProject).value(),
              (Loop{LoopMode::Continue, 4294967295u}));
    EXPECT_EQ(read_loop_buffered(js(R"(["offset"])"), kProject).value(), (Loop{LoopMode::Offset, 0}));
    // Only frequency and amount are needed. The absent fields become octaves 1, falloff 0.5 and
    // seed 0.
    EXPECT_EQ(read_wiggle_buffered(js(R"({"frequency": 2, "amount": 10, "note": null})"), kProject).value(),
              (Wiggle{2, 10, 1, 0.5, 0}));
    // A short array leaves its tail to the defaults: the third element sets octaves, and falloff
    // and seed stay 0.5 and 0.
    EXPECT_EQ(read_wiggle_buffered(js("[2, 10, 3]"), kProject).value(), (Wiggle{2, 10, 3, 0.5, 0}));

    // null stands for an absent loop or wiggle inside a parameter.
    auto keyed = read_param<double>(js(R"({"keys": [{"t": 0, "v": 1}], "loop_in": null, "loop_out": {"mode": "cycle"},
                                           "wiggle": null})"),
                                    kProject);
    ASSERT_TRUE(keyed);
    EXPECT_FALSE(keyed->track()->loop_in);
    // A loop with 0 keys is still a present loop, unlike the empty loop_in above.
    EXPECT_EQ(keyed->track()->loop_out, (Loop{LoopMode::Cycle, 0}));
    EXPECT_FALSE(keyed->track()->wiggle);
}

// A property is a parameter object with an optional expr beside the form. It has no array form, so
// [5] is refused although a parameter can be an array, and an expr alone is not enough, since one
// of the three forms is still needed.
TEST(ParamRead, ReadsPropertiesWithTheirExpression) {
    // expr may be null, but a second expr is a duplicate even when it is null. The last two rows
    // use two styles at once: the expression's three elements get the kMask wording, while the
    // key's twelve keep that of kProject. The line break inside the last text is plain JSON white
    // space.
    const Row rows[] = {
        {prop_error, &kProject, R"({"expr": {"source": "time"}})", kExactlyOne},
        {prop_error, &kProject, R"([5])", "invalid type: sequence, expected struct Prop"},
        {prop_error, &kProject, "5", "invalid type: integer `5`, expected struct Prop"},
        {prop_error, &kProject, R"({"value": 5, "expr": {"enabled": false}})", "missing field `source`"},
        {prop_error, &kProject, R"({"value": 5, "expr": {"source": null}})", "invalid type: null, expected a string"},
        {prop_error, &kProject, R"({"value": 5, "expr": {"source": "a"}, "expr": null})", "duplicate field `expr`"},
        // The expression is read while the object is walked, the parameter after it.
        {prop_error, &kProject, R"({"value": "bad", "expr": 5})",
         "invalid type: integer `5`, expected struct Expression"},
        {prop_error, &kMask, R"({"value": 5, "expr": ["a", false, 1]})",
         "invalid length 3, expected fewer elements in array"},
        {prop_mask_expr_error, &kProject, R"({"value": 5, "expr": ["a", false, 1]})",
         "invalid length 3, expected fewer elements in array"},
        {prop_mask_expr_error, &kProject, R"({"keys": [[0, 1, "linear", "linear", [0, 0.5], [0, 0.5], false, false,
         false, null, null, 1]]})",
         "invalid length 12, expected 11 elements in sequence"},
    };
    check_rows(rows);

    struct Good {
        const char* json;
        std::optional<Expression> expr;
    };
    // expr may come before or after the value. enabled is true when left out, in the object form
    // and the array form alike.
    const Good good[] = {
        {R"({"value": 5, "expr": {"source": "time * 2"}, "note": 1})", Expression{"time * 2", true}},
        {R"({"expr": {"source": "s", "enabled": false}, "value": 5})", Expression{"s", false}},
        {R"({"value": 5, "expr": null})", std::nullopt},
        {R"({"value": 5, "expr": ["s"]})", Expression{"s", true}},
        {R"({"value": 5, "expr": ["s", false]})", Expression{"s", false}},
    };
    for (const auto& g : good) {
        auto p = read_prop<double>(js(g.json), kProject);
        // The message is built only when the assertion fails, so error() is called only when there
        // is an error to read. A failure ends the test here, before p is dereferenced.
        ASSERT_TRUE(p) << g.json << ": " << p.error().message;
        EXPECT_EQ(*p, (Prop<double>{5.0, g.expr})) << g.json;
    }
}

// Names are matched exactly. An unknown field name maps to Ignored, while an unknown loop mode is
// an error.
TEST(ParamRead, MapsKeysToFields) {
    EXPECT_EQ(param_field_from_str("value"), ParamField::Value);
    EXPECT_EQ(param_field_from_str("separate"), ParamField::Separate);
    EXPECT_EQ(param_field_from_str("Value"), ParamField::Ignored);
    // expr belongs to the property around the parameter, so the parameter's own lookup does not
    // know it.
    EXPECT_EQ(param_field_from_str("expr"), ParamField::Ignored);
    EXPECT_EQ(key_field_from_str("t"), KeyField::T);
    EXPECT_EQ(key_field_from_str("tangent_out"), KeyField::TangentOut);
    // The JSON name is t; time is the name of the C++ member.
    EXPECT_EQ(key_field_from_str("time"), KeyField::Ignored);
    EXPECT_EQ(wiggle_field_from_str("seed"), WiggleField::Seed);
    EXPECT_EQ(wiggle_field_from_str("speed"), WiggleField::Ignored);
    EXPECT_EQ(loop_mode_from_str("continue").value(), LoopMode::Continue);
    EXPECT_EQ(loop_mode_from_str("pingpong").error().message,
              "unknown variant `pingpong`, expected one of `cycle`, `ping-pong`, `offset`, `continue`");
}
