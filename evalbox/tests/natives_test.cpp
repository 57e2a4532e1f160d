// The natives as expressions see them, on keyed, constant and separate properties.

#include <gtest/gtest.h>

#include "evalbox/evaluator.hpp"
#include "evalbox/frames.hpp"
#include "expected_matchers.hpp"
#include "job_fixture.hpp"

using platform::testing::Succeeded;

using namespace evalbox;
using evalbox::testing::values_text;

namespace {

// A job read from JSON like the editor's: `prop` and `transform` are JSON texts.
Job job_with(const std::string& source, const std::string& times, const std::string& prop,
             const std::string& transform = "{}") {
    // The source goes through the JSON writer because it holds quotes; times, prop and transform
    // are pasted in as they are and must already be valid JSON.
    const std::string text = R"({"type":"evaluate","jobs":[{"id":1,"source":)" +
                             platform::json::dump(platform::json::Value(source)) + R"(,"prop":)" + prop +
                             R"(,"times":)" + times +
                             R"(,"layer":{"index":1,"in_point":0,"out_point":10,"start":0,"transform":)" + transform +
                             R"(},"comp":{"width":100,"height":100,"duration":10,"frame_duration":0.04},"seed":3}]})";
    auto r = parse_request(text);
    EXPECT_THAT(r, Succeeded());
    // A request that does not parse has already failed the expectation above; the empty job lets
    // the remaining cases run.
    return r ? std::get<Evaluate>(*r).jobs.at(0) : Job{};
}

// Wraps a parameter's JSON with its type, start, unit and dims. The outer brace opened by the
// return line is closed at the end of tail.
std::string prop(const std::string& type, const std::string& param, double start = 0, double unit = 1, int dims = 4) {
    char tail[128];
    std::snprintf(tail, sizeof tail, R"(,"start":%g,"unit":%g,"dims":%d})", start, unit, dims);
    return R"({"value":{"type":")" + type + R"(","param":)" + param + "}" + tail;
}

// Between its keys the ramp is ten times the local time, so an expected 5 below means it was
// sampled at 0.5.
const std::string kRamp = R"({"keys":[{"t":0,"v":0},{"t":1,"v":10}]})";
const std::string kRampLoopingOut = R"({"keys":[{"t":0,"v":0},{"t":1,"v":10}],"loop_out":{"mode":"cycle"}})";

// The defaults stand for one time, 0, no transform properties and no error. A null error means
// that the job must report none.
struct Case {
    std::string source;
    std::string prop;
    std::string values;
    std::string times = "[0]";
    std::string transform = "{}";
    const char* error = nullptr;
};

void expect_cases(const std::vector<Case>& cases) {
    ContextCache cache;
    for (const auto& c : cases) {
        JobResult r = evaluate_job(cache, job_with(c.source, c.times, c.prop, c.transform));
        EXPECT_EQ(values_text(r), c.values) << c.source << " on " << c.prop;
        EXPECT_EQ(r.error.value_or("(none)"), c.error ? c.error : "(none)") << c.source << " on " << c.prop;
    }
}

// __value answers text: the sample times the unit, so 2 with unit 100 gives '200'. Dims of 0 still
// gives one number and 7 gives no more than the two there are. A product that overflows, 1e9 times
// 1e300, reads '0', and a NaN time counts as 0. The start shifts the property: with start 2, time
// 2.5 samples the ramp at 0.5 and gives 5.
TEST(Natives, PropertySampling) {
    const std::string vec2 = prop("vec2", R"({"value":[3,4]})", 0, 1, 0);
    expect_cases({
        {"__value(1) === '200'", prop("number", R"({"value":2})", 0, 100), "[1]"},
        {"__value(1) === '3'", vec2, "[1]"},
        {"__value(1) === '3,4'", prop("vec2", R"({"value":[3,4]})", 0, 1, 7), "[1]"},
        {"__value(1) === '0'", prop("number", R"({"value":1e9})", 0, 1e300), "[1]"},
        {"value", prop("number", kRamp, 2), "[5]", "[2.5]"},
        {"__value(NaN) === __value(0)", prop("number", kRamp, -0.5), "[1]"},
        {"value", prop("vec2", R"({"separate":[{"value":1},)" + kRamp + "]}"), "[1,5]", "[0.5]"},
        {"__prop('scale', 0) === '100,100' && __prop('nothing', 0) === '0' && scale[1] === 100",
         prop("number", R"({"value":1})"), "[1]", "[0]",
         R"({"scale":)" + prop("vec2", R"({"value":[100,100]})", 0, 1, 2) + "}"},
    });
}

// Key times come as comma-separated text, which is no valid result by itself, hence the first
// case's error. Time 1.5 is equally far from both keys and the earlier one wins. Separate parts
// merge their key times without repeats and shifted by the start: 0 and 1 with 1, start 2, give
// '2,3'.
TEST(Natives, KeyTimesAndKeys) {
    const std::string two_keys = R"({"keys":[{"t":1,"v":0},{"t":2,"v":10}]})";
    expect_cases({
        {"__keyTimes()", prop("number", two_keys), "null", "[0]", "{}", "the expression did not give a number"},
        {"__keyTimes() === '1,2' && numKeys === 2", prop("number", two_keys), "[1]"},
        {"key(3)", prop("number", two_keys), "null", "[0]", "{}", "there is no key 3"},
        {"var k = nearestKey(1.5); [k.index, k.time, k.value]", prop("number", two_keys), "[1,1,0]"},
        {"key(2).value", prop("number", two_keys), "[10]"},
        // Parts keyed at 0 and 1, and at 1, with start 2.
        {"__keyTimes() === '2,3'",
         prop("vec2", R"({"separate":[{"keys":[{"t":0,"v":0},{"t":1,"v":1}]},{"keys":[{"t":1,"v":5}]}]})", 2), "[1]"},
        {"__keyTimes() === '' && numKeys === 0", prop("number", R"({"value":1})"), "[1]"},
    });
}

// A setter on Array.prototype that calls back into the natives while they build an array
// must not see (or free) the list being copied.
TEST(Natives, ArraysAreBuiltWithoutRunningSetters) {
    // Plain assignment to element 0 of a new array would run the setter, which calls __keyTimes in
    // the middle of the copy. The third of the four keys must still come out with its time, 3.
    const std::string four_keys = R"({"keys":[{"t":1,"v":0},{"t":2,"v":1},{"t":3,"v":2},{"t":4,"v":3}]})";
    expect_cases({
        {"Object.defineProperty(Array.prototype, '0', {configurable: true, set: function (v) {"
         "  __keyTimes();"
         "  Object.defineProperty(this, '0', {value: v, writable: true, enumerable: true, configurable: true});"
         "}});"
         "var k = key(3); k.time",
         prop("number", four_keys), "[3]"},
    });
}

// At 1.5 both cycling and pingpong land on local time 0.5 and give 5, while offset adds the ramp's
// full rise: 10 + 5 = 15. The first argument of __loop is true for a loop after the keys. With
// false, the stored loop_out no longer applies and the last key's 10 holds. Loop names ignore
// case, and a property without keys keeps its constant.
TEST(Natives, LoopsReplaceTheStoredOnes) {
    expect_cases({
        {"loopOut()", prop("number", kRamp), "[5]", "[1.5]"},
        {"loopOut('pingpong')", prop("number", kRamp), "[5]", "[1.5]"},
        {"loopIn('cycle')", prop("number", kRamp), "[5]", "[-0.5]"},
        // The stored loop_out goes when a loop before the keys is asked for.
        {"value", prop("number", kRampLoopingOut), "[5]", "[1.5]"},
        {"__loop(false, 'cycle', 0, time)", prop("number", kRampLoopingOut), "null", "[1.5]", "{}",
         "the expression did not give a number"},
        {"__loop(false, 'cycle', 0, time) === '10' && __loop(true, 'OFFSET', 0, time) === '15'",
         prop("number", kRampLoopingOut), "[1]", "[1.5]"},
        {"loopOut('offset')", prop("number", R"({"value":4})"), "[4]", "[7]"},
        {"loopOut('sideways')", prop("number", kRamp), "null", "[1.5]", "{}", "unknown loop type"},
    });
}

// Each pair compares a setting outside its range with the one it is taken as: a first argument of
// 5000 acts as 1000, a third of 0.4 as 1 and of 2.5 as 3, a fourth of 2 as 1. An amplitude of 0
// leaves the plain sample.
TEST(Natives, WiggleSettingsAreClamped) {
    const std::string ramp = prop("number", kRamp);
    expect_cases({
        {"__wiggle(5000, 10, 1, 0.5, 0.3) === __wiggle(1000, 10, 1, 0.5, 0.3)", ramp, "[1]"},
        {"__wiggle(3, 10, 0.4, 0.5, 0.3) === __wiggle(3, 10, 1, 0.5, 0.3)", ramp, "[1]"},
        {"__wiggle(3, 10, 2.5, 0.5, 0.3) === __wiggle(3, 10, 3, 0.5, 0.3)", ramp, "[1]"},
        {"__wiggle(3, 10, 2, 2, 0.3) === __wiggle(3, 10, 2, 1, 0.3)", ramp, "[1]"},
        {"__wiggle(3, 0, 2, 0.5, 0.3) === __value(0.3)", ramp, "[1]"},
        {"var w = wiggle(3, 10); w !== value && Math.abs(w - value) <= 10", ramp, "[1]", "[0.3]"},
        {"wiggle(3, 10, 1, 0.5, 0.3) === wiggle(3, 10, 1, 0.5, 0.3)", ramp, "[1]"},
    });
}

TEST(Natives, WithoutAJobTheyAnswerTheirEmptyForms) {
    auto context = ScriptContext::create();
    ASSERT_TRUE(context);
    auto r = context->run(
        "[__value(1), __prop('x', 1), __loop(true, 'cycle', 0, 1), __wiggle(1, 1, 1, 1, 1), "
        "__keyTimes()].join('|')");
    // Five answers joined by four bars: __prop gives '0' and the others show as empty text.
    EXPECT_EQ(r.text, "|0|||");
    // The loop type is checked even when there is no job to sample, so a wrong name throws where a
    // known one gives the empty form.
    r = context->run("try { __loop(true, 'sideways'); 'no' } catch (e) { e.name + ': ' + e.message }");
    EXPECT_EQ(r.text, "TypeError: unknown loop type");
}

}  // namespace
