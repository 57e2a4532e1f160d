/*
 * Checks how single fields are written: which JSON form a value takes, when a key is left out, and
 * which key an error names. Each table row holds a small function that writes one field into a
 * record, and `record_text` runs it and returns either the JSON or the error as text. The test
 * then compares that text with the row's. One more test covers a bad number hidden inside a
 * keyframe track.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builders.hpp"
#include "fields/shape_item_fields.hpp"
#include "fields/text_fields.hpp"
#include "limits_cases.hpp"
#include "model/write/fields.hpp"
#include "write/record_writer.hpp"
#include "write_support.hpp"

namespace {

using namespace model;
using namespace model::test;
using namespace model::write;
using platform::json::Value;

// A record holding the fields that `write` writes through their codecs, as text.
std::string record_text(const std::function<void(RecordWriter&)>& write) {
    // The record writes into `out`, so `out` is declared first and outlives it.
    platform::json::Writer out;
    RecordWriter record(out);
    write(record);
    // The write functions return nothing, so a refusal in a codec comes to light here. The text
    // may be read only after this call has succeeded; finishing also uses up the record, hence the
    // move.
    const Status written = std::move(record).finish();
    return written ? out.text() : "error: " + written.error().display();
}

// `write` should write a single field, so that an error text can be traced to it.
struct FieldCase {
    const char* name;
    std::function<void(RecordWriter&)> write;
    const char* expected;
};

class FieldWriters : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldWriters, WriteTheirKeyAndValue) { EXPECT_EQ(record_text(GetParam().write), GetParam().expected); }

using Align = fields::Word<kTextAlignNames>;
using Join = fields::Word<kLineJoinNames>;

// A word codec looks an enum value up in its list of names, so 3, one past `Right`, is refused
// instead of written as a number. Plain flags are written even when false: leaving out a default
// is up to the record that calls the codec.
const FieldCase kFieldCases[] = {
    {"false_flag_is_present", [](RecordWriter& o) { fields::Plain::write(o, "solo", false); }, R"({"solo":false})"},
    {"align_left", [](RecordWriter& o) { Align::write(o, "align", TextAlign::Left); }, R"({"align":"left"})"},
    {"align_center", [](RecordWriter& o) { Align::write(o, "align", TextAlign::Center); }, R"({"align":"center"})"},
    {"align_right", [](RecordWriter& o) { Align::write(o, "align", TextAlign::Right); }, R"({"align":"right"})"},
    {"align_without_word", [](RecordWriter& o) { Align::write(o, "align", static_cast<TextAlign>(3)); },
     "error: the project is invalid: the value of `align` is not one of its words"},
    {"leading_is_a_float", [](RecordWriter& o) { fields::Plain::write(o, "leading", 24.0); }, R"({"leading":24.0})"},
    {"leading_nan_refused", [](RecordWriter& o) { fields::Plain::write(o, "leading", kNan); },
     "error: the project is invalid: the value of `leading` is not a finite number"},
    {"plain_point",
     [](RecordWriter& o) { o.field("from", [](Out& out) {
                               // The name is given twice: `field` writes it as the key, and the
                               // helper needs it for the error text.
                               return put_vec2_field(out, "from", Vec2{1, -2.5});
                           }); },
     R"({"from":[1.0,-2.5]})"},
    {"plain_point_nan_refused",
     [](RecordWriter& o) { o.field("from", [](Out& out) {
                               return put_vec2_field(out, "from", Vec2{kNan, 0});
                           }); },
     "error: the project is invalid: the value of `from` is not a finite number"},
    {"constant_vec3_inf_refused",
     [](RecordWriter& o) {
         // One component that is not finite refuses the whole vector, and the error names the
         // field, not the component.
         fields::Plain::write(o, "position", AnimVec3(Vec3{1, 2, kInf}));
     },
     "error: the project is invalid: the value of `position` is not a finite number"},
    {"prop_with_disabled_expression",
     [](RecordWriter& o) {
         // A switched-off expression keeps its source and is marked `"enabled":false`, so it is
         // not lost on saving.
         fields::Plain::write(o, "anchor", animation::Prop<Vec3>{Vec3{1, 2, 3}, Expression{"time", false}});
     },
     R"({"anchor":{"value":[1.0,2.0,3.0],"expr":{"source":"time","enabled":false}}})"},
    {"opacity_prop_key",
     [](RecordWriter& o) {
         // With no expression in the property the `expr` key is missing, and the result looks like
         // a plain constant.
         fields::Plain::write(o, "opacity", animation::Prop<double>{0.5, {}});
     },
     R"({"opacity":{"value":0.5}})"},
    {"absent_optional_writes_nothing", [](RecordWriter& o) { o.param("red", std::optional<AnimCurve>{}); }, "{}"},
    {"empty_curve", [](RecordWriter& o) { o.param("red", std::optional<AnimCurve>(AnimCurve(PointList{}))); },
     R"({"red":{"value":[]}})"},
    {"solid_white_paint",
     [](RecordWriter& o) {
         fields::PaintCodec::write(o, "paint", SolidPaint{Color{1, 1, 1, 1}});
     },
     R"({"paint":{"type":"solid","color":{"value":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}}}})"},
    {"radial_gradient_without_stops",
     [](RecordWriter& o) {
         // A gradient without stops still writes `stops` as an empty list. In the same way an
         // empty curve above writes its key, while an absent optional writes none.
         fields::PaintCodec::write(o, "paint", Gradient{GradientKind::Radial, Vec2{0, 0}, Vec2{1, 0}, {}});
     },
     R"({"paint":{"type":"gradient","kind":"radial","start":{"value":[0.0,0.0]},"end":{"value":[1.0,0.0]},)"
     R"("stops":[]}})"},
    {"stop_offset_then_color",
     [](RecordWriter& o) {
         fields::PaintCodec::write(
             o, "paint", Gradient{GradientKind::Linear, Vec2{0, 0}, Vec2{1, 0}, {Stop{0.25, Color{0, 0, 0, 1}}}});
     },
     R"({"paint":{"type":"gradient","kind":"linear","start":{"value":[0.0,0.0]},"end":{"value":[1.0,0.0]},)"
     R"("stops":[{"offset":0.25,"color":{"value":{"r":0.0,"g":0.0,"b":0.0,"a":1.0}}}]}})"},
    {"stop_offset_nan_refused",
     [](RecordWriter& o) {
         // The error names the innermost key, `offset`, and not the `paint` around it.
         fields::PaintCodec::write(
             o, "paint", Gradient{GradientKind::Linear, Vec2{0, 0}, Vec2{1, 0}, {Stop{kNan, Color{0, 0, 0, 1}}}});
     },
     "error: the project is invalid: the value of `offset` is not a finite number"},
    {"bevel_join", [](RecordWriter& o) { Join::write(o, "join", LineJoin::Bevel); }, R"({"join":"bevel"})"},
    {"miter_limit_is_a_float", [](RecordWriter& o) { fields::Plain::write(o, "miter_limit", 4.0); },
     R"({"miter_limit":4.0})"},
    {"dashes_each_in_its_own_form",
     [](RecordWriter& o) {
         // Each dash picks its own form: the constant becomes {"value":2.0}, and the keyed one,
         // given as time and value pairs, becomes a `v` and `keys` object. A bad dash is reported
         // under the name of the list, as it has no key of its own.
         fields::NumbersCodec::write(o, "dashes", {AnimNumber(2.0), keyed({{0, 1}, {1, 3}})});
     },
     R"({"dashes":[{"value":2.0},{"v":1,"keys":[{"t":0.0,"v":1.0},{"t":1.0,"v":3.0}]}]})"},
    {"dash_inf_refused", [](RecordWriter& o) { fields::NumbersCodec::write(o, "dashes", {AnimNumber(kInf)}); },
     "error: the project is invalid: the value of `dashes` is not a finite number"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FieldWriters, ::testing::ValuesIn(kFieldCases),
                         [](const auto& c) { return std::string(c.param.name); });

// A wiggle can be set on a built track without a check: a NaN in it is refused too.
TEST(FieldWritersRefusal, NanInsideATrackIsRefused) {
    AnimNumber value = keyed({{0, 1}, {1, 2}});
    auto& track = const_cast<animation::Track<double>&>(*value.track());
    track.wiggle = animation::Wiggle{.frequency = kNan, .amount = 1};
    // The error names the field `radius`, though the NaN sits in the wiggle's frequency.
    EXPECT_EQ(record_text([&](RecordWriter& o) { fields::Plain::write(o, "radius", value); }),
              "error: the project is invalid: the value of `radius` is not a finite number");
}

}  // namespace
