/*
 * Feeds small JSON snippets to the low-level Lottie readers and compares the results with
 * hand-written values. The tests climb in size: number lists first, then ease handles, then whole
 * properties, which come back as a static value, a list of keys or a missing marker. Input of the
 * wrong shape is expected to give an empty or missing result, so many cases pin down what is
 * ignored. Nothing is shared between the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "lottie/property.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using lottie::test::js;
using platform::json::Value;

// A lone number counts as a list of one. In an array the numbers keep their order and everything
// else is dropped without descending into it, so the 3 inside [3] is lost.
TEST(LottieNumbers, KeepFiniteNumbersOnly) {
    struct Case {
        const char* json;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"5", {5}},          {"-2.5", {-2.5}}, {R"([1, "a", 2.5, null, true, [3], -4])", {1, 2.5, -4}},
        {"[]", {}},          {R"("5")", {}},   {"null", {}},
        {R"({"k": 1})", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(lottie_numbers(js(c.json)), c.expected) << c.json;
}

// Each side may be a number or an array whose first element is a number. Both sides must be
// usable: an empty array or a string on one side discards the whole handle.
TEST(LottieEaseHandle, ReadsTheFirstComponentOfEachSide) {
    struct Case {
        const char* json;
        std::optional<EaseHandle> expected;
    };
    const Case cases[] = {
        {R"({"x": 0.5, "y": 0.25})", EaseHandle{0.5, 0.25}},
        {R"({"x": [0.3, 0.9], "y": [0.7]})", EaseHandle{0.3, 0.7}},
        {R"({"x": 1, "y": [0]})", EaseHandle{1, 0}},
        {R"({"x": 0.5})", std::nullopt},
        {R"({"x": [], "y": 0.5})", std::nullopt},
        {R"({"x": ["0.5"], "y": 0.5})", std::nullopt},
        {R"({"x": "0.5", "y": 0.5})", std::nullopt},
        {"[0.5, 0.5]", std::nullopt},
    };
    for (const Case& c : cases) {
        const Value node = js(c.json);
        EXPECT_EQ(read_ease_handle(&node), c.expected) << c.json;
    }
    EXPECT_EQ(read_ease_handle(nullptr), std::nullopt);
}

// With "a" at 1 the property is missing unless at least one key can be read. In the two-element
// case the first has no "t" and the second has a string there, so no key remains.
TEST(LottieProperty, TellsStaticFromKeyframedAndMissing) {
    struct Case {
        const char* json;
        LottieProperty expected;
    };
    const Case cases[] = {
        {R"({"k": [10, 20]})", LottieStatic{{10, 20}}},
        {R"({"a": 0, "k": 7})", LottieStatic{{7}}},
        {R"({"a": 1.0, "k": 7})", LottieStatic{{7}}},  // only the integer 1 marks keys
        {R"({"k": "seven"})", LottieStatic{{}}},
        {R"({"a": 1, "k": 7})", LottieMissing{}},  // keyframed, but no list
        {R"({"a": 1, "k": []})", LottieMissing{}},
        {R"({"a": 1, "k": [{"s": [1]}, {"t": "0", "s": [2]}]})", LottieMissing{}},
        {R"({"x": 1})", LottieMissing{}},
        {"[1, 2]", LottieMissing{}},
        {"null", LottieMissing{}},
    };
    for (const Case& c : cases) {
        const Value envelope = js(c.json);
        EXPECT_EQ(read_lottie_property(&envelope), c.expected) << c.json;
    }
    EXPECT_EQ(read_lottie_property(nullptr), LottieProperty(LottieMissing{}));
}

TEST(LottieProperty, ReadsKeysWithTheirHandlesTangentsAndHolds) {
    // No "a": the first element holding "t" marks the list as keys.
    const Value envelope = js(R"({"k": [
        {"t": 0, "s": [1, 2], "e": [5, 6], "o": {"x": [0.2], "y": [0.1]}, "i": {"x": 0.8, "y": 0.9},
         "to": [1, null, 3], "ti": [], "h": 1},
        {"t": 10.5, "h": 1.0},
        {"t": "20", "s": [9]},
        {"t": 30, "e": [7]},
        {"t": 40},
        [50, 1],
        {"t": 60, "s": null}
    ]})");
    const LottieProperty read = read_lottie_property(&envelope);
    const auto* keys = std::get_if<LottieKeys>(&read);
    ASSERT_NE(keys, nullptr);

    LottieKey first;
    first.time = 0;
    first.values = {1, 2};
    first.out_handle = EaseHandle{0.2, 0.1};
    first.in_handle = EaseHandle{0.8, 0.9};
    // The null between 1 and 3 is dropped, while an empty "ti" still gives a present, empty
    // tangent rather than none.
    first.out_tangent = std::vector<double>{1, 3};
    first.in_tangent = std::vector<double>{};
    first.hold = true;
    LottieKey from_end;  // no "s": the value is the "e" before it; 1.0 is no hold
    from_end.time = 10.5;
    from_end.values = {5, 6};
    LottieKey after_skipped;  // the element before it was skipped, but its "e" serves
    after_skipped.time = 40;
    after_skipped.values = {7};
    LottieKey null_value;  // an "s" that holds no numbers stays, with none
    null_value.time = 60;
    // The element at 20 has no numeric time; the one at 30 finds no "e" before it.
    EXPECT_EQ(keys->keys, (std::vector<LottieKey>{first, from_end, after_skipped, null_value}));
}

// An element's own "e" is never its value, only a fallback for a later one. The element at 0 is
// therefore dropped, and the key at 5 becomes the first.
TEST(LottieProperty, TheFirstKeyCannotTakeAnEndValue) {
    const Value envelope = js(R"({"a": 1, "k": [{"t": 0, "e": [1]}, {"t": 5, "s": [2]}]})");
    const LottieProperty read = read_lottie_property(&envelope);
    const auto* keys = std::get_if<LottieKeys>(&read);
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->keys.size(), 1u);
    EXPECT_EQ(keys->keys[0].time, 5);
}
