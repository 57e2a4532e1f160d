/*
 * Checks the JSON text written for effects, and what is left behind when a write is refused. A
 * table pairs each effect node with its expected text, and one parameterised test serialises the
 * nodes and compares whole strings, so key order counts as much as values. A refused node is
 * expected as a text starting with `error: `, which lets good and bad cases share the table. A
 * separate test writes a whole stack into an array.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builders.hpp"
#include "expected_matchers.hpp"
#include "limits_cases.hpp"
#include "model/write/effect_write.hpp"
#include "write_support.hpp"

using platform::testing::FailsWith;

namespace {

using namespace model;
using namespace model::test;
using namespace model::write;
using platform::json::Value;

// These strings are built at run time, in the order they stand in the file. They must stay above
// the table that joins them, or it would read strings not yet constructed.
const std::string k0 = R"({"value":0.0})";
const std::string k1 = R"({"value":1.0})";
const std::string kBlack = R"({"value":{"r":0.0,"g":0.0,"b":0.0,"a":1.0}})";
const std::string kIdentity = R"({"value":[[0.0,0.0],[1.0,1.0]]})";

// `expected` is either the full JSON object or the full error text.
struct EffectCase {
    const char* name;
    EffectNode node;
    std::string expected;
};

class EffectObjects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectObjects, WriteTheirKeysInOrder) {
    EXPECT_EQ(text_of(serialize_effect(GetParam().node)), GetParam().expected);
}

const AnimCurve kIdentityCurve = PointList{{Vec2{0, 0}, Vec2{1, 1}}};

// Whether a default is written depends on the field. A noise `color` of false and a noise seed of
// 0 are left out, while `use_color`, `perceptual` and an empty `pins` list are written. Animatable
// numbers are wrapped as {"value":...}; a plain one such as `fps` stands bare, so 25 becomes 25.0.
const EffectCase kEffectCases[] = {
    {"disabled_blur_starts_with_enabled",
     {false, effects::Blur{1.0}},
     R"({"enabled":false,"kind":"blur","radius":)" + k1 + "}"},
    {"enabled_blur_has_no_enabled_key", {true, effects::Blur{1.0}}, R"({"kind":"blur","radius":)" + k1 + "}"},
    {"noise_flag_off_seed_zero", {true, effects::Noise{.amount = 1.0}}, R"({"kind":"noise","amount":)" + k1 + "}"},
    {"noise_seed",
     {true, effects::Noise{.amount = 1.0, .seed = 7}},
     R"({"kind":"noise","amount":)" + k1 + R"(,"seed":7})"},
    {"noise_colour_and_seed",
     {true, effects::Noise{.amount = 1.0, .color = true, .seed = 7}},
     R"({"kind":"noise","amount":)" + k1 + R"(,"color":true,"seed":7})"},
    {"glow_use_color_false_written",
     {true, effects::Glow{}},
     R"({"kind":"glow","threshold":)" + k0 + R"(,"radius":)" + k0 + R"(,"intensity":)" + k0 + R"(,"color":)" +
         R"({"value":{"r":0.0,"g":0.0,"b":0.0,"a":1.0}},"use_color":false})"},
    {"lut_perceptual_false_written",
     {true, effects::Lut{.lut = lut_data("LUT_3D_SIZE 2\n"), .amount = 1.0}},
     R"({"kind":"lut","lut":"LUT_3D_SIZE 2\n","amount":)" + k1 + R"(,"perceptual":false})"},
    {"curves_master_only",
     {true, effects::Curves{.master = kIdentityCurve}},
     R"({"kind":"curves","master":)" + kIdentity + "}"},
    {"curves_blue_only",
     {true, effects::Curves{.master = kIdentityCurve, .blue = kIdentityCurve}},
     R"({"kind":"curves","master":)" + kIdentity + R"(,"blue":)" + kIdentity + "}"},
    {"puppet_without_pins", {true, effects::Puppet{}}, R"({"kind":"puppet","pins":[]})"},
    {"puppet_pin_from_then_to",
     {true, effects::Puppet{{PuppetPin{Vec2{1, 2}, Vec2{3, 4}}}}},
     R"({"kind":"puppet","pins":[{"from":[1.0,2.0],"to":{"value":[3.0,4.0]}}]})"},
    {"particles_colours_before_seed",
     {true, effects::Particles{.seed = 3}},
     R"({"kind":"particles","rate":)" + k0 + R"(,"life":)" + k0 + R"(,"producer":{"value":[0.0,0.0]},"velocity":)" +
         k0 + R"(,"spread":)" + k0 + R"(,"direction":)" + k0 + R"(,"gravity":)" + k0 + R"(,"size":)" + k0 +
         R"(,"color":)" + kBlack + R"(,"end_color":)" + kBlack + R"(,"seed":3})"},
    {"timecode_fps_plain",
     {true, effects::Timecode{.size = 1.0, .fps = 25}},
     R"({"kind":"timecode","size":)" + k1 + R"(,"position":{"value":[0.0,0.0]},"color":)" + kBlack + R"(,"fps":25.0})"},
    {"timecode_fps_inf_refused",
     {true, effects::Timecode{.fps = kInf}},
     "error: the project is invalid: the value of `fps` is not a finite number"},
    {"pin_from_nan_refused",
     {true, effects::Puppet{{PuppetPin{Vec2{kNan, 0}, Vec2{0, 0}}}}},
     "error: the project is invalid: the value of `from` is not a finite number"},
    {"lut_without_text_refused",
     {true, effects::Lut{}},
     "error: the project is invalid: the value of `lut` has no text"},
    {"cutout_subject",
     {true, effects::Cutout{.subject = true}},
     R"({"kind":"cutout","amount":)" + k0 + R"(,"feather":)" + k0 + R"(,"subject":true})"},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EffectObjects, ::testing::ValuesIn(kEffectCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(EffectStack, OneObjectPerNodeAndNothingPastARefusal) {
    Value out = Value::array();
    // An empty stack succeeds and adds nothing, so `out` is still an empty array for the next
    // step.
    ASSERT_TRUE(effect_nodes_to_values({}, out));
    EXPECT_EQ(platform::json::dump(out), "[]");

    // The bad node stands between two good ones, to show both what is kept before it and that the
    // radius 2 blur after it is not written.
    const std::vector<EffectNode> stack = {
        {true, effects::Blur{1.0}}, {true, effects::Timecode{.fps = kNan}}, {true, effects::Blur{2.0}}};
    auto s = effect_nodes_to_values(stack, out);
    ASSERT_THAT(s, FailsWith("the project is invalid: the value of `fps` is not a finite number"));
    // The first blur stays in `out` after the failure: the array is not rolled back, so a caller
    // must not take its contents for the complete stack.
    EXPECT_EQ(platform::json::dump(out), R"([{"kind":"blur","radius":)" + k1 + "}]");

    // The target is a number, not an array. The first node is valid, so the error is about the
    // append and not about the `fps` further on.
    Value number(1);
    auto refused = effect_nodes_to_values(stack, number);
    ASSERT_THAT(refused, FailsWith("push_back on a JSON value that is no array"));
}

}  // namespace
