/*
 * Runs small scripts through evaluate_job to fix what an expression may rely on: which results
 * count as numbers, how errors are reported, what each time finds in its globals, and what the
 * helper functions answer. Most tests are tables of scripts with the expected values as text, run
 * over one context cache per table. A script is run once for each time of its job, and several
 * tests use later times to see whether changes made at an earlier one are still there.
 */
#include <gtest/gtest.h>

#include "evalbox/evaluator.hpp"
#include "evalbox/transform_names.hpp"
#include "job_fixture.hpp"

using namespace evalbox;
using evalbox::testing::make_job;
using evalbox::testing::values_text;

namespace {

// The expected text has one bracketed list per time, with semicolons between them and null for a
// time that failed. A null error means that none may be reported.
struct Case {
    const char* source;
    std::vector<double> times;
    const char* values;
    const char* error = nullptr;
};

void expect_cases(const std::vector<Case>& cases) {
    ContextCache cache;
    for (const auto& c : cases) {
        JobResult r = evaluate_job(cache, make_job(c.source, c.times));
        EXPECT_EQ(values_text(r), c.values) << c.source;
        if (c.error) {
            EXPECT_EQ(r.error.value_or("(none)"), c.error) << c.source;
        } else {
            EXPECT_EQ(r.error, std::nullopt) << c.source << ": " << r.error.value_or("");
        }
    }
}

// A result is a number, a boolean or an array of one to four entries. Text such as '2' counts
// inside an array but not by itself. A throw costs just its own time, while a parse error costs
// them all, and the first error is the one reported. A job without times gives empty text.
TEST(Prelude, ResultChecks) {
    expect_cases({
        {"value", {0, 1}, "[2];[2]"},
        {"time * 2", {0.5, 1}, "[1];[2]"},
        {"true", {0}, "[1]"},
        {"[1, '2', 3, 4]", {0}, "[1,2,3,4]"},
        {"[1, 2, 3, 4, 5]", {0}, "null", "the expression did not give a number"},
        {"[]", {0}, "null", "the expression did not give a number"},
        {"'5'", {0}, "null", "the expression did not give a number"},
        {"undefined", {0}, "null", "the expression did not give a number"},
        {"[1, 'x']", {0}, "null", "the expression did not give finite numbers"},
        {"1/0", {0}, "null", "the expression did not give a finite number"},
        {"", {}, ""},
        {"if (time == 1) throw new Error('boom'); 1", {0, 1, 2}, "[1];null;[1]", "boom"},
        {"if (time > 0) throw 'second ' + time; throw 'first'", {0, 1}, "null;null", "first"},
        {"throw null", {0}, "null", "null"},
        {"throw {message: 5}", {0}, "null", "5"},
        // The engine's surrogates arrive as the characters they stand for; a lone one as U+FFFD.
        {"throw '\\ud83d\\ude00 \\ud83d'", {0}, "null", "\U0001F600 \uFFFD"},
        {"new Date()", {0}, "null", "undefined not callable"},
        {"1 +", {0, 1}, "null;null", "parse error (line 1, end of input)"},
    });
}

TEST(Prelude, LongErrorsAreCutTo1000Characters) {
    ContextCache cache;
    // Joining 1501 empty slots gives 1500 letters. Each takes two bytes in UTF-8, so the cut must
    // count characters: 1000 letters, 2000 bytes.
    JobResult r = evaluate_job(cache, make_job("throw new Array(1501).join('\u00e9')"));
    ASSERT_TRUE(r.error);
    EXPECT_EQ(*r.error, [] {
        std::string s;
        for (int i = 0; i < 1000; ++i) s += "\u00e9";
        return s;
    }());
}

// Globals a script adds must be gone at the next time, and those it overwrites or deletes, even
// Math and Date, must be back. Each script notes what it found before it spoils it, so a leak
// shows from the second value on.
TEST(Prelude, EveryTimeStartsFromTheGlobalsThePreludeLeft) {
    expect_cases({
        {"var seen = typeof leaked; leaked = 1; var declared = 2; seen === 'undefined' ? 1 : 0",
         {0, 1, 2},
         "[1];[1];[1]"},
        {"var ok = typeof Math.abs === 'function' && Date === undefined; Math = null; Date = 5; add = 0; ok",
         {0, 1},
         "[1];[1]"},
        {"var before = time; time = 100; value = 9; before", {0.5, 1.5}, "[0.5];[1.5]"},
        {"var ok = typeof Math === 'object' && typeof extra === 'undefined'; delete Math; this.extra = 1; ok",
         {0, 1},
         "[1];[1]"},
        {"thisComp.name === 'Comp' && thisComp.frameDuration === 0.04 && index === 3 && outPoint === 10 && "
         "thisLayer.name === 'Layer' && numKeys === 0",
         {0},
         "[1]"},
    });
}

// Every time gets the facts as the prelude makes them, however the script before treated
// them: new objects, values sampled anew, the job facts and built-ins as they now stand.
TEST(Prelude, EveryTimeGetsItsOwnFacts) {
    // Three values are expected, for times 0, 0.5 and 1. Math is the same object throughout, so
    // scripts keep things on it to compare with later times. Changes to thisComp or thisLayer are
    // lost at the next time, but changes to __info stay and are read again: the width goes 1920,
    // 7, 7. Adding to __info.times or leaving a global that cannot be deleted fails the whole run.
    // In the last row the inner run answers 5 at three times, so the sum is 3 + 5 = 8.
    struct Row {
        const char* source;
        const char* values;
        const char* error = nullptr;
    } rows[] = {
        {"var seen = value[0] + position[1]; value[0] = 99; position[1] = 99; seen", "[0];[15];[30]"},
        {"var seen = thisComp.width; thisComp.width = 1; seen", "[1920];[1920];[1920]"},
        {"var seen = thisLayer.index; thisLayer.index = 0; seen", "[3];[3];[3]"},
        {"var fresh = transform.extra === undefined; transform.extra = 1; fresh", "[1];[1];[1]"},
        {"var seen = transform.scale[0]; transform.scale[0] = 0; seen", "[100];[100];[100]"},
        {"thisLayer.rotation + transform.rotation + rotation", "[0];[135];[270]"},
        // Kept beyond its time, a fact shows it is not the next time's.
        {"var k = Math.kept = Math.kept || [thisComp, thisLayer, transform, value, position]; "
         "(k[0] === thisComp) + (k[1] === thisLayer) + (k[2] === transform) + (k[3] === value) + (k[4] === position)",
         "[5];[0];[0]"},
        {"var kept = Math.kept = Math.kept || position; kept === position", "[1];[0];[0]"},
        {"var fresh = value.extra === undefined && value.length === 2; value.extra = 1; value.length = 5; fresh",
         "[1];[1];[1]"},
        {"thisLayer.transform === transform && thisLayer.position === position && transform.position === position",
         "[1];[1];[1]"},
        {"rotation = 45; time = 'late'; __calls = 9; seedRandom(5, true); rotation", "[45];[45];[45]"},
        // The transform is built by assignment, which runs what a script put on Object.prototype.
        {"Object.defineProperty(Object.prototype, 'opacity', {set: function () { Math.hits = (Math.hits || 0) + 1; }, "
         "configurable: true}); Math.hits || 0",
         "[0];[1];[2]"},
        {"var w = thisComp.width; __info.comp.width = 7; w", "[1920];[7];[7]"},
        {"var i = index; __info.layer.index = 9; i", "[3];[9];[9]"},
        {"var s = __seedValue; __info.seed = 99; s", "[7];[99];[99]"},
        {"if (time == 0) __info.times.push(2); time", "null;null;null", "the expression engine answered wrongly"},
        {"Object.defineProperty(this, 'stuck', {value: 1}); 1", "null;null;null",
         "the expression was stopped: TypeError: not configurable"},
        // A run inside the run, answering its outcome as text.
        {"if (Math.inner) 5; else { Math.inner = 1; var t = JSON.parse(__run()); Math.inner = 0; "
         "t.values.length + t.values[0][0] }",
         "[8];[8];[8]"},
    };
    ContextCache cache;
    for (const auto& row : rows) {
        Job job = make_job(row.source, {0, 0.5, 1}, evalbox::testing::moving_prop());
        // Position moves just as the job's own value does, and rotation reads 0, 45 and 90 at the
        // three times, so a sample left over from an earlier time would show.
        job.layer.transform.emplace("position", evalbox::testing::moving_prop());
        job.layer.transform.emplace("scale", evalbox::testing::constant_vec2_prop(100, 100));
        job.layer.transform.emplace("rotation", evalbox::testing::turning_prop());
        JobResult r = evaluate_job(cache, job);
        EXPECT_EQ(values_text(r), row.values) << row.source;
        EXPECT_EQ(r.error.value_or("(none)"), row.error ? row.error : "(none)") << row.source;
    }
}

// The transform object holds the layer record's properties by their names and in their
// order; the layer object carries those marked for it as members of its own.
TEST(Prelude, TransformFollowsTheLayerRecordsNames) {
    const auto& names = kTransformPropertyNames;
    Job job = make_job("");
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each property gets its place in the table plus one as its value, so two swapped names
        // cannot pass unnoticed.
        job.layer.transform.emplace(names[i].name, evalbox::testing::constant_prop(double(i + 1)));
    }
    ContextCache cache;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name(names[i].name);
        // The script answers three numbers: how many keys the transform has, 1 if key i has this
        // name and the value i + 1, and 1 if the layer object has the name as its own member.
        job.source = "var keys = Object.keys(transform); [keys.length, keys[" + std::to_string(i) + "] === '" + name +
                     "' && transform." + name + " === " + std::to_string(i + 1) + ", thisLayer.hasOwnProperty('" +
                     name + "')]";
        JobResult r = evaluate_job(cache, job);
        EXPECT_EQ(r.error, std::nullopt) << name << ": " << r.error.value_or("");
        EXPECT_EQ(values_text(r), "[" + std::to_string(names.size()) + ",1," + (names[i].on_layer ? "1]" : "0]"))
            << name;
    }
}

