// What expressions can see of the global object: the standard built-ins, the natives and
// the prelude's globals, and nothing of the host.

#include <gtest/gtest.h>

#include "evalbox/evaluator.hpp"
#include "job_fixture.hpp"

using namespace evalbox;
using evalbox::testing::make_job;
using evalbox::testing::values_text;

namespace {

// The standard built-ins as the engine has them.
constexpr const char* kStandardGlobals =
    "Array ArrayBuffer Boolean DataView Date Error EvalError Float32Array Float64Array Function Infinity "
    "Int16Array Int32Array Int8Array JSON Math NaN Number Object Proxy RangeError ReferenceError Reflect RegExp "
    "String Symbol SyntaxError TypeError URIError Uint16Array Uint32Array Uint8Array Uint8ClampedArray decodeURI "
    "decodeURIComponent encodeURI encodeURIComponent escape eval globalThis isFinite isNaN parseFloat parseInt "
    "undefined unescape";
constexpr const char* kNatives = "__value __prop __loop __wiggle __keyTimes __random";
constexpr const char* kPreludeGlobals =
    "time value index inPoint outPoint startTime numKeys thisComp thisLayer transform anchorPoint position scale "
    "rotation xRotation yRotation orientation opacity __info __src __seedValue __calls __timeless __clean "
    "add sub mul div clamp dot cross length normalize degreesToRadians radiansToDegrees linear ease easeIn easeOut "
    "valueAtTime velocityAtTime speedAtTime loopOut loopIn wiggle key nearestKey posterizeTime seedRandom random "
    "gaussRandom timeToFrames framesToTime __setup __run __vec __isv __zip __curve __interp __keys __layerAt __norm";

// A source that answers 1 when the own property names of `object` are exactly `names`,
// and otherwise fails with those it has beyond them and those it lacks. It declares
// nothing global of its own.
std::string names_check(const std::string& object, const std::string& names) {
    return "(function (o, want) { var got = Object.getOwnPropertyNames(o);"
           " var extra = got.filter(function (n) { return want.indexOf(n) < 0; });"
           " var missing = want.filter(function (n) { return got.indexOf(n) < 0; });"
           " if (extra.length || missing.length) throw 'extra: ' + extra.sort().join(' ') + '; missing: ' + "
           "missing.join(' ');"
           " return 1; })(" +
           object + ", '" + names + "'.split(' '))";
}

TEST(Globals, ExpressionsSeeTheStandardBuiltInsTheNativesAndThePreludeOnly) {
    const struct {
        std::string object;
        std::string names;
    } rows[] = {
        {"this", std::string(kStandardGlobals) + " " + kNatives + " " + kPreludeGlobals},
        {"Math",
         "E LN10 LN2 LOG10E LOG2E PI SQRT1_2 SQRT2 abs acos asin atan atan2 cbrt ceil clz32 cos exp floor hypot imul "
         "log log10 log2 max min pow random round sign sin sqrt tan trunc"},
        {"Uint8Array", "BYTES_PER_ELEMENT length name prototype"},
    };
    ContextCache cache;
    for (const auto& row : rows) {
        JobResult r = evaluate_job(cache, make_job(names_check(row.object, row.names)));
        EXPECT_EQ(r.error, std::nullopt) << row.object << ": " << r.error.value_or("");
        EXPECT_EQ(values_text(r), "[1]") << row.object;
    }
}

// Neither the engine's clocks nor anything else of the host is within reach.
TEST(Globals, NoClockIsWithinReach) {
    const struct {
        const char* source;
        const char* error;
    } rows[] = {
        {"new Date()", "undefined not callable"},
        {"Date.now()", "cannot read property 'now' of undefined"},
        {"performance.now()", "identifier 'performance' undefined"},
        {"Duktape.info(this)", "identifier 'Duktape' undefined"},
        {"new TextEncoder()", "identifier 'TextEncoder' undefined"},
        {"Uint8Array.allocPlain(1)", "undefined not callable (property 'allocPlain' of [object Function])"},
    };
    ContextCache cache;
    for (const auto& row : rows) {
        JobResult r = evaluate_job(cache, make_job(row.source));
        EXPECT_EQ(r.error.value_or("(none)"), row.error) << row.source;
        EXPECT_EQ(values_text(r), "null") << row.source;
    }
}

// The engine draws no random numbers: its sort leaves elements that compare equal in an
// order that depends on the input alone, the same in every context and run after run.
TEST(Globals, SortingDependsOnTheInputAlone) {
    const std::string source =
        "var a = []; for (var i = 0; i < 64; i++) a.push({k: i % 3, v: i}); "
        "a.sort(function (x, y) { return x.k - y.k; }); "
        "var h = 0; for (i = 0; i < a.length; i++) h = (h * 31 + a[i].v) % 1000003; h";
    ContextCache reused;
    const JobResult first = evaluate_job(reused, make_job(source));
    ASSERT_EQ(first.error, std::nullopt) << *first.error;
    for (int i = 0; i < 4; ++i) {
        ContextCache fresh;
        EXPECT_EQ(values_text(evaluate_job(fresh, make_job(source))), values_text(first));
        EXPECT_EQ(values_text(evaluate_job(reused, make_job(source))), values_text(first));
    }
}

// A script that leaves the global object so that the cleaner cannot put it back spoils its
// context: the next job with the same source gets what a fresh context gives. One that
// leaves only what the cleaner puts back keeps it (Math, which the cleaner leaves alone,
// shows that it was kept).
TEST(Globals, AContextTheCleanerCannotRestoreIsNotReused) {
    constexpr const char* kFresh = "[5];[6]";
    constexpr const char* kKept = "[105];[106]";
    const struct {
        const char* script;
        const char* values;
    } rows[] = {
        {"Object.freeze(this)", kFresh},
        {"Object.seal(this)", kFresh},
        {"Object.preventExtensions(this)", kFresh},
        {"Object.defineProperty(this, 'time', {value: 0, writable: false, configurable: false})", kFresh},
        {"Object.defineProperty(this, 'time', {writable: false})", kFresh},
        {"Object.defineProperty(this, 'add', {get: function () { return function () { return -1; }; }, "
         "set: function () {}, configurable: true})",
         kFresh},
        {"Object.defineProperty(this, 'add', {enumerable: false})", kFresh},
        {"Object.defineProperty(this, 'stuck', {value: 1})", kFresh},
        {"delete this.add; Object.defineProperty(Object.prototype, 'add', {get: function () { return Math.max; }, "
         "set: function () {}, configurable: true})",
         kFresh},
        {"delete this.add; Object.defineProperty(Object.prototype, 'add', {value: Math.max})", kFresh},
        {"Object.setPrototypeOf(this, null)", kFresh},
        {"", kKept},
        {"time = 9; add = null; extra = 1; var declared = 2; delete this.sub; delete this.value", kKept},
        {"Object.defineProperty(this, 'extra', {get: function () { return 1; }, configurable: true})", kKept},
        {"delete this.add; Object.prototype.add = Math.max", kKept},
    };
    for (const auto& row : rows) {
        const std::string source =
            std::string("if (time === 0) { Math.kept = 100; ") + row.script +
            "; } leaked = time; this.hasOwnProperty('leaked') ? add(leaked, Math.kept || 0) : -1";
        ContextCache cache;
        (void)evaluate_job(cache, make_job(source));
        JobResult r = evaluate_job(cache, make_job(source, {5, 6}));
        EXPECT_EQ(r.error, std::nullopt) << row.script << ": " << r.error.value_or("");
        EXPECT_EQ(values_text(r), row.values) << row.script;
    }
}

}  // namespace
