// Reading a call's arguments into its record: what passes, and the exact text of each
// refusal.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "ai/parse_tool_args.hpp"
#include "platform/json.hpp"

namespace ai {
namespace {

using platform::json::Value;

// Text that is not JSON is recorded as a failure and read as null, so the rest of a table still
// runs.
Value json(std::string_view text) {
    auto parsed = platform::json::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? std::move(*parsed) : Value();
}

// "ok", or the refusal's text.
template <class R>
std::string outcome(std::string_view text) {
    // Going through the displayed text lets one table compare records of different types.
    const auto read = parse_tool_args<R>(json(text));
    return read ? "ok" : read.error().display();
}

// `read` is a plain pointer to one instance of `outcome`, which is how a row picks its record
// type.
struct RefusalCase {
    const char* what;
    std::string (*read)(std::string_view);
    const char* arguments;
    const char* want;
};

// Keys are read in the order sent and the first failure wins; missing keys are looked for after
// that, so `{"layer":-1}` complains about the id and not about the absent property. A repeated key
// is refused when it comes up again, so an earlier bad value is reported first. Elements of a pair
// are read before its length is judged: in [1,"b",3] the text is what fails. Null counts as given
// for `value` and as absent for an optional key, but a flag refuses it.
const RefusalCase kCases[] = {
    {"no arguments", &outcome<NoArgs>, "null", "ok"},
    {"an empty object", &outcome<NoArgs>, "{}", "ok"},
    {"any key on a record without fields", &outcome<NoArgs>, R"({"verbose":true})",
     "Invalid arguments: unknown field `verbose`, there are no fields"},
    {"one key expected", &outcome<LayersArgs>, R"({"id":1})", "Invalid arguments: unknown field `id`, expected `comp`"},
    {"two keys expected", &outcome<RenderArgs>, R"({"fmt":"gif"})",
     "Invalid arguments: unknown field `fmt`, expected `format` or `whole`"},
    {"three keys expected", &outcome<AddLayerArgs>, R"({"kind":"solid","colour":"#fff"})",
     "Invalid arguments: unknown field `colour`, expected one of `kind`, `name`, `color`"},
    {"a flag may not be null", &outcome<RenderArgs>, R"({"whole":null})",
     "Invalid arguments: invalid type: unit value, expected a boolean"},
    {"a required key missing", &outcome<AddLayerArgs>, "null", "Invalid arguments: missing field `kind`"},
    {"the value missing", &outcome<KeyArgs>, R"({"layer":1,"property":"scale","time":0})",
     "Invalid arguments: missing field `value`"},
    {"the value null is given", &outcome<KeyArgs>, R"({"layer":1,"property":"scale","time":0,"value":null})", "ok"},
    {"a negative id", &outcome<KeyArgs>, R"({"layer":-1})",
     "Invalid arguments: invalid value: integer `-1`, expected u64"},
    {"an id as a string", &outcome<KeyArgs>, R"({"layer":"3"})",
     "Invalid arguments: invalid type: string \"3\", expected u64"},
    {"an id with a fraction", &outcome<LayersArgs>, R"({"comp":1.5})",
     "Invalid arguments: invalid type: floating point `1.5`, expected u64"},
    {"a number as a boolean", &outcome<KeyArgs>, R"({"time":true})",
     "Invalid arguments: invalid type: boolean `true`, expected f64"},
    {"text as an array", &outcome<AddTextArgs>, R"({"text":["a"]})",
     "Invalid arguments: invalid type: sequence, expected a string"},
    {"a pair as an object", &outcome<AddTextArgs>, R"({"text":"a","position":{"x":1}})",
     "Invalid arguments: invalid type: map, expected an array of length 2"},
    {"a pair of three", &outcome<AddTextArgs>, R"({"text":"a","position":[1,2,3]})",
     "Invalid arguments: invalid length 3, expected fewer elements in array"},
    {"a pair of one", &outcome<AddTextArgs>, R"({"text":"a","position":[1]})",
     "Invalid arguments: invalid length 1, expected an array of length 2"},
    {"a pair holding text", &outcome<AddTextArgs>, R"({"text":"a","position":[1,"b",3]})",
     "Invalid arguments: invalid type: string \"b\", expected f64"},
    {"an unknown key before a bad one", &outcome<KeyArgs>, R"({"zz":1,"layer":"x"})",
     "Invalid arguments: unknown field `zz`, expected one of `layer`, `property`, `time`, `value`, `ease`"},
    {"a bad key before an unknown one", &outcome<KeyArgs>, R"({"layer":"x","zz":1})",
     "Invalid arguments: invalid type: string \"x\", expected u64"},
    {"a bad key before a missing one", &outcome<PresetArgs>, R"({"at":"soon"})",
     "Invalid arguments: invalid type: string \"soon\", expected f64"},
    {"a key given twice", &outcome<AddLayerArgs>, R"({"kind":"solid","name":"A","kind":"shape"})",
     "Invalid arguments: duplicate field `kind`"},
    {"an optional key given twice, once null", &outcome<AddLayerArgs>, R"({"kind":"solid","name":null,"name":"A"})",
     "Invalid arguments: duplicate field `name`"},
    {"a key given twice, the earlier one bad", &outcome<AddLayerArgs>, R"({"kind":1,"kind":"solid"})",
     "Invalid arguments: invalid type: integer `1`, expected a string"},
};

TEST(ParseToolArgs, RefusesWhatDoesNotFitWithTheFirstFailure) {
    for (const RefusalCase& c : kCases) {
        // Adds the case's description to a failure, since several rows use the same record.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(c.arguments), c.want);
    }
}

TEST(ParseToolArgs, TheSizeLimitCountsCompactTextAndComesFirst) {
    // {"text":"…"} is 11 bytes around the text.
    const auto text_of = [](std::size_t bytes) {
        Value args = Value::object();
        // `bytes` is the size of the whole object, so it must be at least 11 or the subtraction
        // wraps around.
        args["text"] = std::string(bytes - 11, 'x');
        return args;
    };
    // The limit itself passes: 65536 bytes are accepted and 65537 are refused.
    EXPECT_TRUE(parse_tool_args<AddTextArgs>(text_of(kMaxArgumentBytes)));
    const auto over = parse_tool_args<AddTextArgs>(text_of(kMaxArgumentBytes + 1));
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().kind, ArgsError::Kind::TooLarge);
    EXPECT_EQ(over.error().display(), "The arguments are larger than 65536 bytes.");