// A draw depends on the job's seed, which is 7 here, the time, and the number of draws already
// made at that time, so the second call matches call number 1. With true as its second argument,
// seedRandom fixes the time at 0, and the three times then agree. Equal bounds give exactly that
// bound.
TEST(Prelude, RandomNumbersAreDeterministic) {
    expect_cases({
        {"random() === __random(7, time, 0)", {0, 1}, "[1];[1]"},
        {"random(); random() === __random(7, time, 1)", {0.5}, "[1]"},
        {"Math.random() === __random(7, time, 0)", {0}, "[1]"},
        {"seedRandom(1, true); random() === __random(1, 0, 0)", {0, 1, 2}, "[1];[1];[1]"},
        {"var r = random(10); r >= 0 && r < 10", {0, 1}, "[1];[1]"},
        {"random([1, 2], [1, 2])", {0}, "[1,2]"},
        {"gaussRandom() === __random(7, time, 0)", {0}, "[1]"},
    });
}

// A plain number is spread over the whole vector, while a shorter vector is filled up with zeros:
// [5,5] minus [1,2,3] is [4,3,-3]. A zero vector normalizes to itself instead of dividing by 0.
// With three arguments, linear and ease take their input over 0 to 1. An empty input range, from 1
// to 1, acts as a step: the low value before it, the high value from 1 on.
TEST(Prelude, VectorsAndInterpolation) {
    expect_cases({
        {"add([1, 2], 1)", {0}, "[2,3]"},
        {"add([1, 2], [1])", {0}, "[2,2]"},
        {"sub([5, 5], [1, 2, 3])", {0}, "[4,3,-3]"},
        {"mul(2, [1, 2])", {0}, "[2,4]"},
        {"div([4, 6], 2)", {0}, "[2,3]"},
        {"clamp([-1, 5, 20], 0, 10)", {0}, "[0,5,10]"},
        {"dot([1, 2, 3], [4, 5])", {0}, "[14]"},
        {"dot(2, [1])", {0}, "[0]"},
        {"cross([1, 0, 0], [0, 1, 0])", {0}, "[0,0,1]"},
        {"length([3, 4])", {0}, "[5]"},
        {"length([4, 6], [1, 2])", {0}, "[5]"},
        {"length(-3)", {0}, "[3]"},
        {"normalize([0, 2])", {0}, "[0,1]"},
        {"normalize([0, 0])", {0}, "[0,0]"},
        {"radiansToDegrees(degreesToRadians(90))", {0}, "[90]"},
        {"linear(time, 0, 1, 0, 100)", {0.25, 2}, "[25];[100]"},
        {"linear(0.5, [0, 0], [10, 20])", {0}, "[5,10]"},
        {"ease(0.5, 0, 10)", {0}, "[5]"},
        {"easeIn(0.5, 0, 10)", {0}, "[2.5]"},
        {"easeOut(0.5, 0, 10)", {0}, "[7.5]"},
        {"ease(time, 1, 1, 0, 10)", {0.5, 1}, "[0];[10]"},
    });
}

