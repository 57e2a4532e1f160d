/*
 * Checks the typed readers that turn a parsed JSON value into numbers, words, lists, tuples and
 * records, and above all the exact error text they give. Most tests are tables: each row is
 * parsed, handed to one reader together with a ReadStyle, and compared with an expected message or
 * result. The style changes some wording and a few acceptance rules, so the same input can have
 * different outcomes under different styles. Record tests share one small struct whose field table
 * drives reading from objects, from arrays and from bodies that carry a tag.
 */
#include <gtest/gtest.h>

#include "platform/json_read.hpp"

using namespace platform::json;

namespace {

// A text that does not parse is reported without stopping the test, and null is returned so that
// the remaining rows still run.
Value js(const char* text) {
    auto v = parse(text);
    EXPECT_TRUE(v) << text;
    return v ? *v : Value();
}

// The default style, under which null is called "unit value" and a variant may be given by its
// index.
const ReadStyle kUnit{};
const ReadStyle kNull{.null_text = "null"};
// Refuses {} as the body of a word, and words the error for too many array elements as "fewer
// elements in array".
const ReadStyle kDirect{.word_body_accepts_empty_object = false, .surplus = ReadStyle::Surplus::FewerInArray};
// Reports a short array by the number of elements it has instead of the position that could not be
// filled, and takes variants by name only.
const ReadStyle kGivenCount{.short_length = ReadStyle::ShortLength::GivenCount, .variant_index_accepted = false};

}  // namespace

TEST(JsonRead, DescribesFoundValues) {
    struct Row {
        const char* json;
        const char* text;
    };
    const Row rows[] = {
        {"null", "unit value"},
        {"true", "boolean `true`"},
        {"false", "boolean `false`"},
        {"5", "integer `5`"},
        {"-5", "integer `-5`"},
        {"1.5", "floating point `1.5`"},
        {"1.0", "floating point `1.0`"},
        {"1920.0", "floating point `1920.0`"},
        {"1e20", "floating point `100000000000000000000.0`"},
        {"-0", "floating point `-0.0`"},
        {R"("a\"b\\c\n\u0001")", R"(string "a\"b\\c\n\u{1}")"},
        {"[1]", "sequence"},
        {"{}", "map"},
    };
    for (const auto& r : rows) EXPECT_EQ(describe(js(r.json), kUnit), r.text) << r.json;
    EXPECT_EQ(describe(Value(nullptr), kNull), "null");
}