    // Spaces the assistant sent do not count.
    const std::string spaced = "{ \"text\" :  \"" + std::string(kMaxArgumentBytes - 11, 'x') + "\" }";
    // As sent, this is 65525 + 16 = 65541 bytes, over the limit. The size is taken from the parsed
    // value, where the spaces are gone and 11 bytes remain around the text.
    EXPECT_TRUE(parse_tool_args<AddTextArgs>(json(spaced)));
    // Too large whatever its keys.
    const auto unknown = parse_tool_args<NoArgs>(text_of(kMaxArgumentBytes + 1));
    ASSERT_FALSE(unknown);
    // `text` is also unknown to a record without fields, so this kind of error shows that the size
    // is checked before the keys.
    EXPECT_EQ(unknown.error().kind, ArgsError::Kind::TooLarge);
}

// The length is counted without writing the text; it must match the written text to the
// byte, whatever the value holds.
TEST(ParseToolArgs, TheSizeLimitMatchesTheCompactTextOfAnyValue) {
    Value nested = Value::object();
    // Empty containers, nesting, a negative number and the largest unsigned 64-bit integer, whose
    // lengths and separators are easy to miscount.
    nested["a"] = json(R"([[],{},[1,[2,{"b":null}]],-7,18446744073709551615])");
    // Here the written length differs from the stored one: quotes, backslashes, line breaks and
    // tabs take two bytes, and the control character takes six. The final byte is not valid UTF-8,
    // so the count must treat it just as the writer does.
    nested["quote \" and \\"] = "line\nbreak\ttab\u0001 \xC3\xA9 \xFF";
    // The written form of a floating point number need not be the form it was sent in, so its
    // length has to come from the same formatting.
    nested["numbers"] = json("[0.1,1e300,-2.5e-7,3.0]");
    // Set directly, because JSON text cannot express infinity.
    nested["not finite"] = std::numeric_limits<double>::infinity();
    for (const Value& value : {Value(), Value(true), Value(-12), Value("\"\\\n"), json("[]"), json("{}"), nested}) {
        SCOPED_TRACE(platform::json::dump(value));
        Value args = Value::object();
        // The key is there before the measuring, so its name, quotes and comma are already part of
        // `around`.
        args["pad"] = "";
        args["v"] = value;
        const std::size_t around = platform::json::dump(args).size();
        // Keeps the unsigned subtraction below from wrapping around.
        ASSERT_LT(around, kMaxArgumentBytes);
        // A plain x is written as a single byte, so this fills the object up to exactly the limit.
        args["pad"] = std::string(kMaxArgumentBytes - around, 'x');
        // Confirms with the real writer that the padding is right, so that a failure below lies in
        // the counting.
        ASSERT_EQ(platform::json::dump(args).size(), kMaxArgumentBytes);
        EXPECT_TRUE(check_argument_size(args));
        // One byte more has to tip the answer. With the check above this pins the count to the
        // exact byte.
        args["pad"] = std::string(kMaxArgumentBytes - around + 1, 'x');
        EXPECT_FALSE(check_argument_size(args));
    }
}

TEST(ParseToolArgs, ReadsEveryKindIntoItsRecord) {
    // Null for an optional key reads the same as leaving the key out.
    const auto layers = parse_tool_args<LayersArgs>(json(R"({"comp":null})"));
    ASSERT_TRUE(layers);
    EXPECT_FALSE(layers->comp);
    // The largest id must come through unchanged; reading it by way of a double would round it.
    const auto big = parse_tool_args<LayersArgs>(json(R"({"comp":18446744073709551615})"));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->comp, 18446744073709551615u);