// The property is a constant 2 without keys, so loops and samples give 2 and its velocity is 0,
// yet a wrong loop name is still an error. posterizeTime(2) steps time by half seconds, taking
// 0.74 down to 0.5, and 0 leaves it alone. Frames last 0.04 seconds, so one second is 25 of them.
TEST(Prelude, TimeAndPropertyFunctions) {
    expect_cases({
        {"posterizeTime(2); time", {0.74}, "[0.5]"},
        {"posterizeTime(0)", {0.74}, "[0.74]"},
        {"timeToFrames()", {1}, "[25]"},
        {"framesToTime(50)", {0}, "[2]"},
        {"valueAtTime(5)", {0}, "[2]"},
        {"velocityAtTime(1)", {0}, "[0]"},
        {"speedAtTime(1)", {0}, "[0]"},
        {"loopOut()", {3}, "[2]"},
        {"loopIn('PING-PONG', 2)", {3}, "[2]"},
        {"loopOut('bogus')", {0}, "null", "unknown loop type"},
        {"__loop(true, 'bogus')", {0}, "null", "unknown loop type"},
        {"wiggle(5, 0)", {1}, "[2]"},
        {"key(1)", {0}, "null", "there is no key 1"},
        {"nearestKey(1)", {0}, "null", "the property has no keys"},
        {"__prop('scale', 0) === '0' && transform.scale === 0 && scale === 0", {0}, "[1]"},
        {"__value(1) === '2' && __keyTimes() === '' && __vec('1,2')[1] === 2 && __vec('') === 0", {0}, "[1]"},
    });
}

}  // namespace
