/*
 * Checks how read_effects reads the kinds of effect, driven mainly by one table. kind_cases lists
 * for a kind its keys with sample values, the effect they give together and the effect that the
 * required keys give alone. node turns such a row into an effects list, and the first test reads
 * it whole, reduced to the required keys, without keys, and with one required key left out at a
 * time. The later tests cover error messages, boundary values and the cube text kept with a lookup
 * table.
 */
#include <gtest/gtest.h>

#include <optional>

#include "color-core/cube_reader.hpp"
#include "effect_read_cases.hpp"
#include "platform/blake3.hpp"

namespace {

using namespace model;
using namespace model::test;
using animation::Angle;
using animation::Color;
using animation::PointList;
using animation::Vec2;

// A table of size 2 needs 2 * 2 * 2 = 8 rows, with red changing fastest. Each row equals its own
// grid point, so this is the identity table.
const std::string kCube = "LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";

// The k-th colour of a kind, and its stored form.
Color col(int k) { return Color{0.1 * k, 0.2 * k, 0.05 * k, 0.5}; }
// Must use the same products as col: 0.1 * 3 is not exactly 0.3 in binary, and both sides have to
// round alike for the comparison to hold.
Value rgb(int k) { return rgba(0.1 * k, 0.2 * k, 0.05 * k, 0.5); }

// Wraps the points as a constant parameter, an object with a value key that holds one pair of
// numbers per point: the points 0, 0.1 and 1, 0.9 become [[0, 0.1], [1, 0.9]].
Value curve(std::vector<Vec2> points) {
    Value list = Value::array();
    for (auto p : points) EXPECT_TRUE(list.push_back({p.x, p.y}));
    return Value{{"value", list}};
}

constexpr bool req = true;  // the key has no default
constexpr bool def = false;

// One key of a kind as it is written to the node. required decides both which keys the reduced
// node keeps and which absences must be reported as errors.
struct Entry {
    std::string key;
    Value value;
    bool required;
};

struct KindCase {
    std::string kind;
    // The order matters: with no keys given, the first required one in this list is the one the
    // reader must name. For glow that is threshold; for levels no key is required and the read
    // succeeds.
    std::vector<Entry> keys;  // every key in declaration order, each with its own value
    // Holds the numbers as given, since reading does not clamp: a drop shadow with opacity 2 is
    // expected to keep 2.
    Effect full;  // read from every key
    // Needed whenever a key has a default, as the table gives such keys other values: for sepia
    // the full effect has amount 2 and the minimal one 1.
    std::optional<Effect> minimal;  // read from the required keys alone (none: same as `full`)
};

// A new kind needs a row with all its keys, in the order the reader checks them. Give each key
// with a default a value other than that default, or reading the key and skipping it look the
// same. levels shows the pattern: the values 1 to 5 stand against the defaults 0, 1, 1, 0, 1.
// Different numbers within a row make two swapped keys change the result.
std::vector<KindCase> kind_cases() {
    using namespace effects;
    // num, rgb, vec and curve build parameters, while use_color, seed, fps and the cube text are
    // plain values. A pin mixes both: from is a bare pair and to a parameter, and the two pins are
    // written once as an object and once as an array. count in echo is a parameter too, so 2.5 is
    // read as it stands. effects::Lut is spelled out because Lut alone would also match the one in
    // model. Its expected table is parsed anew, which works because LutData compares content and
    // not pointers.
    return {
        {"blur", {{"radius", num(2), req}}, Blur{.radius = 2.0}, {}},
        {"directional-blur",
         {{"angle", num(30), req}, {"length", num(40), req}},
         DirectionalBlur{.angle = Angle{30}, .length = 40.0},
         {}},
        {"color-correct",
         {{"exposure", num(1), def},
          {"temperature", num(2), def},
          {"tint", num(3), def},
          {"brightness", num(4), def},
          {"contrast", num(5), def},
          {"saturation", num(6), def},
          {"hue", num(7), def},
          {"gamma", num(8), def}},
         ColorCorrect{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, Angle{7}, 8.0},
         ColorCorrect{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, Angle{0}, 1.0}},
        {"levels",
         {{"input_black", num(1), def},
          {"input_white", num(2), def},
          {"gamma", num(3), def},
          {"output_black", num(4), def},
          {"output_white", num(5), def}},
         Levels{1.0, 2.0, 3.0, 4.0, 5.0},
         Levels{0.0, 1.0, 1.0, 0.0, 1.0}},
        {"curves",
         {{"master", curve({{0, 0.1}, {1, 0.9}}), def},
          {"red", curve({{0, 0.2}, {1, 0.8}}), def},
          {"green", curve({{0, 0.3}, {1, 0.7}}), def},
          {"blue", curve({{0, 0.4}, {0.5, 0.5}, {1, 0.6}}), def}},
         Curves{.master = PointList{{{0, 0.1}, {1, 0.9}}},
                .red = AnimCurve(PointList{{{0, 0.2}, {1, 0.8}}}),
                .green = AnimCurve(PointList{{{0, 0.3}, {1, 0.7}}}),
                .blue = AnimCurve(PointList{{{0, 0.4}, {0.5, 0.5}, {1, 0.6}}})},
         Curves{.master = PointList{{{0, 0}, {1, 1}}}}},
        {"drop-shadow",
         {{"color", rgb(1), req},
          {"opacity", num(2), def},
          {"direction", num(3), req},
          {"distance", num(4), req},
          {"softness", num(5), req}},
         DropShadow{col(1), 2.0, Angle{3}, 4.0, 5.0},
         DropShadow{col(1), 1.0, Angle{3}, 4.0, 5.0}},
        {"glow",
         {{"threshold", num(1), req},
          {"radius", num(2), req},
          {"intensity", num(3), req},
          {"color", rgb(4), def},
          {"use_color", true, def}},
         Glow{1.0, 2.0, 3.0, col(4), true},
         Glow{1.0, 2.0, 3.0, Color{0, 0, 0, 1}, false}},
        {"sharpen", {{"amount", num(1), req}, {"radius", num(2), req}}, Sharpen{1.0, 2.0}, {}},
        {"chroma-key",
         {{"key", rgb(1), req}, {"tolerance", num(2), req}, {"softness", num(3), req}, {"spill", num(4), req}},
         ChromaKey{col(1), 2.0, 3.0, 4.0},
         {}},
        {"lut",
         {{"lut", kCube, req}, {"amount", num(2), def}, {"perceptual", false, def}},
         effects::Lut{*color_core::read_cube_lut(kCube), 2.0, false},
         effects::Lut{*color_core::read_cube_lut(kCube), 1.0, true}},
        {"fill", {{"color", rgb(1), req}, {"opacity", num(2), def}}, Fill{col(1), 2.0}, Fill{col(1), 1.0}},
        {"mosaic", {{"size", num(1), req}}, Mosaic{1.0}, {}},
        {"posterize", {{"levels", num(1), req}}, Posterize{1.0}, {}},
        {"find-edges", {{"amount", num(1), req}}, FindEdges{1.0}, {}},
        {"noise",
         {{"amount", num(1), req}, {"color", true, def}, {"seed", 7u, def}},
         Noise{1.0, true, 7},
         Noise{1.0, false, 0}},
        {"black-white", {{"amount", num(2), def}}, BlackWhite{2.0}, BlackWhite{1.0}},
        {"sepia", {{"amount", num(2), def}}, Sepia{2.0}, Sepia{1.0}},
        {"invert", {{"amount", num(2), def}}, Invert{2.0}, Invert{1.0}},
        {"colorize",
         {{"hue", num(30), req}, {"amount", num(2), def}},
         Colorize{Angle{30}, 2.0},
         Colorize{Angle{30}, 1.0}},
        {"luma-key",
         {{"threshold", num(1), req}, {"softness", num(2), req}, {"invert", true, def}},
         LumaKey{1.0, 2.0, true},
         LumaKey{1.0, 2.0, false}},
        {"twirl",
         {{"angle", num(10), req}, {"radius", num(20), req}, {"center", vec(1, 2), req}},
         Twirl{Angle{10}, 20.0, Vec2{1, 2}},
         {}},
        {"bulge",
         {{"amount", num(1), req}, {"radius", num(2), req}, {"center", vec(3, 4), req}},
         Bulge{1.0, 2.0, Vec2{3, 4}},
         {}},
        {"mirror", {{"center", vec(1, 2), req}, {"angle", num(30), req}}, Mirror{Vec2{1, 2}, Angle{30}}, {}},
        {"vignette", {{"amount", num(1), req}, {"size", num(2), def}}, Vignette{1.0, 2.0}, Vignette{1.0, 1.0}},
        {"letterbox", {{"height", num(1), req}}, Letterbox{1.0}, {}},
        {"blur-area",
         {{"center", vec(1, 2), req}, {"size", vec(3, 4), req}, {"block", num(5), req}},
         BlurArea{Vec2{1, 2}, Vec2{3, 4}, 5.0},
         {}},
        {"tone",
         {{"highlights", num(1), def},
          {"shadows", num(2), def},
          {"whites", num(3), def},
          {"blacks", num(4), def},
          {"vibrance", num(5), def},
          {"faded", num(6), def}},
         Tone{1.0, 2.0, 3.0, 4.0, 5.0, 6.0},
         Tone{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"radial-blur",
         {{"amount", num(1), req}, {"center", vec(2, 3), req}, {"zoom", true, def}},
         RadialBlur{1.0, Vec2{2, 3}, true},
         RadialBlur{1.0, Vec2{2, 3}, false}},
        {"box-blur", {{"radius", num(1), req}}, BoxBlur{1.0}, {}},
        {"tint",
         {{"black", rgb(1), req}, {"white", rgb(2), req}, {"amount", num(3), def}},
         Tint{col(1), col(2), 3.0},
         Tint{col(1), col(2), 1.0}},
        {"tritone",
         {{"shadows", rgb(1), req}, {"midtones", rgb(2), req}, {"highlights", rgb(3), req}, {"amount", num(4), def}},
         Tritone{col(1), col(2), col(3), 4.0},
         Tritone{col(1), col(2), col(3), 1.0}},
        {"photo-filter", {{"color", rgb(1), req}, {"density", num(2), req}}, PhotoFilter{col(1), 2.0}, {}},
        {"dizore-tile",
         {{"width", num(1), req}, {"height", num(2), req}, {"mirror", true, def}},
         DizoreTile{1.0, 2.0, true},
         DizoreTile{1.0, 2.0, false}},
        {"outline", {{"color", rgb(1), req}, {"width", num(2), req}}, Outline{col(1), 2.0}, {}},
        {"wave-warp",
         {{"height", num(1), req}, {"width", num(2), req}, {"direction", num(3), req}, {"speed", num(4), def}},
         WaveWarp{1.0, 2.0, Angle{3}, 4.0},
         WaveWarp{1.0, 2.0, Angle{3}, 0.0}},
        {"turbulence",
         {{"amount", num(1), req}, {"size", num(2), req}, {"evolution", num(3), def}, {"seed", 9u, def}},
         Turbulence{1.0, 2.0, 3.0, 9},
         Turbulence{1.0, 2.0, 0.0, 0}},
        {"offset", {{"shift", vec(1, 2), req}}, Offset{Vec2{1, 2}}, {}},
        {"puppet",
         {{"pins", Value::array({Value{{"from", {1, 2}}, {"to", vec(3, 4)}}, Value::array({{5, 6}, vec(7, 8)})}), req}},
         Puppet{{PuppetPin{Vec2{1, 2}, Vec2{3, 4}}, PuppetPin{Vec2{5, 6}, Vec2{7, 8}}}},
         {}},
        {"corner-pin",
         {{"top_left", vec(1, 2), req},
          {"top_right", vec(3, 4), req},
          {"bottom_left", vec(5, 6), req},
          {"bottom_right", vec(7, 8), req}},
         CornerPin{Vec2{1, 2}, Vec2{3, 4}, Vec2{5, 6}, Vec2{7, 8}},
         {}},
        {"transform",
         {{"anchor", vec(1, 2), req},
          {"position", vec(3, 4), req},
          {"scale", num(5), def},
          {"rotation", num(6), def},
          {"opacity", num(0.5), def}},
         Transform{Vec2{1, 2}, Vec2{3, 4}, 5.0, Angle{6}, 0.5},
         Transform{Vec2{1, 2}, Vec2{3, 4}, 1.0, Angle{0}, 1.0}},
        {"gradient-ramp",
         {{"start", vec(1, 2), req},
          {"end", vec(3, 4), req},
          {"start_color", rgb(1), req},
          {"end_color", rgb(2), req},
          {"radial", true, def}},
         GradientRamp{Vec2{1, 2}, Vec2{3, 4}, col(1), col(2), true},
         GradientRamp{Vec2{1, 2}, Vec2{3, 4}, col(1), col(2), false}},
        {"four-color-gradient",
         {{"top_left", rgb(1), req},
          {"top_right", rgb(2), req},
          {"bottom_left", rgb(3), req},
          {"bottom_right", rgb(4), req}},
         FourColorGradient{col(1), col(2), col(3), col(4)},
         {}},
        {"fractal-noise",
         {{"size", num(1), req},
          {"contrast", num(2), def},
          {"brightness", num(3), def},
          {"complexity", num(4), req},
          {"evolution", num(5), def},
          {"seed", 6u, def}},
         FractalNoise{1.0, 2.0, 3.0, 4.0, 5.0, 6},
         FractalNoise{1.0, 1.0, 0.0, 4.0, 0.0, 0}},
        {"checkerboard",
         {{"size", num(1), req}, {"first", rgb(1), req}, {"second", rgb(2), req}},
         Checkerboard{1.0, col(1), col(2)},
         {}},
        {"particles",
         {{"rate", num(1), req},
          {"life", num(2), req},
          {"producer", vec(3, 4), req},
          {"velocity", num(5), req},
          {"spread", num(6), req},
          {"direction", num(7), req},
          {"gravity", num(8), def},
          {"size", num(9), req},
          {"color", rgb(1), req},
          {"end_color", rgb(2), req},
          {"seed", 10u, def}},
         Particles{1.0, 2.0, Vec2{3, 4}, 5.0, Angle{6}, Angle{7}, 8.0, 9.0, col(1), col(2), 10},
         Particles{1.0, 2.0, Vec2{3, 4}, 5.0, Angle{6}, Angle{7}, 0.0, 9.0, col(1), col(2), 0}},
        {"timecode",
         {{"size", num(1), req}, {"position", vec(2, 3), req}, {"color", rgb(1), req}, {"fps", 29.97, req}},
         Timecode{1.0, Vec2{2, 3}, col(1), 29.97},
         {}},
        {"lens-flare",
         {{"center", vec(1, 2), req}, {"brightness", num(3), req}, {"color", rgb(1), req}},
         LensFlare{Vec2{1, 2}, 3.0, col(1)},
         {}},
        {"simple-choker", {{"amount", num(1), req}}, SimpleChoker{1.0}, {}},
        {"bevel-alpha",
         {{"thickness", num(1), req}, {"angle", num(2), req}, {"intensity", num(3), req}},
         BevelAlpha{1.0, Angle{2}, 3.0},
         {}},
        {"median", {{"radius", num(1), req}}, Median{1.0}, {}},
        {"remove-noise", {{"amount", num(1), req}}, RemoveNoise{1.0}, {}},
        {"echo", {{"count", num(2.5), req}, {"time", num(2), req}, {"decay", num(3), req}}, Echo{2.5, 2.0, 3.0}, {}},
        {"posterize-time", {{"rate", num(1), req}}, PosterizeTime{1.0}, {}},
        {"cutout",
         {{"amount", num(1), req}, {"feather", num(2), def}, {"subject", true, def}},
         Cutout{1.0, 2.0, true},
         Cutout{1.0, 0.0, false}},
        {"linear-wipe",
         {{"completion", num(1), req}, {"angle", num(2), req}, {"feather", num(3), def}},
         LinearWipe{1.0, Angle{2}, 3.0},
         LinearWipe{1.0, Angle{2}, 0.0}},
        {"radial-wipe",
         {{"completion", num(1), req}, {"start", num(2), req}, {"center", vec(3, 4), req}},
         RadialWipe{1.0, Angle{2}, Vec2{3, 4}},
         {}},
        {"block-dissolve",
         {{"completion", num(1), req}, {"block", num(2), req}, {"seed", 5u, def}},
         BlockDissolve{1.0, 2.0, 5},
         BlockDissolve{1.0, 2.0, 0}},
    };
}

// Builds an effects list with a single node, kind first and the keys after it in table order.
// required_only and left_out are separate filters: the first drops all keys with a default, the
// second one key by name, and a key goes if either says so.
Value node(const std::string& kind, const std::vector<Entry>& keys, bool required_only = false,
           const std::string& left_out = "") {
    Value out = Value::object();
    EXPECT_TRUE(platform::json::push_member(out, "kind", kind));
    for (const auto& e : keys) {
        if ((required_only && !e.required) || e.key == left_out) continue;
        EXPECT_TRUE(platform::json::push_member(out, e.key, e.value));
    }
    return Value::array({out});
}

TEST(EffectKinds, ReadEveryKeyTheirDefaultsAndTheirRequiredKeys) {
    for (const auto& c : kind_cases()) {
        SCOPED_TRACE(c.kind);
        auto full = read_effects(node(c.kind, c.keys));
        // Fatal because at(0) below uses the result. It leaves the whole test, so the kinds after
        // a failing one are not checked in that run.
        ASSERT_TRUE(full) << full.error().message;
        // The variant index has to agree with the number that the name maps to, so the mapping of
        // kind names and the alternatives of Effect must keep the same order.
        EXPECT_EQ(full->at(0).effect.index(), *effect_kind_from_str(c.kind));
        EXPECT_EQ(full->at(0).effect, c.full);

        auto minimal = read_effects(node(c.kind, c.keys, true));
        ASSERT_TRUE(minimal) << minimal.error().message;
        // Without a minimal effect in the row the full one is expected, which fits kinds whose
        // keys are all required: for blur both reads see radius 2.
        EXPECT_EQ(minimal->at(0).effect, c.minimal.value_or(c.full));

        // The first required key is named when nothing is given, and each one when it alone is missing.
        const auto first = std::find_if(c.keys.begin(), c.keys.end(), [](const Entry& e) { return e.required; });
        // effects_error gives read when nothing failed. tone has no required key, so its bare node
        // must read, while drop-shadow must name color.
        EXPECT_EQ(effects_error(node(c.kind, {})),
                  first == c.keys.end() ? "read" : "missing field `" + first->key + "`");
        for (const auto& e : c.keys) {
            if (!e.required) continue;
            // The other keys are all present here, so the message can come from this key alone:
            // twirl without radius must name radius, not angle.
            EXPECT_EQ(effects_error(node(c.kind, c.keys, false, e.key)), "missing field `" + e.key + "`");
        }
    }
}

// Completes a pin with a good to, so that the rows using it fail because of from.
const std::string kPin = R"("to": {"value": [0, 0]})";

TEST(EffectKinds, RefuseValuesWithTheMessagesOfTheirKeys) {
    struct Case {
        // The loop adds the surrounding list. The rows are text and not built values because the
        // spelling matters: 7.0 against 7 for a seed, the order of amount and lut, and a from that
        // is given twice.
        std::string json;  // one node
        // Unknown keys are ignored and names are matched exactly. A corner-pin with its corners in
        // a nested object therefore lacks top_left, and Amount does not stand in for amount.
        std::string message;
    };
    // The message tells what the key wanted. A parameter is never a bare number, so 5 for the
    // amount of a lookup table or 2.5 for an echo count is refused, while fps and the color switch
    // of noise take a bare value and refuse a parameter object. For a pin's from, one number too
    // few is reported against the pair and one too many against the number of elements. The last
    // row holds 1e99, which is a finite double, so it is refused for its range.
    const Case cases[] = {
        {R"({"kind": "glow", "threshold": {"value": 1}, "radius": {"value": 1}, "intensity": {"value": 1},
             "use_color": 1})",
         "invalid type: integer `1`, expected a boolean"},
        {R"({"kind": "levels", "gamma": null})", "invalid type: null, expected struct ParamIn"},
        {R"({"kind": "curves", "red": 5})", "invalid type: integer `5`, expected struct ParamIn"},
        {R"({"kind": "lut", "lut": 5})", "invalid type: integer `5`, expected a string"},
        {R"({"kind": "lut", "lut": "# nothing"})",
         "the colour lookup table could not be read: the file names no table size"},
        {R"({"kind": "lut", "lut": "LUT_3D_SIZE 2\n0 0 x"})",
         "the colour lookup table could not be read: a table value is not a number"},
        // The text is parsed when met, before the keys after it, and after those before it.
        {R"({"kind": "lut", "lut": "", "amount": 5})",
         "the colour lookup table could not be read: the file names no table size"},
        {R"({"kind": "lut", "amount": 5, "lut": ""})", "invalid type: integer `5`, expected struct ParamIn"},
        {R"({"kind": "lut", "perceptual": "yes"})", "invalid type: string \"yes\", expected a boolean"},
        {R"({"kind": "noise", "color": {"value": [1, 1, 1, 1]}})", "invalid type: map, expected a boolean"},
        {R"({"kind": "turbulence", "seed": 4294967296})", "invalid value: integer `4294967296`, expected u32"},
        {R"({"kind": "turbulence", "seed": -1})", "invalid value: integer `-1`, expected u32"},
        {R"({"kind": "fractal-noise", "seed": 7.0})", "invalid type: floating point `7.0`, expected u32"},
        {R"({"kind": "particles", "seed": 7.5})", "invalid type: floating point `7.5`, expected u32"},
        {R"({"kind": "block-dissolve", "seed": "7"})", "invalid type: string \"7\", expected u32"},
        {R"({"kind": "timecode", "fps": "30"})", "invalid type: string \"30\", expected f64"},
        {R"({"kind": "timecode", "fps": {"value": 30}})", "invalid type: map, expected f64"},
        {R"({"kind": "timecode", "fps": null})", "invalid type: null, expected f64"},
        {R"({"kind": "cutout", "amount": {"value": 1}, "subject": null})", "invalid type: null, expected a boolean"},
        {R"({"kind": "echo", "count": 2.5})", "invalid type: floating point `2.5`, expected struct ParamIn"},
        {R"({"kind": "dizore-tile", "mirror": 1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"kind": "gradient-ramp", "radial": "true"})", "invalid type: string \"true\", expected a boolean"},
        {R"({"kind": "corner-pin", "corners": {"top_left": {"value": [0, 0]}}})", "missing field `top_left`"},
        {R"({"kind": "remove-noise", "Amount": {"value": 1}})", "missing field `amount`"},
        {R"({"kind": "puppet", "pins": {}})", "invalid type: map, expected a sequence"},
        {R"({"kind": "puppet", "pins": [5]})", "invalid type: integer `5`, expected struct PuppetPin"},
        {R"({"kind": "puppet", "pins": [null]})", "invalid type: null, expected struct PuppetPin"},
        {R"({"kind": "puppet", "pins": [[]]})", "invalid length 0, expected struct PuppetPin with 2 elements"},
        {R"({"kind": "puppet", "pins": [[[1, 2]]]})", "invalid length 1, expected struct PuppetPin with 2 elements"},
        {R"({"kind": "puppet", "pins": [[[1, 2], {"value": [0, 0]}, 3]]})",
         "invalid length 3, expected 2 elements in sequence"},
        {R"({"kind": "puppet", "pins": [{}]})", "missing field `from`"},
        {R"({"kind": "puppet", "pins": [{"from": [1, 2]}]})", "missing field `to`"},
        {R"({"kind": "puppet", "pins": [{"from": [10], )" + kPin + "}]}",
         "invalid length 1, expected a sequence of 2 f64 values"},
        {R"({"kind": "puppet", "pins": [{"from": [1, 2, 3], )" + kPin + "}]}",
         "invalid length 3, expected 2 elements in sequence"},
        {R"({"kind": "puppet", "pins": [{"from": {"x": 1, "y": 2}, )" + kPin + "}]}",
         "invalid type: map, expected a sequence of 2 f64 values"},
        {R"({"kind": "puppet", "pins": [{"from": null, )" + kPin + "}]}",
         "invalid type: null, expected a sequence of 2 f64 values"},
        {R"({"kind": "puppet", "pins": [{"from": [1, "2"], )" + kPin + "}]}",
         "invalid type: string \"2\", expected f64"},
        {R"({"kind": "puppet", "pins": [{"from": [1, 2], "from": [3, 4], )" + kPin + "}]}", "duplicate field `from`"},
        // "to" is an animated parameter: an array is its stored array form, whose first element is the value.
        {R"({"kind": "puppet", "pins": [{"from": [1, 2], "to": [3, 4]}]})",
         "invalid type: integer `3`, expected a sequence of 2 f64 values"},
        // A value that fails is reported before any absent key.
        {R"({"kind": "particles", "seed": -1})", "invalid value: integer `-1`, expected u32"},
        {R"({"kind": "fill", "opacity": {"value": 1}, "color": {"value": [1, 1, 1, 1e99]}})",
         "the animation is invalid: a value is not a finite number in range"},
    };
    for (const auto& c : cases) EXPECT_EQ(effects_error_text("[" + c.json + "]"), c.message) << c.json;
}