    // Null in place of an object means no arguments, which is enough for a record whose keys are
    // all optional.
    const auto render = parse_tool_args<RenderArgs>(Value());
    ASSERT_TRUE(render);
    EXPECT_FALSE(render->format);
    EXPECT_FALSE(render->whole);

    // The keys are not in the record's order, and the whole numbers 10 and 48 are accepted where a
    // floating point number is expected.
    const auto text = parse_tool_args<AddTextArgs>(json(R"({"position":[10,2.5],"size":48,"text":"Hi","color":null})"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "Hi");
    EXPECT_EQ(text->size, 48.0);
    EXPECT_FALSE(text->color);
    EXPECT_EQ(text->position, (ArgPair{10, 2.5}));

    const auto key = parse_tool_args<KeyArgs>(json(R"({"layer":4,"property":"position","time":1.25,"value":[1,2],)"
                                                   R"("ease":"jump"})"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->layer, 4u);
    EXPECT_EQ(key->property, "position");
    EXPECT_EQ(key->time, 1.25);
    // The value stays JSON at this stage, because its right shape depends on the property;
    // `check_set_keyframe` judges it later.
    EXPECT_EQ(key->value, json("[1,2]"));
    EXPECT_EQ(key->ease, "jump");

    const auto preset = parse_tool_args<PresetArgs>(json(R"({"layer":2,"preset":"pop","seconds":0.5})"));
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->preset, "pop");
    // Left empty here; the default start is filled in by `check_apply_preset`, which knows the
    // playhead.
    EXPECT_FALSE(preset->at);
    EXPECT_EQ(preset->seconds, 0.5);
}

}  // namespace
}  // namespace ai
