/*
 * Checks the JSON text that the animation writers produce, then feeds written values back through
 * the readers. The first tests build keys, tracks and properties in C++ and compare the dumped
 * text, so field order and number format count. Defaults are left out of keys and vertex tangents,
 * but loops and wiggles are written in full. The last two tests use param_from_json and
 * param_to_json, which work from a Kind given at run time and a flag for the expression.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "animation/param_read.hpp"
#include "animation/param_write.hpp"
#include "animation/track.hpp"

using namespace animation;
using platform::json::dump;
using platform::json::Value;

namespace {

// Comes out as null in the dumps below, as infinity does, because JSON has no numeral for either.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Reports a text that is not JSON at once. The last test expects refusals, and a typing slip there
// could otherwise pass for one.
Value js(const char* text) {
    auto v = platform::json::parse(text);
    EXPECT_TRUE(v) << text;
    return v ? *v : Value();
}

// Goes through track_from_keys, which can refuse the keys. Callers must pass keys that form a
// valid track, because the result is dereferenced after the check.
template <class T>
Animated<T> keyed(std::vector<Key<T>> keys) {
    auto track = track_from_keys<T>(std::move(keys));
    EXPECT_TRUE(track);
    return Animated<T>(std::move(*track));
}

}  // namespace

// Keys go straight to key_to_value without joining a track, so times and values that are not
// finite can be tried too.
TEST(ParamWrite, WritesKeysLeavingOutWhatAbsenceMeans) {
    struct Row {
        Key<double> key;
        const char* json;
    };
    // An ease is left out when it equals speed 0 and influence one third. -0.0 equals 0, so it is
    // dropped; an influence of 0.34 differs, so both fields are written; NaN equals nothing, so it
    // is written as null. Flags appear only when true, and interpolations only when not linear.
    const Row rows[] = {
        {{.time = 0, .value = 1}, R"({"t":0.0,"v":1.0})"},
        {{.time = 1, .value = 2, .interp_in = Interp::Bezier, .interp_out = Interp::Hold},
         R"({"t":1.0,"v":2.0,"interp_in":"bezier","interp_out":"hold"})"},
        {{.time = 0, .value = 1, .ease_in = {-0.0, kOneThird}, .ease_out = {0, 0.34}},
         R"({"t":0.0,"v":1.0,"ease_out":{"speed":0.0,"influence":0.34}})"},
        {{.time = 0, .value = 1, .ease_in = {5, kOneThird}, .ease_out = {kNaN, kOneThird}},
         R"({"t":0.0,"v":1.0,"ease_in":{"speed":5.0,"influence":0.3333333333333333},)"
         R"("ease_out":{"speed":null,"influence":0.3333333333333333}})"},
        {{.time = 0, .value = 1, .auto_ = true, .continuous = true, .roving = true, .tangent_in = 2, .tangent_out = -2},
         R"({"t":0.0,"v":1.0,"auto":true,"continuous":true,"roving":true,"tangent_in":2.0,"tangent_out":-2.0})"},
        {{.time = kInf, .value = kNaN, .tangent_in = kNaN}, R"({"t":null,"v":null,"tangent_in":null})"},
    };
    for (const auto& r : rows) EXPECT_EQ(dump(key_to_value(r.key)), r.json);

    // The tangent of a path key is a whole path. Its point [0, 0] is still written, since zero
    // leaves out a vertex's tangents but not its point.
    Key<Path> path_key{.time = 0, .value = Path{{Vertex{{1, 2}, {}, {}}}, true}};
    path_key.tangent_out = Path{{Vertex{{0, 0}, {}, {}}}, true};
    EXPECT_EQ(dump(key_to_value(path_key)), R"({"t":0.0,"v":{"closed":true,"vertices":[{"point":[1.0,2.0]}]},)"
                                            R"("tangent_out":{"closed":true,"vertices":[{"point":[0.0,0.0]}]}})");
    // A key's tangent is written because it is set, whatever its size, so this all-zero Color
    // appears.
    Key<Color> color_key{.time = 0, .value = Color{1, 0.5, 0, 1}, .tangent_in = Color{0, 0, 0, 0}};
    EXPECT_EQ(dump(key_to_value(color_key)),
              R"({"t":0.0,"v":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"tangent_in":{"r":0.0,"g":0.0,"b":0.0,"a":0.0}})");
}

// Constants carry no format number, unlike keys. An Angle is written as a bare number, whole
// numbers get a decimal point, and an empty point list stays [].
TEST(ParamWrite, WritesValuesOfEveryKind) {
    EXPECT_EQ(dump(param_to_value(Animated<double>(2.5))), R"({"value":2.5})");
    EXPECT_EQ(dump(param_to_value(Animated<Angle>(Angle{90}))), R"({"value":90.0})");
    EXPECT_EQ(dump(param_to_value(Animated<Vec3>(Vec3{1, 2, kInf}))), R"({"value":[1.0,2.0,null]})");
    EXPECT_EQ(dump(param_to_value(Animated<PointList>(PointList{}))), R"({"value":[]})");
    EXPECT_EQ(dump(param_to_value(Animated<PointList>(PointList{{{0, 0}, {1, 0.5}}}))),
              R"({"value":[[0.0,0.0],[1.0,0.5]]})");
    // Zero tangents (negative zero too) are left out; a NaN tangent is written.
    const Path path{{Vertex{{0, 0}, {0, -0.0}, {kNaN, 0}}, Vertex{{5, 5}, {1, 0}, {}}}, false};
    // A tangent is kept or dropped as a pair: the NaN in x brings the 0.0 in y along.
    EXPECT_EQ(dump(param_to_value(Animated<Path>(path))),
              R"({"value":{"closed":false,"vertices":[{"point":[0.0,0.0],"out_tangent":[null,0.0]},)"
              R"({"point":[5.0,5.0],"in_tangent":[1.0,0.0]}]}})");
}

TEST(ParamWrite, WritesTracksAndSeparateParts) {
    auto track = keyed<Vec2>({{.time = 0, .value = {100, 200}, .tangent_out = Vec2{30, 0}},
                              {.time = 2, .value = {400, 200}, .tangent_in = Vec2{-30, 0}}});
    // Copies the track so that it can be changed; a new parameter is built from the copy below.
    Track<Vec2> t = *track.track();
    t.set_spatial(true);
    // Set before loop_in, yet written after it: the writer fixes the order of fields, not the
    // caller. Its 0 keys are written too.
    t.loop_out = Loop{LoopMode::Offset, 0};
    t.loop_in = Loop{LoopMode::PingPong, 2};
    t.wiggle = Wiggle{2, 0.1, 2, 0.5, 7};
    EXPECT_EQ(dump(param_to_value(Animated<Vec2>(std::move(t)))),
              R"({"v":1,"keys":[{"t":0.0,"v":[100.0,200.0],"tangent_out":[30.0,0.0]},)"
              R"({"t":2.0,"v":[400.0,200.0],"tangent_in":[-30.0,0.0]}],"spatial":true,)"
              R"("loop_in":{"mode":"ping-pong","keys":2},"loop_out":{"mode":"offset","keys":0},)"
              R"("wiggle":{"frequency":2.0,"amount":0.1,"octaves":2,"falloff":0.5,"seed":7}})");

    // A Vec2 takes two parts, and a constant may stand beside a track. The part with keys has its
    // own "v"; the object around the parts has none.
    Parts parts;
    parts.emplace_back(1.0);
    parts.push_back(keyed<double>({{.time = 0, .value = 1}, {.time = 1, .value = 2, .interp_in = Interp::Hold}}));
    EXPECT_EQ(
        dump(param_to_value(Animated<Vec2>(std::move(parts)))),
        R"({"separate":[{"value":1.0},{"v":1,"keys":[{"t":0.0,"v":1.0},{"t":1.0,"v":2.0,"interp_in":"hold"}]}]})");
}

// enabled is written only when false, because the reader takes its absence as true.
TEST(ParamWrite, WritesPropertiesWithTheExpressionLast) {
    const Animated<Vec3> v(Vec3{960, 540, 0});
    EXPECT_EQ(dump(prop_to_value(v, Expression{"time * 2", false})),
              R"({"value":[960.0,540.0,0.0],"expr":{"source":"time * 2","enabled":false}})");
    EXPECT_EQ(dump(prop_to_value(v, Expression{"time", true})),
              R"({"value":[960.0,540.0,0.0],"expr":{"source":"time"}})");
    EXPECT_EQ(dump(prop_to_value(v, std::nullopt)), R"({"value":[960.0,540.0,0.0]})");
}

// Reading what was written gives the same value; writing what was read again gives the
// same text.
TEST(ParamWrite, RoundTripsThroughTheReader) {
    // Serves the curve case at the end; param_from_json takes no style.
    const platform::json::ReadStyle style;
    struct Row {
        Kind kind;
        const char* json;
        const char* written;  // nullptr: the input is already in written form
    };
    // In the Angle row the keys come back sorted by time, "v" 0 becomes 1, and the linear
    // interpolation and the ease [0, 0.3333333333333333] vanish as defaults. The Color row gains
    // alpha 1.0 and the full loop and wiggle. The Path row keeps its -0.0, because the tangent
    // [10, -0.0] as a whole is not zero.
    const Row rows[] = {
        {Kind::Number, R"({"value": 0.75})", R"({"value":0.75})"},
        {Kind::Angle,
         R"({"v": 0, "keys": [{"t": 1.5, "v": 90, "interp_in": "bezier", "ease_in": {"speed": 0, "influence": 0.6}},
                             {"t": 0, "v": 0, "interp_out": "linear", "ease_out": [0, 0.3333333333333333]}]})",
         R"({"v":1,"keys":[{"t":0.0,"v":0.0},{"t":1.5,"v":90.0,"interp_in":"bezier",)"
         R"("ease_in":{"speed":0.0,"influence":0.6}}]})"},
        {Kind::Vec2,
         R"({"v":1,"keys":[{"t":0.0,"v":[100.0,200.0],"tangent_out":[30.0,0.0]},)"
         R"({"t":2.0,"v":[400.0,200.0],"tangent_in":[-30.0,0.0]}],"spatial":true,)"
         R"("loop_out":{"mode":"ping-pong","keys":0}})",
         nullptr},
        {Kind::Vec3, R"({"separate": [{"value": 1}, {"keys": [{"t": 0, "v": 1}, {"t": 1, "v": 2, "interp_in": "hold"}]},
                                      {"value": 1.0}]})",
         R"({"separate":[{"value":1.0},{"v":1,"keys":[{"t":0.0,"v":1.0},{"t":1.0,"v":2.0,"interp_in":"hold"}]},)"
         R"({"value":1.0}]})"},
        {Kind::Color,
         R"({"keys": [{"t": 0, "v": {"r": 1, "g": 0.25, "b": 0}}], "wiggle": {"frequency": 2, "amount": 0.1},
             "loop_in": {"mode": "cycle"}})",
         R"({"v":1,"keys":[{"t":0.0,"v":{"r":1.0,"g":0.25,"b":0.0,"a":1.0}}],"loop_in":{"mode":"cycle","keys":0},)"
         R"("wiggle":{"frequency":2.0,"amount":0.1,"octaves":1,"falloff":0.5,"seed":0}})"},
        {Kind::Path,
         R"({"value": {"closed": true, "vertices": [{"point": [0, 0]}, {"point": [50, 0], "out_tangent": [0, 20]},
                                                   {"point": [50, 50], "in_tangent": [10, -0.0]}]}})",
         R"({"value":{"closed":true,"vertices":[{"point":[0.0,0.0]},{"point":[50.0,0.0],"out_tangent":[0.0,20.0]},)"
         R"({"point":[50.0,50.0],"in_tangent":[10.0,-0.0]}]}})"},
    };
    for (const auto& r : rows) {
        auto first = param_from_json(js(r.json), r.kind, false);
        ASSERT_TRUE(first) << r.json;
        const Value written = param_to_json(first->first, std::nullopt, false);
        EXPECT_EQ(dump(written), r.written ? r.written : r.json);
        auto second = param_from_json(written, r.kind, false);
        ASSERT_TRUE(second) << dump(written);
        EXPECT_EQ(second->first, first->first) << dump(written);
        // Text is compared as well because equal values can print differently: 0.0 and -0.0
        // compare equal.
        EXPECT_EQ(dump(param_to_json(second->first, std::nullopt, false)), dump(written));
    }

    // A curve parameter through the generic reader and writer.
    auto curve = read_param<PointList>(js(R"({"keys": [{"t": 1, "v": [[0, 0], [1, 1]], "tangent_in": [[0, 1], [1, 0]]},
                                                       {"t": 0, "v": []}]})"),
                                       style);
    ASSERT_TRUE(curve);
    // Keys may hold lists of different lengths, here two points and none, and are sorted by time
    // as well.
    const Value curve_json = param_to_value(*curve);
    EXPECT_EQ(
        dump(curve_json),
        R"({"v":1,"keys":[{"t":0.0,"v":[]},{"t":1.0,"v":[[0.0,0.0],[1.0,1.0]],"tangent_in":[[0.0,1.0],[1.0,0.0]]}]})");
    EXPECT_EQ(read_param<PointList>(curve_json, style).value(), *curve);
}

// The last flag of param_from_json and param_to_json decides whether expr takes part. Reading
// without it gives the same parameter and no expression; writing without it drops an expression
// that is passed in. The unknown note is not kept.
TEST(ParamWrite, CarriesTheExpressionThroughAnEdit) {
    const Value prop = js(R"({"value": [960, 540], "expr": {"source": "time"}, "note": true})");
    auto plain = param_from_json(prop, Kind::Vec2, false);
    auto with = param_from_json(prop, Kind::Vec2, true);
    ASSERT_TRUE(plain && with);
    EXPECT_EQ(plain->first, with->first);
    EXPECT_FALSE(plain->second);
    EXPECT_EQ(with->second, (Expression{"time", true}));
    EXPECT_EQ(dump(param_to_json(with->first, with->second, true)),
              R"({"value":[960.0,540.0],"expr":{"source":"time"}})");
    EXPECT_EQ(dump(param_to_json(with->first, with->second, false)), R"({"value":[960.0,540.0]})");

    // A bare number, a "v" that is not an integer and a format newer than 1 are refused whether or
    // not the expression is read.
    for (bool flag : {false, true}) {
        EXPECT_FALSE(param_from_json(js("0.5"), Kind::Number, flag));
        EXPECT_FALSE(param_from_json(js(R"({"value": 1, "v": 1.0})"), Kind::Number, flag));
        EXPECT_FALSE(param_from_json(js(R"({"keys": [{"t": 0, "v": 1}], "v": 2})"), Kind::Number, flag));
    }
    // The same text is refused with the flag and accepted without it: the missing source matters
    // only when expr is read.
    EXPECT_FALSE(param_from_json(js(R"({"value": 1, "expr": {"enabled": false}})"), Kind::Number, true));
    EXPECT_TRUE(param_from_json(js(R"({"value": 1, "expr": {"enabled": false}})"), Kind::Number, false));
    // The array is a complete parameter in positional form, but a property has to be an object.
    EXPECT_FALSE(param_from_json(js(R"([1, null, null, false, null, null, null, null])"), Kind::Number, true));
}