TEST(EffectKinds, ReadValuesAtTheEdgesOfTheirRange) {
    using namespace effects;
    struct Case {
        std::string json;  // one node
        Effect effect;
    };
    // amount has no default in noise, so the seed rows need it; the fragment ends with the comma
    // that joins it to the seed.
    const std::string noise = R"("amount": {"value": 1}, )";
    // 4294967295 is the largest u32. An fps of 30 is read as 30.0, though a seed of 7.0 is
    // refused: integers pass as floating point, not the reverse. A null red or green curve means
    // none, while a null gamma in levels is an error. pins must be present but may be empty. Keys
    // need no fixed order, as to before from and angle before center show, and unknown ones such
    // as weight in a pin or size in box-blur are passed over.
    const Case cases[] = {
        {R"({"kind": "noise", )" + noise + R"("seed": 4294967295})", Noise{1.0, false, 4294967295u}},
        {R"({"kind": "noise", )" + noise + R"("seed": 0})", Noise{1.0, false, 0}},
        {R"({"kind": "timecode", "size": {"value": 1}, "position": {"value": [0, 0]},
             "color": {"value": [1, 1, 1, 1]}, "fps": 30})",
         Timecode{1.0, Vec2{0, 0}, Color{1, 1, 1, 1}, 30.0}},
        {R"({"kind": "curves", "red": null, "green": null})", Curves{.master = PointList{{{0, 0}, {1, 1}}}}},
        {R"({"kind": "puppet", "pins": []})", Puppet{}},
        {R"({"kind": "puppet", "pins": [{"to": {"value": [3, 4]}, "weight": 2, "from": [1.5, -2]}]})",
         Puppet{{PuppetPin{Vec2{1.5, -2}, Vec2{3, 4}}}}},
        {R"({"kind": "mirror", "angle": {"value": 5}, "center": {"value": [1, 2]}})", Mirror{Vec2{1, 2}, Angle{5}}},
        {R"({"kind": "box-blur", "radius": {"value": 3}, "size": {"value": 9}})", BoxBlur{3.0}},
    };
    for (const auto& c : cases) {
        auto list = read_effects_text("[" + c.json + "]");
        ASSERT_TRUE(list) << c.json << ": " << list.error().message;
        EXPECT_EQ(list->at(0).effect, c.effect) << c.json;
    }
}

TEST(EffectKinds, KeepTheCubeTextAndItsDigest) {
    // The three leading bytes are the UTF-8 byte order mark, which some editors put before a text.
    // The table has to be read in spite of it.
    Value lut = Value::array({Value{{"kind", "lut"}, {"lut", "\xEF\xBB\xBF" + kCube}}});
    auto list = read_effects(lut);
    ASSERT_TRUE(list) << list.error().message;
    const auto& data = std::get<effects::Lut>(list->at(0).effect).lut;
    EXPECT_EQ(*data.cube, "\xEF\xBB\xBF" + kCube);
    // The digest covers the text as stored, mark included. Taken over the text without the mark it
    // would differ, and id would no longer belong to cube.
    EXPECT_EQ(data.id, platform::blake3_digest("\xEF\xBB\xBF" + kCube));
    EXPECT_EQ(data.lut->cube->size, 2u);

    // Copies of the node share the table.
    const EffectNode copy = list->at(0);
    // Compares the pointers, not the tables: a copy that cloned the table would hold equal content
    // and still fail here.
    EXPECT_EQ(std::get<effects::Lut>(copy.effect).lut.lut, data.lut);
}

}  // namespace
