// A time prepared from the one before answers exactly what the prelude's own preparation
// answers, whatever a script did to the globals, the job facts, the sampled arrays and the
// built-ins.

#include <gtest/gtest.h>

#include "evalbox/evaluator.hpp"
#include "job_fixture.hpp"

using namespace evalbox;
using evalbox::testing::constant_vec2_prop;
using evalbox::testing::make_job;
using evalbox::testing::moving_prop;
using evalbox::testing::turning_prop;
using evalbox::testing::values_text;

namespace {

Job layer_job(const std::string& source) {
    Job job = make_job(source, {0, 0.25, 0.5, 0.75, 1, 1.25}, moving_prop());
    job.layer.transform.emplace("position", moving_prop());
    job.layer.transform.emplace("scale", constant_vec2_prop(100, 100));
    job.layer.transform.emplace("rotation", turning_prop());
    return job;
}

// What the job answers run twice in one context, the second run starting from what the
// first left, and how many of its times were prepared from the one before.
struct Answers {
    std::string text;
    std::uint64_t reused = 0;
};

Answers answers(const Job& job, bool reuse) {
    auto context = ScriptContext::create();
    if (!context) return {"no context"};
    if (!reuse) context->prepare_every_time();
    Answers out;
    for (int run = 0; run < 2; ++run) {
        JobResult r = run_in_context(*context, job).result;
        out.text += values_text(r) + " | " + r.error.value_or("(none)") + "\n";
    }
    out.reused = context->reused_times();
    return out;
}

// A source that makes `change` at its first time only (marked on Math, which the cleaner
// leaves alone), with Math.n at 0 for it to count in, and then answers `show`. `reused`:
// later times are still prepared from the one before, in one run or the other.
struct Case {
    const char* change;  // none: the source is `show` alone
    const char* show;
    bool reused = false;
};

constexpr bool kReused = true;

std::string source_of(const Case& c) {
    if (!c.change) return c.show;
    return std::string("if (!Math.done) { Math.done = 1; Math.n = 0; ") + c.change + " } " + c.show;
}

TEST(PreparedTime, AnswersAsThePreludePreparingEveryTime) {
    const Case cases[] = {
        // Nothing changed, or only what is made anew at every time, or the job facts once.
        {nullptr, "[time, value[0], rotation, scale[1], thisComp.width, thisLayer.index, index, random()]", kReused},
        {"thisComp.width = 1; transform.rotation = 5; value[0] = 3; time = 9; __calls = 4;",
         "[thisComp.width, transform.rotation, value[0], time, random()]", kReused},
        {"__info.comp.name = 'other'; __info.layer.index = 8;", "[thisComp.name === 'other' ? 1 : 0, index]", kReused},
        // Arrays kept past their time, made sparse, shortened or grown.
        {"value[100000] = 1; value.length = 2; Object.defineProperty(this, 'value', {writable: false});",
         "[value.length, value[0]]"},
        {"Math.a = [0, 0]; Math.a[100000] = 1; Math.a.length = 2; Object.defineProperty(Object.prototype, "
         "'position', {get: function () { return Math.a; }, set: function () {}, configurable: true});",
         "[position.length, position[1]]"},
        {"Math.a = [5]; Object.defineProperty(Object.prototype, 'scale', {get: function () { return Math.a; }, "
         "set: function () {}, configurable: true});",
         "Math.a.length = 2; scale[1] === undefined ? 1 : scale[1]"},
        {"position.length = 1; Object.defineProperty(this, 'position', {writable: false});", "position.length"},
        {"Object.defineProperty(this, 'value', {writable: false});", "value.length = 2; value[1]"},
        {nullptr, "Math.k = Math.k || value; Math.k.length = 4; Math.k === value ? 1 : value[0]", kReused},
        // Globals made read-only or accessors; the global object frozen, sealed, closed.
        {"Object.defineProperty(this, 'value', {writable: false});", "value[0]"},
        {"Object.defineProperty(this, 'time', {writable: false});", "time"},
        {"Object.defineProperty(this, 'rotation', {writable: false});", "rotation"},
        {"Object.defineProperty(this, '__calls', {writable: false, value: 3});", "__calls"},
        {"Object.defineProperty(this, 'thisLayer', {writable: false});", "thisLayer.rotation"},
        {"Object.defineProperty(this, 'transform', {writable: false});", "[transform.rotation, rotation]"},
        {"Object.freeze(this);", "[time, rotation, value[0]]"},
        {"Object.seal(this);", "[time, rotation, value[0]]", kReused},
        {"Object.preventExtensions(this);", "[time, rotation, value[0]]", kReused},
        {"Object.defineProperty(this, '__calls', {get: function () { return 0; }, "
         "set: function () { Math.n++; }});",
         "Math.n"},
        {"Object.defineProperty(this, 'time', {get: function () { return Math.t; }, "
         "set: function (v) { Math.t = v * 2; Math.n++; }});",
         "[time, Math.n]"},
        {"Object.defineProperty(this, 'index', {get: function () { return Math.n; }, "
         "set: function () { Math.n++; }});",
         "index"},
        {"Object.defineProperty(this, 'rotation', {get: function () { return Math.n; }, "
         "set: function () { Math.n++; }});",
         "rotation"},
        {"Object.defineProperty(this, 'add', {get: function () { return Math.n; }, "
         "set: function () { Math.n++; }});",
         "Math.n"},
        // Job facts behind getters, proxies or other prototypes.
        {"Object.defineProperty(__info.comp, 'width', {get: function () { return ++Math.n; }});", "thisComp.width",
         kReused},
        {"__info.layer = new Proxy(__info.layer, {get: function (t, k) { return k === 'index' ? ++Math.n : t[k]; }});",
         "index", kReused},
        {"__info.comp = new Proxy(__info.comp, {get: function (t, k) { Math.n++; return t[k]; }});", "Math.n", kReused},
        {"Object.setPrototypeOf(__info.comp, {get name() { return ++Math.n; }}); delete __info.comp.name;",
         "thisComp.name", kReused},
        {"delete __info.layer.name; Object.defineProperty(Object.prototype, 'name', "
         "{get: function () { return ++Math.n; }, configurable: true});",
         "thisLayer.name"},
        {"Object.defineProperty(__info, 'seed', {get: function () { return ++Math.n; }});", "__seedValue", kReused},
        // What the prelude builds by assignment, intercepted on Object.prototype.
        {"Object.defineProperty(Object.prototype, 'position', {get: function () { return [Math.n, 0]; }, "
         "set: function () { Math.n++; }, configurable: true});",
         "position[0]"},
        {"Object.defineProperty(Object.prototype, 'rotation', {value: 5, writable: false, configurable: true});",
         "[rotation, transform.rotation === undefined ? 1 : 0]"},
        // Objects of the prepared time given other prototypes, or kept.
        {"Object.setPrototypeOf(thisComp, {extra: 1});", "thisComp.extra === undefined ? 1 : 0", kReused},
        {"Object.setPrototypeOf(this, new Proxy({}, {get: function () { return ++Math.n; }}));", "[Math.n, time]",
         kReused},
        {nullptr, "Math.kept = Math.kept || thisComp; Math.kept === thisComp ? 1 : 0", kReused},
        {nullptr, "var open = Object.isFrozen(thisComp) ? 0 : 1; Object.freeze(thisComp); Object.freeze(value); open"},
        {nullptr,
         "var w = thisComp.width; __setup({source: 'time', comp: {width: w + 1}, layer: {}}); __layerAt(9); w"},
        {nullptr, "var before = transform.rotation; transform.rotation = 1; before"},
        // Globals added, deleted and added back in another order, or added past the table's room.
        {nullptr, "var t = time; this.extra = typeof extra; t", kReused},
        {"delete this.add; this.add = function () { return 1; };",
         "var k = []; for (var n in this) k.push(n); k.indexOf('add') - k.indexOf('sub')", kReused},
        {nullptr, "for (var i = 0; i < 300; ++i) this['g' + i] = i; delete this.g1; time", kReused},
        {"delete this.add; Object.setPrototypeOf(this, {set add(v) { Math.n++; }, get add() { return Math.n; }});",
         "Math.n"},
        // Accessors and proxies that run inside the preparation and take themselves out.
        {"Object.defineProperty(this, 'position', {configurable: true, enumerable: true, get: function () { return 0; "
         "}, "
         "set: function (v) { this.index = 99; Object.defineProperty(this, 'position', "
         "{value: v, writable: true, enumerable: true, configurable: true}); }});",
         "[index, thisLayer.index]", kReused},
        {"Object.defineProperty(this, 'position', {configurable: true, enumerable: true, get: function () { return 0; "
         "}, "
         "set: function (v) { Math.saved = v; Object.defineProperty(this, 'position', "
         "{value: v, writable: true, enumerable: true, configurable: true}); }});",
         "if (Math.saved) { Math.kept = Math.saved; delete Math.saved; } Math.kept ? Math.kept[0] : -1", kReused},
        {"Object.defineProperty(this, 'thisComp', {configurable: true, enumerable: true, get: function () { return 0; "
         "}, "
         "set: function (v) { v.width = 7; Object.defineProperty(this, 'thisComp', "
         "{value: v, writable: true, enumerable: true, configurable: true}); }});",
         "thisComp.width", kReused},
        {"Object.defineProperty(__info.layer, 'index', {configurable: true, enumerable: true, get: function () { "
         "Object.defineProperty(this, 'index', {value: 3, writable: true, enumerable: true, configurable: true}); "
         "return 99; }});",
         "index", kReused},
        {"Object.defineProperty(__info, 'seed', {configurable: true, enumerable: true, get: function () { "
         "Object.defineProperty(this, 'seed', {value: 11, writable: true, enumerable: true, configurable: true}); "
         "return 99; }});",
         "__seedValue", kReused},
        {"__info.comp = new Proxy(__info.comp, {get: function (t, k) { __info.comp = t; "
         "return k === 'name' ? 'other' : t[k]; }});",
         "thisComp.name === 'other' ? 1 : 0", kReused},
        {"Object.defineProperty(Object.prototype, 'rotation', {configurable: true, set: function (v) { "
         "delete Object.prototype.rotation; Object.defineProperty(this, 'rotation', "
         "{value: v, writable: true, enumerable: true, configurable: true}); Math.g.__calls = 5; }}); Math.g = this;",
         "random()"},
    };
    for (const Case& c : cases) {
        const Job job = layer_job(source_of(c));
        const Answers fast = answers(job, true);
        EXPECT_EQ(fast.text, answers(job, false).text) << job.source;
        if (c.reused) {
            EXPECT_GT(fast.reused, 0u) << job.source;
        }
    }
}

TEST(PreparedTime, PreparesEveryTimeButARunsFirstFromTheOneBefore) {
    const Job job = layer_job("[time, value[0], thisLayer.rotation]");
    EXPECT_EQ(answers(job, true).reused, 2 * (job.times.size() - 1));
    EXPECT_EQ(answers(job, false).reused, 0u);
}

TEST(PreparedTime, PreparesFromTheOneBeforeAgainOnceAScriptStopsChangingWhatItReads) {
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) times.push_back(i / 24.0);
    Job job = layer_job("if (time < 0.2) thisComp.width = 1; time");
    job.times = times;
    const Answers fast = answers(job, true);
    EXPECT_EQ(fast.text, answers(job, false).text);
    // Changed at the first five times of each run: all but a few more are reused.
    EXPECT_GE(fast.reused, 2u * 30);
}

TEST(PreparedTime, AnEvaluationsBudgetLeavesOutThePreparation) {
    // Each loop takes over half a time's budget: the setter's inside the preparation, the
    // other in the evaluation.
    const Job job = make_job(
        "if (!Math.done) { Math.done = 1; Object.defineProperty(this, 'thisComp', {get: function () { return 0; }, "
        "set: function () { for (var i = 0; i < 3000000; i++) {} }}); } "
        "if (time > 0) { for (var j = 0; j < 3000000; j++) {} } time",
        {0, 1});
    ContextCache cache;
    const JobResult r = evaluate_job(cache, job);
    EXPECT_EQ(r.error, std::nullopt) << *r.error;
    EXPECT_EQ(values_text(r), "[0];[1]");
}

}  // namespace
