/*
 * Checks read_content, which turns a JSON value into one kind of layer content or into an error
 * message. Small builders wrap a fragment in otherwise complete text content, so a row holds just
 * what it is about. One table fixes the wording of failures, and the remaining tests read contents
 * through read_as and compare them with values built in code. Contents come in two forms: an
 * object with a type key, or an array whose first element is the kind and whose others follow
 * field order.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/read/layer_reader.hpp"
#include "read_support.hpp"

using namespace model;
using model::test::js;
using model::test::message;

namespace {

// Part of a message compared in full, so names and order both count; a kind added to the reader
// must be added here at the same place.
constexpr const char* kKinds =
    "one of `solid`, `image`, `video`, `audio`, `precomp`, `shape`, `text`, `null`, `adjustment`, `camera`, "
    "`light`";

// The smallest style that reads: family and size are its keys without a default.
constexpr const char* kStyle = R"("style": {"family": "Inter", "size": {"value": 12}})";
constexpr const char* kFill = R"("fill": {"value": [1, 1, 1]})";

// A text content with its required keys and `more`.
std::string text(const std::string& more = "") {
    // more starts with its own comma and lands after fill at the top level. The required keys are
    // already there, so naming text or fill again in more gives the duplicate field error.
    return std::string(R"({"type": "text", "text": "Hi", )") + kStyle + ", " + kFill + more + "}";
}

// Like text, but the extra keys go inside the style object, again with a leading comma, so that a
// failure comes from within the style.
std::string text_style(const std::string& style_keys) {
    return R"({"type": "text", "text": "Hi", "style": {"family": "Inter", "size": {"value": 12})" + style_keys + "}, " +
           kFill + "}";
}

std::string animator(const std::string& a) { return text(R"(, "animators": [)" + a + "]"); }

template <class T>
T read_as(const std::string& json) {
    // A failed read is recorded with its JSON and message, and a default T is handed back so that
    // the calling test runs on.
    auto r = read_content(js(json));
    EXPECT_TRUE(r) << json << ": " << message(r);
    // Checked before std::get, which throws when the variant holds another alternative. A content
    // of another kind also comes back as a default T.
    if (!r || !std::holds_alternative<T>(*r)) return T{};
    return std::get<T>(*r);
}

}  // namespace

// The rows also fix which error comes first. A bad value is reported before a missing key: a solid
// of width 4294967296 without height or color fails on the width. Keys the reader does not know
// are passed over, so a stroke with colour in place of color fails as missing color.
TEST(ReadContent, WordsEveryFailure) {
    struct Row {
        // For integers the spelling of the number decides the message. A whole number out of range
        // is an invalid value: 4294967296 is one above the largest u32, 70000 is above 65535 for
        // u16, and -1 fits no unsigned type. A number written with a decimal point is an invalid
        // type even when it is whole, as 1920.0 is.
        std::string json;
        // The wording for null depends on the place. As the content itself, a solid's color or an
        // audio level it is called a unit value, while inside cameras, lights and text it is
        // called null. A change to a shared reader must keep this difference.
        std::string message;
    };
    // Lengths in the errors of content arrays leave out the leading kind. Too many elements gives
    // the number found: a solid with four values reads invalid length 4, expected 3. Too few gives
    // the position of the first missing element that has no default: the bare light array reports
    // 1, since the light's own kind at position 0 may be left out and color may not. The style
    // holding just Inter reports 3 in the same way, the position of size after weight and italic.
    const Row rows[] = {
        // The kind.
        {"5", "invalid type: integer `5`, expected internally tagged enum Content"},
        {"null", "invalid type: unit value, expected internally tagged enum Content"},
        {"{}", "missing field `type`"},
        {"[]", "missing field `type`"},
        {R"({"type": "Solid"})", std::string("unknown variant `Solid`, expected ") + kKinds},
        {R"({"type": 3})", "invalid type: integer `3`, expected variant identifier"},
        {R"(["null", 1])", "invalid length 1, expected 0 elements in sequence"},
        {R"({"type": "null", "type": "null"})", "duplicate field `type`"},
        // Solids, files and nested compositions.
        {R"({"type": "solid", "width": 1920.0, "height": 1, "color": {"value": [1, 0, 0]}})",
         "invalid type: floating point `1920.0`, expected u32"},
        {R"({"type": "solid", "width": 4294967296})", "invalid value: integer `4294967296`, expected u32"},
        {R"({"type": "solid", "width": 1, "height": 1})", "missing field `color`"},
        {R"({"type": "solid", "color": null})", "invalid type: unit value, expected struct ParamIn"},
        {R"({"type": "solid", "color": {"value": {"r": 1, "g": 0}}})", "missing field `b`"},
        {R"({"type": "solid", "color": [null, null, null]})",
         "invalid length 3, expected struct ParamIn with 8 elements"},
        {R"({"type": "solid", "color": {"keys": [{"t": 0, "v": [1, 0, 0], "interp_in": {"bezier": {}}}]}})",
         "invalid type: map, expected unit"},
        {R"({"type": "solid", "color": {"keys": [[0, [1, 0, 0], "linear", "linear", [0, 0.5], [0, 0.5], false,
            false, false, null, null, 1]]}})",
         "invalid length 12, expected fewer elements in array"},
        {R"(["solid", 1, 1])", "invalid length 2, expected struct variant Content::Solid with 3 elements"},
        {R"(["solid", 1, 1, {"value": [1, 0, 0]}, 5])", "invalid length 4, expected 3 elements in sequence"},
        {R"(["image"])", "invalid length 0, expected struct variant Content::Image with 1 element"},
        {R"(["image", 1, 2])", "invalid length 2, expected 1 element in sequence"},
        {R"({"type": "video", "asset": -1})", "invalid value: integer `-1`, expected u64"},
        {R"(["audio"])", "invalid length 0, expected struct variant Content::Audio with 2 elements"},
        {R"({"type": "audio", "asset": 1, "level": null})", "invalid type: unit value, expected struct ParamIn"},
        {R"({"type": "precomp"})", "missing field `comp`"},
        {R"({"type": "shape", "items": 5})", "invalid type: integer `5`, expected a sequence"},
        {R"(["shape", [], 1])", "invalid length 2, expected 1 element in sequence"},
        // Cameras and lights.
        {R"({"type": "camera", "two_node": null})", "invalid type: null, expected a boolean"},
        {R"({"type": "camera", "depth_of_field": 1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"type": "camera", "point_of_interest": null})", "invalid type: null, expected struct ParamIn"},
        {R"({"type": "camera", "point_of_interest": {"value": [0, 0]}})",
         "invalid length 2, expected a sequence of 3 f64 values"},
        {R"({"type": "camera", "zoom": [1, null, null]})", "invalid length 4, expected struct ParamIn with 8 elements"},
        {R"(["camera", false, {"value": 1}, {"value": [0, 0, 0]}, false, {"value": 1}, {"value": 0}, {"value": 1},
            5])",
         "invalid length 8, expected 7 elements in sequence"},
        {R"({"type": "light"})", "missing field `color`"},
        {R"(["light"])", "invalid length 1, expected struct Light with 7 elements"},
        {R"({"type": "light", "kind": "Spot"})",
         "unknown variant `Spot`, expected one of `ambient`, `parallel`, `point`, `spot`"},
        {R"({"type": "light", "kind": {}})", "invalid value: map, expected map with a single key"},
        {R"({"type": "light", "kind": {"spot": null, "point": null}})",
         "invalid value: map, expected map with a single key"},
        {R"({"type": "light", "kind": {"spot": 1}})", "invalid type: integer `1`, expected unit"},
        {R"({"type": "light", "kind": 3})", "invalid type: integer `3`, expected string or map"},
        {R"({"type": "light", "kind": null})", "invalid type: null, expected string or map"},
        {R"({"type": "light", "color": {"value": [1, 1, 1]}, "point_of_interest": {"separate": [{"value": 0},
            {"value": 0}]}})",
         "the animation is invalid: separate parts do not match the value"},
        // Text.
        {R"({"type": "text"})", "missing field `text`"},
        {std::string(R"({"type": "text", "text": "a", )") + kStyle + "}", "missing field `fill`"},
        {std::string(R"({"type": "text", )") + kFill + "}", "missing field `text`"},
        {R"(["text", "hello", []])", "invalid length 2, expected struct TextLayer with 8 elements"},
        {R"(["text", "a", [], ["Inter", 400, false, {"value": 12}], null, {"value": [1, 1, 1]}, null, [], null,
            5])",
         "invalid length 9, expected 8 elements in sequence"},
        {text(R"(, "text": 5)"), "duplicate field `text`"},
        {R"({"type": "text", "text": 5})", "invalid type: integer `5`, expected a string"},
        {R"({"type": "text", "text": "a", "style": ["Inter"]})",
         "invalid length 3, expected struct TextStyle with 8 elements"},
        {R"({"type": "text", "text": "a", "style": null})", "invalid type: null, expected struct TextStyle"},
        {R"({"type": "text", "text": "a", "style": {"size": {"value": 1}}})", "missing field `family`"},
        {text_style(R"(, "weight": 70000)"), "invalid value: integer `70000`, expected u16"},
        {text_style(R"(, "weight": -1)"), "invalid value: integer `-1`, expected u16"},
        {text_style(R"(, "weight": 400.5)"), "invalid type: floating point `400.5`, expected u16"},
        {text_style(R"(, "tracking": null)"), "invalid type: null, expected struct ParamIn"},
        {text_style(R"(, "leading": "tight")"), "invalid type: string \"tight\", expected f64"},
        {text_style(R"(, "align": {"center": 1})"), "invalid type: integer `1`, expected unit"},
        {text_style(R"(, "align": {"left": null, "right": null})"),
         "invalid value: map, expected map with a single key"},
        {text_style(R"(, "align": 1)"), "invalid type: integer `1`, expected string or map"},
        {text_style(R"(, "align": "Center")"), "unknown variant `Center`, expected one of `left`, `center`, `right`"},
        {text(R"(, "keys": null)"), "invalid type: null, expected a sequence"},
        {text(R"(, "keys": [[1.5]])"), "invalid length 1, expected struct TextKey with 2 elements"},
        {text(R"(, "keys": [[1.5, "Hello", 0]])"), "invalid length 3, expected 2 elements in sequence"},
        {text(R"(, "keys": [{"text": "x"}])"), "missing field `time`"},
        {text(R"(, "keys": [5])"), "invalid type: integer `5`, expected struct TextKey"},
        {text(R"(, "stroke": {"width": {"value": 1}})"), "missing field `color`"},
        {text(R"(, "stroke": {"colour": {"value": [1, 0, 0]}, "width": {"value": 1}})"), "missing field `color`"},
        {text(R"(, "stroke": 1)"), "invalid type: integer `1`, expected struct TextStroke"},
        {text(R"(, "path": {"mask": -1})"), "invalid value: integer `-1`, expected usize"},
        {text(R"(, "path": {"mask": 1.5})"), "invalid type: floating point `1.5`, expected usize"},
        {text(R"(, "path": {"offset": {"value": 0}})"), "missing field `mask`"},
        {text(R"(, "path": [])"), "invalid length 0, expected struct TextOnPath with 2 elements"},
        {text(R"(, "box_width": "wide")"), "invalid type: string \"wide\", expected f64"},
        {text(R"(, "fill": {"value": [1, 1, 1]})"), "duplicate field `fill`"},
        {text(R"(, "animators": null)"), "invalid type: null, expected a sequence"},
        {animator("5"), "invalid type: integer `5`, expected struct Animator"},
        {animator(R"({"selector": null})"), "invalid type: null, expected struct RangeSelector"},
        {animator(R"({"selector": {"seed": 4294967296}})"), "invalid value: integer `4294967296`, expected u32"},
        {animator(R"({"selector": {"shape": "ramp"}})"),
         "unknown variant `ramp`, expected one of `square`, `ramp-up`, `ramp-down`, `triangle`, `round`, `smooth`"},
        {animator(R"({"selector": {"based_on": "letters"}})"),
         "unknown variant `letters`, expected one of `characters`, `characters-without-spaces`, `words`, `lines`"},
        {animator(R"({"position": {"value": [1]}})"), "invalid length 1, expected a sequence of 2 f64 values"},
        {animator(R"({"rotation": 5})"), "invalid type: integer `5`, expected struct ParamIn"},
        {animator(R"(["a", [], null, null, null, null, null, null, null, 1])"),
         "invalid length 10, expected 9 elements in sequence"},
        {animator(R"({"selector": [0]})"), "invalid type: integer `0`, expected string or map"},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the JSON is printed because several
    // rows share a message.
    for (const auto& r : rows) EXPECT_EQ(message(read_content(js(r.json))), r.message) << r.json;
}

TEST(ReadContent, ReadsTheKindWhereverItStands) {
    const auto first =
        read_as<content::Solid>(R"({"type": "solid", "width": 4, "height": 3, "color": {"value": [1, 0, 0]}})");
    // The kind stands last here, so the other keys must be held until it is known. The expr of 5
    // leaves no trace in the result, which equals the plain solid.
    const auto last = read_as<content::Solid>(R"({"width": 4, "height": 3, "color": {"value": [1, 0, 0], "expr": 5},
        "type": "solid"})");
    const auto array = read_as<content::Solid>(R"(["solid", 4, 3, {"value": [1, 0, 0]}])");
    // Three components give an opaque colour: the alpha is filled in as 1.
    EXPECT_EQ(first, (content::Solid{4, 3, AnimColor(Color{1, 0, 0, 1})}));
    EXPECT_EQ(last, first);
    EXPECT_EQ(array, first);

    // The largest u64, 2 to the power 64 minus 1. A double would round it up to 2 to the power 64,
    // so the number must stay an integer all the way from the text.
    EXPECT_EQ(read_as<content::Image>(R"({"type": "image", "asset": 18446744073709551615})").asset,
              18446744073709551615u);
    EXPECT_EQ(read_as<content::Video>(R"(["video", 2])").asset, 2u);
    EXPECT_EQ(read_as<content::Audio>(R"({"type": "audio", "asset": 3})"), (content::Audio{3, AnimNumber(0.0)}));
    EXPECT_EQ(read_as<content::Precomp>(R"({"comp": 5, "type": "precomp"})").comp, 5u);
    EXPECT_TRUE(read_as<content::Shape>(R"({"type": "shape"})").items.empty());
    // A null content has no fields, so its other keys are not looked at: a width of any type
    // passes, even given twice, where a second type key is refused.
    read_as<content::Null>(R"({"type": "null", "width": "anything", "width": 2})");
    read_as<content::Adjustment>(R"(["adjustment"])");
}

TEST(ReadContent, ReadsCamerasAndLights) {
    EXPECT_EQ(read_as<Camera>(R"({"type": "camera"})"), Camera{});
    EXPECT_EQ(read_as<Camera>(R"(["camera", true])").two_node, true);
    EXPECT_EQ(Camera{}.zoom, AnimNumber(2666.6666666666665));

    // color is the one key a light must have. A null reach counts as not given, unlike a null
    // kind, which is refused.
    Light light;
    light.color = Color{1, 1, 1, 1};
    EXPECT_EQ(read_as<Light>(R"({"type": "light", "color": {"value": [1, 1, 1]}, "reach": null})"), light);
    light.kind = LightKind::Spot;
    // A kind can be written as its name, or as a map from the name to null or to an empty map.
    // With 1 in that place it is refused.
    for (const char* kind : {R"("spot")", R"({"spot": null})", R"({"spot": {}})"}) {
        EXPECT_EQ(
            read_as<Light>(std::string(R"({"type": "light", "color": {"value": [1, 1, 1]}, "kind": )") + kind + "}"),
            light)
            << kind;
    }
    // The array follows field order: kind, color, then intensity as the 2 and, last of the seven,
    // reach as the 100.
    const auto reach = read_as<Light>(R"(["light", "parallel", {"value": [1, 1, 1]}, {"value": 2},
        {"value": [0, 0, 0]}, {"value": 90}, {"value": 0.5}, {"value": 100}])");
    EXPECT_EQ(reach.kind, LightKind::Parallel);
    EXPECT_EQ(reach.intensity, AnimNumber(2.0));
    EXPECT_EQ(reach.reach, AnimNumber(100.0));
    // Parts of a point: a constant, a keyed number and a constant.
    const auto split = read_as<Light>(R"({"type": "light", "color": {"value": [1, 1, 1]}, "point_of_interest":
        {"separate": [{"value": 0}, {"keys": [{"t": 0, "v": 1}]}, {"value": 2}]}})");
    // Fatal, as the next line reads through the result. The three parts match the three components
    // of the point; two parts are refused.
    ASSERT_TRUE(split.point_of_interest.separate());
    EXPECT_EQ(split.point_of_interest.separate()->size(), 3u);
}

TEST(ReadContent, ReadsTextWithItsDefaults) {
    // null for the stroke, the path and the box width means none given. The lists are stricter:
    // null for keys or animators is an error.
    const auto plain = read_as<TextLayer>(text(R"(, "stroke": null, "path": null, "box_width": null)"));
    TextLayer expected;
    expected.text = "Hi";
    expected.style.family = "Inter";
    expected.style.size = 12.0;
    expected.fill = Color{1, 1, 1, 1};
    EXPECT_EQ(plain, expected);
    EXPECT_EQ(plain.style.weight, 400);
    EXPECT_EQ(plain.style.tracking, AnimNumber(0.0));

    // All eight fields in array form: text, keys, style, box width, fill, stroke, animators, path.
    // Objects and arrays may mix inside it, as the keys show, where the second entry is an object
    // between two arrays.
    const auto full = read_as<TextLayer>(R"(["text", "Hi", [[1.5, "Hello"], {"time": 2, "text": "Bye"},
        [0.5, "Early"]], {"family": "Inter", "weight": 65535, "italic": true, "size": {"value": 12},
        "leading": 14, "align": {"center": {}}, "all_caps": true}, 300, {"value": [1, 1, 1]},
        {"color": {"value": [0, 0, 0]}, "width": {"value": 2}, "over_fill": true}, [{}, [], {"name": "a",
        "selector": {"based_on": "characters-without-spaces", "shape": "ramp-down", "randomize": true,
        "seed": 4294967295}, "opacity": {"value": 0}, "fill": null}], {"mask": 7}])");
    // The keys stay in the order given, 1.5, 2, 0.5. The reader does not sort them, and
    // text_at_time does not need them sorted.
    EXPECT_EQ(full.keys, (std::vector<TextKey>{{1.5, "Hello"}, {2, "Bye"}, {0.5, "Early"}}));
    EXPECT_EQ(full.style.weight, 65535);
    EXPECT_TRUE(full.style.italic && full.style.all_caps);
    EXPECT_EQ(full.style.leading, 14.0);
    EXPECT_EQ(full.style.align, TextAlign::Center);
    EXPECT_EQ(full.box_width, 300.0);
    EXPECT_EQ(full.stroke, (TextStroke{Color{0, 0, 0, 1}, 2.0, true}));
    // The elements are indexed below, so the count must hold first. An empty object and an empty
    // array both give a default animator.
    ASSERT_EQ(full.animators.size(), 3u);
    EXPECT_EQ(full.animators[0], Animator{});
    EXPECT_EQ(full.animators[1], Animator{});
    EXPECT_EQ(full.animators[0].selector.end, AnimNumber(1.0));
    EXPECT_EQ(full.animators[0].selector.amount, AnimNumber(1.0));
    const Animator& a = full.animators[2];
    EXPECT_EQ(a.name, "a");
    EXPECT_EQ(a.selector.based_on, SelectorBasis::CharactersWithoutSpaces);
    EXPECT_EQ(a.selector.shape, SelectorShape::RampDown);
    EXPECT_TRUE(a.selector.randomize);
    EXPECT_EQ(a.selector.seed, 4294967295u);
    EXPECT_EQ(a.opacity, AnimNumber(0.0));
    EXPECT_FALSE(a.fill);
    // The offset was left out and becomes a constant 0; mask has no default.
    EXPECT_EQ(full.path, (TextOnPath{7, AnimNumber(0.0)}));
}
