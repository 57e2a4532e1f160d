/*
 * Checks the JSON object written for a layer: its keys and their order, the defaults that are left
 * out, its content, and the numbers it refuses. The first tests go from a bare layer to one with
 * nearly everything set, comparing the key list and then the values one by one. A table then puts
 * each kind of content into a default layer and compares just the `content` object. A last table
 * spoils one value at a time and compares the error text. Layers are built in memory and go
 * through `layer_to_value`.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builders.hpp"
#include "expected_matchers.hpp"
#include "limits_cases.hpp"
#include "model/write/layer_write.hpp"
#include "write_support.hpp"

using platform::testing::Succeeded;

namespace {

using namespace model;
using namespace model::test;
using namespace model::write;
using platform::json::Value;

// The keys of a written object, in order.
std::vector<std::string> keys_of(const Value& object) {
    std::vector<std::string> keys;
    for (const auto& member : platform::json::members(object)) keys.emplace_back(member.first);
    return keys;
}

// Writes a layer that is expected to succeed. A failure is recorded but does not stop the test, so
// an empty value is returned instead of reading a result that is not there.
Value written(const Layer& layer) {
    auto v = layer_to_value(layer);
    EXPECT_THAT(v, Succeeded());
    return v ? *v : Value();
}

using Keys = std::vector<std::string>;

// Fields such as `start`, `stretch`, `parent` and the flags are missing here because they hold
// their defaults. The transform is written in full even when untouched, whereas a default material
// shrinks to an empty object.
TEST(LayerObject, DefaultNullLayerWritesOnlyItsFixedKeys) {
    const Value v = written(layer(1));
    EXPECT_EQ(keys_of(v), (Keys{"id", "label", "content", "in_point", "out_point", "transform", "blend", "material"}));
    EXPECT_EQ(platform::json::dump(v["label"]), R"("none")");
    EXPECT_EQ(platform::json::dump(v["content"]), R"({"type":"null"})");
    EXPECT_EQ(platform::json::dump(v["blend"]), R"("normal")");
    EXPECT_EQ(platform::json::dump(v["material"]), "{}");
    EXPECT_EQ(platform::json::dump(v["transform"]),
              R"({"anchor":{"value":[0.0,0.0,0.0]},"position":{"value":[0.0,0.0,0.0]},)"
              R"("scale":{"value":[1.0,1.0,1.0]},"rotation":{"value":0.0},"rotation_x":{"value":0.0},)"
              R"("rotation_y":{"value":0.0},"orientation":{"value":[0.0,0.0,0.0]},"opacity":{"value":1.0}})");
}

TEST(LayerObject, EveryOptionalKeyInItsPlace) {
    Layer l = layer(2, content::Adjustment{});
    l.name = "grade";
    l.label = LabelColor::Gray;
    l.start = -0.0;  // equals 0: left out
    l.stretch = 2;
    l.reversed = true;
    // The expression is enabled, and that is the state that needs no key: the expected text has
    // `source` but no `enabled`.
    l.time_remap = Prop<double>{keyed({{0, 0}, {1, 2}}), Expression{"time*2", true}};
    l.parent = 1;
    // These flags are written when true, but `visible` and `effects_on` below are written when
    // false. Each is written when it differs from its default.
    l.three_d = l.solo = l.locked = l.shy = l.dizore_blur = true;
    l.visible = l.effects_on = false;
    l.blend = BlendMode::PassThrough;
    l.matte = Matte{1, MatteMode::LumaInverted};
    l.masks.push_back(Mask{.path = animation::Path{}, .mode = MaskMode::Difference, .inverted = true});
    l.effects.push_back({true, effects::Blur{1.0}});
    // With all three values off their defaults, the material gets all its keys, unlike the empty
    // object of the bare layer.
    l.material = {false, 0.5, 2};
    // A zero duration and an empty label are left out, so this marker becomes {"time":1.0}; the
    // next one has all three keys.
    l.markers.push_back({1, 0, ""});
    l.markers.push_back({2, 0.5, "hit"});
    // The kept keys are entered in reverse to show that the output sorts them by byte, where
    // capitals come before small letters: `Alpha`, then `zeta`. They follow the layer's own keys.
    l.extra.entries["zeta"] = 1;
    l.extra.entries["Alpha"] = "kept";
    const Value v = written(l);
    EXPECT_EQ(keys_of(v),
              (Keys{"id",       "name",       "label",       "content",    "in_point", "out_point", "stretch",
                    "reversed", "time_remap", "parent",      "transform",  "three_d",  "visible",   "solo",
                    "locked",   "shy",        "dizore_blur", "effects_on", "blend",    "matte",     "masks",
                    "effects",  "material",   "markers",     "Alpha",      "zeta"}));
    EXPECT_EQ(platform::json::dump(v["label"]), R"("gray")");
    EXPECT_EQ(platform::json::dump(v["stretch"]), "2.0");
    EXPECT_EQ(platform::json::dump(v["time_remap"]),
              R"({"v":1,"keys":[{"t":0.0,"v":0.0},{"t":1.0,"v":2.0}],"expr":{"source":"time*2"}})");
    EXPECT_EQ(platform::json::dump(v["visible"]), "false");
    EXPECT_EQ(platform::json::dump(v["effects_on"]), "false");
    EXPECT_EQ(platform::json::dump(v["blend"]), R"("pass-through")");
    EXPECT_EQ(platform::json::dump(v["matte"]), R"({"layer":1,"mode":"luma-inverted"})");
    EXPECT_EQ(platform::json::dump(v["masks"]),
              R"([{"path":{"value":{"closed":false,"vertices":[]}},"mode":"difference","inverted":true,)"
              R"("feather":{"value":0.0},"opacity":{"value":1.0},"expansion":{"value":0.0}}])");
    EXPECT_EQ(platform::json::dump(v["effects"]), R"([{"kind":"blur","radius":{"value":1.0}}])");
    EXPECT_EQ(platform::json::dump(v["material"]), R"({"accepts_lights":false,"ambient":0.5,"diffuse":2.0})");
    EXPECT_EQ(platform::json::dump(v["markers"]), R"([{"time":1.0},{"time":2.0,"duration":0.5,"label":"hit"}])");
}

// A kept key that is also one of the layer's own keys takes that key's place.
TEST(LayerObject, KeptKeyEqualToAnOwnKeyReplacesItInPlace) {
    Layer l = layer(3);
    l.extra.entries["in_point"] = "kept";
    const Value v = written(l);
    // There are still eight keys in the usual order, so no key appears twice. The kept value wins
    // even though it is a string where the layer has a number.
    EXPECT_EQ(keys_of(v), (Keys{"id", "label", "content", "in_point", "out_point", "transform", "blend", "material"}));
    EXPECT_EQ(platform::json::dump(v["in_point"]), R"("kept")");
}

// `expected` covers the content object alone, not the layer around it.
struct ContentCase {
    const char* name;
    Content content;
    std::string expected;
};

class ContentObjects : public ::testing::TestWithParam<ContentCase> {};

TEST_P(ContentObjects, WriteTheirKeysAfterType) {
    EXPECT_EQ(platform::json::dump(written(layer(1, GetParam().content))["content"]), GetParam().expected);
}

// These pieces and the selector strings below are joined into the table when the program starts,
// so they must stay above it in this file.
const std::string k0 = R"({"value":0.0})";
const std::string k1 = R"({"value":1.0})";
const std::string kWhite = R"({"value":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}})";
const std::string kOrigin = R"({"value":[0.0,0.0,0.0]})";
// The camera cases set neither `zoom` nor `focus_distance`; this is the default of both, with the
// digits needed to read the same double back.
const std::string kDistance = R"({"value":2666.6666666666665})";
// The weight of 400 is written though no case sets it, while `italic`, `leading` and `all_caps`
// appear only once set.
const std::string kPlainStyle =
    R"({"family":"Inter","weight":400,"size":{"value":40.0},"tracking":)" + k0 + R"(,"align":"left"})";

// Builds a text layer that uses the optional parts together, so one case can check the place of
// each key.
TextLayer full_text() {
    TextLayer t{.text = "Hi", .style = {.family = "Inter", .size = 40.0}, .fill = Color{1, 1, 1, 1}};
    // A text key with an empty text still writes `"text":""`, since an empty text is a real value
    // here and not a missing one.
    t.keys.push_back({1.5, ""});
    t.style.weight = 700;
    t.style.italic = t.style.all_caps = true;
    t.style.leading = 48;
    t.style.align = TextAlign::Right;
    t.box_width = 300;
    t.stroke = TextStroke{Color{1, 1, 1, 1}, 2.0, true};
    // An animator with nothing set writes its selector and no more: no name and no properties.
    Animator plain;
    Animator named{
        .name = "wave",
        .selector = {.based_on = SelectorBasis::Words, .shape = SelectorShape::Smooth, .randomize = true, .seed = 9}};
    // Being set is what counts, not the value: 0.0 is written because the property is present. It
    // is set before `position` but written after it, so the order comes from the writer.
    named.opacity = 0.0;
    named.position = Vec2{0, 10};
    t.animators = {plain, named};
    t.path = TextOnPath{2, 0.0};
    return t;
}

// The seed is written even when it is 0, but `randomize` only when true. An effect's noise seed,
// by contrast, is dropped at 0.
const std::string kSelector = R"({"based_on":"characters","start":)" + k0 + R"(,"end":)" + k1 + R"(,"offset":)" + k0 +
                              R"(,"amount":)" + k1 + R"(,"shape":"square","seed":0})";
const std::string kRandomSelector = R"({"based_on":"words","start":)" + k0 + R"(,"end":)" + k1 + R"(,"offset":)" + k0 +
                                    R"(,"amount":)" + k1 + R"(,"shape":"smooth","randomize":true,"seed":9})";

// `type` comes first and the other keys follow in a fixed order, so a flag lands between them:
// `two_node` stands before `zoom`, and `depth_of_field` before `focus_distance`. A light has no
// `reach` key until a reach is set. An empty text and an empty item list are still written.
const ContentCase kContentCases[] = {
    {"solid", content::Solid{16, 9, Color{1, 1, 1, 1}},
     R"({"type":"solid","width":16,"height":9,"color":)" + kWhite + "}"},
    {"image", content::Image{7}, R"({"type":"image","asset":7})"},
    {"video", content::Video{7}, R"({"type":"video","asset":7})"},
    {"audio", content::Audio{7, -6.0}, R"({"type":"audio","asset":7,"level":{"value":-6.0}})"},
    {"precomp", content::Precomp{3}, R"({"type":"precomp","comp":3})"},
    {"shape_without_items", content::Shape{}, R"({"type":"shape","items":[]})"},
    {"adjustment", content::Adjustment{}, R"({"type":"adjustment"})"},
    {"camera_without_flags", Camera{},
     R"({"type":"camera","zoom":)" + kDistance + R"(,"point_of_interest":)" + kOrigin + R"(,"focus_distance":)" +
         kDistance + R"(,"aperture":)" + k0 + R"(,"blur_level":)" + k1 + "}"},
    {"camera_with_flags", Camera{.two_node = true, .depth_of_field = true},
     R"({"type":"camera","two_node":true,"zoom":)" + kDistance + R"(,"point_of_interest":)" + kOrigin +
         R"(,"depth_of_field":true,"focus_distance":)" + kDistance + R"(,"aperture":)" + k0 + R"(,"blur_level":)" + k1 +
         "}"},
    {"light_without_reach", Light{.kind = LightKind::Spot, .color = Color{1, 1, 1, 1}},
     R"({"type":"light","kind":"spot","color":)" + kWhite + R"(,"intensity":)" + k1 + R"(,"point_of_interest":)" +
         kOrigin + R"(,"cone_angle":{"value":90.0},"cone_feather":{"value":0.5}})"},
    {"light_with_reach", Light{.color = Color{1, 1, 1, 1}, .reach = 100.0},
     R"({"type":"light","kind":"point","color":)" + kWhite + R"(,"intensity":)" + k1 + R"(,"point_of_interest":)" +
         kOrigin + R"(,"cone_angle":{"value":90.0},"cone_feather":{"value":0.5},"reach":{"value":100.0}})"},
    {"plain_text", TextLayer{.text = "", .style = {.family = "Inter", .size = 40.0}, .fill = Color{1, 1, 1, 1}},
     R"({"type":"text","text":"","style":)" + kPlainStyle + R"(,"fill":)" + kWhite + "}"},
    {"full_text", full_text(),
     R"({"type":"text","text":"Hi","keys":[{"time":1.5,"text":""}],"style":{"family":"Inter","weight":700,)"
     R"("italic":true,"size":{"value":40.0},"tracking":)" +
         k0 +
         R"(,"leading":48.0,"align":"right","all_caps":true},)"
         R"("box_width":300.0,"fill":)" +
         kWhite + R"(,"stroke":{"color":)" + kWhite +
         R"(,"width":{"value":2.0},)"
         R"("over_fill":true},"animators":[{"selector":)" +
         kSelector + R"(},{"name":"wave","selector":)" + kRandomSelector +
         R"(,"position":{"value":[0.0,10.0]},"opacity":)" + k0 + R"(}],"path":{"mask":2,"offset":)" + k0 + "}}"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContentObjects, ::testing::ValuesIn(kContentCases),
                         [](const auto& c) { return std::string(c.param.name); });

// `layer` should hold a single bad value, or the error would depend on which one is written first.
struct RefusalCase {
    const char* name;
    Layer layer;
    const char* expected;
};

class LayerRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LayerRefusals, NameTheNumberThatCouldNotBeReadBack) {
    EXPECT_EQ(text_of(layer_to_value(GetParam().layer)), GetParam().expected);
}

// Returns a default layer after one change, so that a table row can be built in a single
// expression.
Layer with(std::function<void(Layer&)> change) {
    Layer l = layer(1);
    change(l);
    return l;
}

// The errors name the innermost key, such as `time` for a marker or `ambient` for the material.
const RefusalCase kRefusalCases[] = {
    {"nan_start", with([](Layer& l) { l.start = kNan; }),
     "error: the project is invalid: the value of `start` is not a finite number"},
    {"nan_stretch", with([](Layer& l) { l.stretch = kNan; }),
     "error: the project is invalid: the value of `stretch` is not a finite number"},
    {"nan_marker_time", with([](Layer& l) {
         l.markers.push_back({kNan, 0, ""});
     }),
     "error: the project is invalid: the value of `time` is not a finite number"},
    {"nan_marker_duration", with([](Layer& l) {
         // The same holds for a marker's duration, which is left out at 0 but refused as NaN.
         l.markers.push_back({0, kNan, ""});
     }),
     "error: the project is invalid: the value of `duration` is not a finite number"},
    {"nan_ambient", with([](Layer& l) { l.material.ambient = kNan; }),
     "error: the project is invalid: the value of `ambient` is not a finite number"},
    {"nan_box_width", with([](Layer& l) { l.content = TextLayer{.style = {.size = 1.0}, .box_width = kNan}; }),
     "error: the project is invalid: the value of `box_width` is not a finite number"},
    {"nan_opacity", with([](Layer& l) { l.transform.opacity.value = kNan; }),
     "error: the project is invalid: the value of `opacity` is not a finite number"},
    {"blend_without_word", with([](Layer& l) { l.blend = static_cast<BlendMode>(28); }),
     "error: the project is invalid: the value of `blend` is not one of its words"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayerRefusals, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