TEST(JsonRead, ReadsPlainValues) {
    struct Row {
        const char* json;
        const char* u32;  // nullptr: accepted
        const char* f64;
        // Here nullptr means that the result is not checked, whereas in the two columns above it
        // demands success.
        const char* boolean;
    };
    // An integer outside the range is an invalid value, but a number with a fraction part is an
    // invalid type, even when it is whole. So 4294967296, one past the largest u32, and 1.0 fail
    // with different words.
    const Row rows[] = {
        {"4294967295", nullptr, nullptr, "invalid type: integer `4294967295`, expected a boolean"},
        {"4294967296", "invalid value: integer `4294967296`, expected u32", nullptr, nullptr},
        {"-1", "invalid value: integer `-1`, expected u32", nullptr, nullptr},
        {"2.5", "invalid type: floating point `2.5`, expected u32", nullptr, nullptr},
        {"1.0", "invalid type: floating point `1.0`, expected u32", nullptr, nullptr},
        {"null", "invalid type: unit value, expected u32", "invalid type: unit value, expected f64",
         "invalid type: unit value, expected a boolean"},
        {R"("4")", "invalid type: string \"4\", expected u32", "invalid type: string \"4\", expected f64", nullptr},
        {"true", "invalid type: boolean `true`, expected u32", "invalid type: boolean `true`, expected f64", nullptr},
    };
    for (const auto& r : rows) {
        Value v = js(r.json);
        auto u = read_u32(v, kUnit);
        if (r.u32) {
            // An unexpected success yields empty text, which differs from the expected message.
            // The row then fails plainly, and error() is never called on a result that holds a
            // value.
            EXPECT_EQ(u ? "" : u.error().message, r.u32) << r.json;
        } else {
            EXPECT_TRUE(u) << r.json;
        }
        auto f = read_f64(v, kUnit);
        if (r.f64) {
            EXPECT_EQ(f ? "" : f.error().message, r.f64) << r.json;
        } else {
            EXPECT_TRUE(f) << r.json;
        }
        auto b = read_bool(v, kUnit);
        if (r.boolean) {
            EXPECT_EQ(b ? "" : b.error().message, r.boolean) << r.json;
        }
    }
    // An integer is accepted where a double is wanted, though 1.0 is refused where an integer is
    // wanted.
    EXPECT_EQ(*read_f64(js("2"), kUnit), 2.0);
    // Code may build non-negative integers as signed numbers; they read like parsed ones.
    EXPECT_EQ(read_u32(Value(7), kUnit).value_or(0), 7u);
    EXPECT_EQ(read_u32(Value(-7), kUnit).error().message, "invalid value: integer `-7`, expected u32");
    EXPECT_EQ(read_u64(js("-1"), kUnit).error().message, "invalid value: integer `-1`, expected u64");
    // Neither limit is 0, so the fallback of value_or cannot hide a failed read here.
    EXPECT_EQ(read_i64(js("-9223372036854775808"), kUnit).value_or(0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(read_i64(js("9223372036854775807"), kUnit).value_or(0), std::numeric_limits<std::int64_t>::max());
    // This is 2^63, which fits an unsigned 64-bit integer but is one past the largest signed one.
    // It must be refused, not wrapped to a negative number.
    EXPECT_EQ(read_i64(js("9223372036854775808"), kUnit).error().message,
              "invalid value: integer `9223372036854775808`, expected i64");
    EXPECT_EQ(read_i64(js("1.0"), kUnit).error().message, "invalid type: floating point `1.0`, expected i64");
}

TEST(JsonRead, ReadsWords) {
    static constexpr std::string_view words[] = {"linear", "bezier", "hold"};
    struct Row {
        const char* json;
        const ReadStyle* style;
        const char* error;  // nullptr: reads bezier
    };
    // A word is given either as a string or as an object with exactly one key, whose value must be
    // null or, where the style allows it, {}. Names are matched with their case, so "Bezier" is
    // unknown in both forms.
    const Row rows[] = {
        {R"("bezier")", &kUnit, nullptr},
        {R"({"bezier": null})", &kUnit, nullptr},
        {R"({"bezier": {}})", &kUnit, nullptr},
        {R"({"bezier": {}})", &kDirect, "invalid type: map, expected unit"},
        {R"({"bezier": 1})", &kUnit, "invalid type: integer `1`, expected unit"},
        {R"({"bezier": null, "hold": null})", &kUnit, "invalid value: map, expected map with a single key"},
        {"{}", &kUnit, "invalid value: map, expected map with a single key"},
        {"null", &kUnit, "invalid type: unit value, expected string or map"},
        {"null", &kNull, "invalid type: null, expected string or map"},
        {R"("Bezier")", &kUnit, "unknown variant `Bezier`, expected one of `linear`, `bezier`, `hold`"},
        {R"({"Bezier": null})", &kUnit, "unknown variant `Bezier`, expected one of `linear`, `bezier`, `hold`"},
    };
    for (const auto& r : rows) {
        auto w = read_word(js(r.json), words, *r.style);
        if (r.error) {
            EXPECT_EQ(w ? "" : w.error().message, r.error) << r.json;
        } else {
            // The result is the position in the word list, so "bezier" reads as 1. The fallback 99
            // is no position in it, which makes a failed read show up as a mismatch.
            EXPECT_EQ(w.value_or(99), 1u) << r.json;
        }
    }
    // The list of candidates is worded by its length: "one of" with commas for three, "or" between
    // two, and the bare name for one.
    static constexpr std::string_view two[] = {"Ok", "Err"};
    EXPECT_EQ(read_word(js(R"("x")"), two, kUnit).error().message, "unknown variant `x`, expected `Ok` or `Err`");
    static constexpr std::string_view one[] = {"only"};
    EXPECT_EQ(read_word(js(R"("x")"), one, kUnit).error().message, "unknown variant `x`, expected `only`");
}

namespace {

// The starting values do not occur as field values in the inputs, so a field that was left alone
// can be told from one that was read.
struct Loopish {
    double speed = -1;
    std::optional<std::string> label;
    std::uint32_t count = 7;
};

// The order of the entries is also the order of elements in the array form, so moving one changes
// which arrays are accepted. Each reader stores its value only after a successful read and
// otherwise passes the error on. Null stands for an absent label, but for count it is an error,
// since Default covers only a field that is not there.
const Field<Loopish> kLoopishFields[] = {
    {"speed", Absence::Required,
     [](const Value& v, Loopish& o, const ReadStyle& s) -> ReadStatus {
         auto r = read_f64(v, s);
         if (!r) return tl::unexpected(r.error());
         o.speed = *r;
         return {};
     }},
    {"label", Absence::Empty,
     [](const Value& v, Loopish& o, const ReadStyle& s) -> ReadStatus {
         auto r = read_string(v, s);
         if (!r) return tl::unexpected(r.error());
         o.label = *r;
         return {};
     }},
    {"count", Absence::Default,
     [](const Value& v, Loopish& o, const ReadStyle& s) -> ReadStatus {
         auto r = read_u32(v, s);
         if (!r) return tl::unexpected(r.error());
         o.count = *r;
         return {};
     }},
};
// The quoted name is what error messages print after "expected".
const RecordShape<Loopish> kLoopish{"struct Loopish", Forms::ObjectOrArray, kLoopishFields};

// Returns the error message, or empty text on success. The record is copied to out even after a
// failure, so it may then be only partly filled.
std::string read_loopish(const char* json, const ReadStyle& style, Loopish* out = nullptr) {
    Loopish l;
    auto r = read_record(js(json), kLoopish, l, style);
    if (out) *out = l;
    return r ? "" : r.error().message;
}

}  // namespace

TEST(JsonRead, ReadsRecordsFromObjectsAndArrays) {
    struct Row {
        const char* json;
        const ReadStyle* style;
        const char* error;
    };
    // Unknown keys are skipped, even when repeated. A repeated known key is refused before its
    // second value is read, or "broken" would give a type error instead. In an array, label needs
    // a null to hold its place while the trailing count may be left off, so [1, null] passes and
    // [1] does not. Elements are read before surplus ones are counted, which is why [1, 5, 2, 3]
    // reports the 5 and not the length.
    const Row rows[] = {
        {R"({"speed": 1})", &kUnit, ""},
        {R"({"speed": 1, "label": null, "other": [1, {}], "other": 2})", &kUnit, ""},
        {R"({"label": "x"})", &kUnit, "missing field `speed`"},
        {R"({"label": 5})", &kUnit, "invalid type: integer `5`, expected a string"},
        {R"({"speed": 1, "speed": "broken"})", &kUnit, "duplicate field `speed`"},
        {R"({"count": null, "speed": 1})", &kUnit, "invalid type: unit value, expected u32"},
        {"[1, null]", &kUnit, ""},
        {"[1]", &kUnit, "invalid length 1, expected struct Loopish with 3 elements"},
        {"[]", &kUnit, "invalid length 0, expected struct Loopish with 3 elements"},
        {"[1, null, 2, 3]", &kUnit, "invalid length 4, expected 3 elements in sequence"},
        {"[1, null, 2, 3]", &kDirect, "invalid length 4, expected fewer elements in array"},
        {"[1, 5, 2, 3]", &kUnit, "invalid type: integer `5`, expected a string"},
        {"7", &kUnit, "invalid type: integer `7`, expected struct Loopish"},
        {"null", &kNull, "invalid type: null, expected struct Loopish"},
    };
    for (const auto& r : rows) EXPECT_EQ(read_loopish(r.json, *r.style), r.error) << r.json;

    Loopish l;
    EXPECT_EQ(read_loopish(R"([2.5, "x"])", kUnit, &l), "");
    EXPECT_EQ(l.speed, 2.5);
    EXPECT_EQ(l.label, "x");
    // The array ends before count, so the field keeps the 7 it started with.
    EXPECT_EQ(l.count, 7u);
}

TEST(JsonRead, RefusesUnknownFieldsWhereTheShapeSaysSo) {
    const RecordShape<Loopish> strict{"struct Loopish", Forms::ObjectOnly, kLoopishFields, nullptr,
                                      UnknownKeys::Refuse};
    const std::pair<const char*, const char*> rows[] = {
        {R"({"speed": 1, "count": 2})", ""},
        {R"({"speed": 1, "spede": 2})", "unknown field `spede`, expected one of `speed`, `label`, `count`"},
        // Refused where it stands, before a later duplicate or a missing field is seen.
        {R"({"x": 1, "speed": 1, "speed": 2})", "unknown field `x`, expected one of `speed`, `label`, `count`"},
        {R"({"speed": 1, "speed": 2, "x": 1})", "duplicate field `speed`"},
    };
    for (const auto& [json, error] : rows) {
        Loopish l;
        auto r = read_record(js(json), strict, l, kUnit);
        EXPECT_EQ(r ? "" : r.error().message, error) << json;
    }
    // Two known names are joined by "or", as in the messages for unknown variants.
    const std::string_view two[] = {"a", "b"};
    EXPECT_EQ(unknown_field("c", two).message, "unknown field `c`, expected `a` or `b`");
}

// A name from the input may reach a log line: a line break or a terminal escape in it must
// not start a line or a sequence of its own.
TEST(JsonRead, EscapesNamesTakenFromTheInput) {
    const RecordShape<Loopish> strict{"struct Loopish", Forms::ObjectOnly, kLoopishFields, nullptr,
                                      UnknownKeys::Refuse};
    Loopish l;
    auto field = read_record(js(R"({"x\nERROR forged\u001b[2J": 1})"), strict, l, kUnit);
    EXPECT_EQ(field ? "" : field.error().message,
              "unknown field `x\\nERROR forged\\u{1b}[2J`, expected one of `speed`, `label`, `count`");

    static constexpr std::string_view words[] = {"a"};
    auto variant = read_word(js(R"("b\n\u001b")"), words, kUnit);
    EXPECT_EQ(variant ? "" : variant.error().message, "unknown variant `b\\n\\u{1b}`, expected `a`");
    // Names are escaped by the index reader as well, and a quote gets a backslash although the
    // message encloses the name in backticks.
    auto index = read_variant_index(js(R"("b\"\r")"), words, kUnit);
    EXPECT_EQ(index ? "" : index.error().message, "unknown variant `b\\\"\\r`, expected `a`");

    // This key is not parsed: the C++ literal itself puts the raw control characters in it.
    EXPECT_EQ(duplicate_field("k\n\x1b").message, "duplicate field `k\\n\\u{1b}`");
}

TEST(JsonRead, CountsAShortArrayByPositionOrByElements) {
    // A defaulted field before a required one: the two ways of counting differ.
    struct Late {
        std::uint32_t count = 0;
        double speed = 0;
    };
    static constexpr Field<Late> fields[] = {
        {"count", Absence::Default,
         [](const Value& v, Late& o, const ReadStyle& s) { return store(o.count, read_u32(v, s)); }},
        {"speed", Absence::Required,
         [](const Value& v, Late& o, const ReadStyle& s) { return store(o.speed, read_f64(v, s)); }},
    };
    static constexpr RecordShape<Late> shape{"struct Late", Forms::ObjectOrArray, fields};
    // The count at position 0 may be absent, so reading goes on to position 1, where the required
    // speed is missing. The message gives that position, hence length 1 for an empty array.
    EXPECT_EQ(read_whole(js("[]"), shape, kUnit).error().message,
              "invalid length 1, expected struct Late with 2 elements");
    // The same failure under this style gives the number of elements present, which is 0.
    EXPECT_EQ(read_whole(js("[]"), shape, kGivenCount).error().message,
              "invalid length 0, expected struct Late with 2 elements");
}

TEST(JsonRead, ReadsLists) {
    // The element reader is passed as a function and applied to each element, so the integer 1
    // becomes 1.0 just as in a single read.
    auto ok = read_list(js("[1, 2.5]"), kUnit, read_f64);
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, (std::vector<double>{1, 2.5}));
    // A bad element fails the whole list with the element reader's own message, which does not
    // tell its position.
    EXPECT_EQ(read_list(js("[1, true]"), kUnit, read_f64).error().message,
              "invalid type: boolean `true`, expected f64");
    EXPECT_EQ(read_list(js("{}"), kUnit, read_f64).error().message, "invalid type: map, expected a sequence");
}

TEST(JsonRead, ReadsNumberTuples) {
    // In these rows the setting changes only how the expected value is named, not what is
    // accepted.
    const ReadStyle seq{.tuple = ReadStyle::Tuple::SequenceOfF64};
    struct Row {
        const char* json;
        const ReadStyle* style;
        const char* error;
    };
    // Surplus elements are counted but not read: [1, 2, "x"] fails for its length 3 and not for
    // the string. Elements within the length are read first, so ["x"] fails for its type although
    // it is also too short.
    const Row rows[] = {
        {"[1, 2.5]", &kUnit, ""},
        {"[1]", &kUnit, "invalid length 1, expected an array of length 2"},
        {"[1]", &seq, "invalid length 1, expected a sequence of 2 f64 values"},
        {"[1, 2, 3]", &kUnit, "invalid length 3, expected 2 elements in sequence"},
        {"[1, 2, \"x\"]", &kDirect, "invalid length 3, expected fewer elements in array"},
        {"[\"x\"]", &kUnit, "invalid type: string \"x\", expected f64"},
        {"[1, null]", &kNull, "invalid type: null, expected f64"},
        {"{\"x\": 1}", &seq, "invalid type: map, expected a sequence of 2 f64 values"},
        {"3", &kUnit, "invalid type: integer `3`, expected an array of length 2"},
    };
    for (const auto& r : rows) {
        // The two slots of this array set the length that the messages ask for.
        double out[2] = {};
        auto got = read_f64_tuple(js(r.json), out, *r.style);
        EXPECT_EQ(got ? "" : got.error().message, r.error) << r.json;
    }
    double out[2] = {};
    ASSERT_TRUE(read_f64_tuple(js("[1, 2.5]"), out, kUnit));
    EXPECT_EQ(out[1], 2.5);
}

TEST(JsonRead, ReadsTheTagOfTaggedRecords) {
    static constexpr std::string_view kinds[] = {"solid", "gradient"};
    struct Row {
        const char* json;
        const char* error;  // empty: reads `variant`
        std::size_t variant;
    };
    // The tag is the member "type", wherever it stands in an object, or the first element of an
    // array. It may be a name or an index: 2 is an integer of the right kind but out of range,
    // while -1 and 1.0 are not taken as indices at all and fail as a wrong type. A second "type"
    // is refused before its value is looked at, or "broken" would be reported as an unknown
    // variant.
    const Row rows[] = {
        {R"({"a": 1, "type": "gradient", "b": 2})", "", 1},
        {R"({"type": 0})", "", 0},
        {R"(["gradient", 1, 2])", "", 1},
        {R"({"a": 1})", "missing field `type`", 0},
        {"[]", "missing field `type`", 0},
        {R"({"type": "solid", "type": "broken"})", "duplicate field `type`", 0},
        {R"({"type": "Solid"})", "unknown variant `Solid`, expected `solid` or `gradient`", 0},
        {R"({"type": 2})", "invalid value: integer `2`, expected variant index 0 <= i < 2", 0},
        {R"({"type": -1})", "invalid type: integer `-1`, expected variant identifier", 0},
        {R"({"type": 1.0})", "invalid type: floating point `1.0`, expected variant identifier", 0},
        {"7", "invalid type: integer `7`, expected internally tagged enum Paint", 0},
    };
    // Index 1 would be in range, but this style takes names only, so it is refused by its type.
    EXPECT_EQ(read_tag(js(R"({"type": 1})"), kinds, "internally tagged enum Paint", kGivenCount).error().message,
              "invalid type: integer `1`, expected variant identifier");
    for (const auto& r : rows) {
        auto tag = read_tag(js(r.json), kinds, "internally tagged enum Paint", kUnit);
        // Success rows are marked by empty text here, not by a null pointer, so the first
        // character decides.
        if (*r.error) {
            EXPECT_EQ(tag ? "" : tag.error().message, r.error) << r.json;
        } else {
            EXPECT_EQ(tag.value_or(99), r.variant) << r.json;
        }
    }
}

TEST(JsonRead, ReadsTaggedBodiesInPlace) {
    struct Row {
        const char* json;
        const char* error;
    };
    // The body is read from the same value that holds the tag, so the tag must be passed over
    // without counting as an unknown key or as an element. Lengths leave it out: [0] reports 0,
    // and the five elements of [0, 1, null, 2, 3] report 4. An empty array lacks the tag itself,
    // and that is reported before any field.
    const Row rows[] = {
        {R"({"type": 0, "speed": 2, "label": "x"})", ""},
        {R"({"speed": 2, "type": 0, "label": "x"})", ""},
        {R"([0, 2, "x"])", ""},
        {R"({"type": 0})", "missing field `speed`"},
        {"[0]", "invalid length 0, expected struct Loopish with 3 elements"},
        {"[0, 1, null, 2, 3]", "invalid length 4, expected 3 elements in sequence"},
        {"[]", "missing field `type`"},
        {"7", "invalid type: integer `7`, expected struct Loopish"},
    };
    for (const auto& r : rows) {
        Loopish l;
        auto got = read_tagged_body(js(r.json), kLoopish, l, kUnit);
        EXPECT_EQ(got ? "" : got.error().message, r.error) << r.json;
        // Each success row carries the same speed and label, so one pair of checks serves the
        // object form in both orders and the array form.
        if (!*r.error) {
            EXPECT_EQ(l.speed, 2) << r.json;
            EXPECT_EQ(l.label, "x") << r.json;
        }
    }
}
