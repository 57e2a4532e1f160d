#include "evalbox/evaluator.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "job_fixture.hpp"

using namespace evalbox;
using evalbox::testing::constant_prop;
using evalbox::testing::make_job;
using evalbox::testing::values_text;

namespace {

std::string nulls(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += i ? ";null" : "null";
    return out;
}

TEST(Evaluator, ChecksBeforeAnyScriptRuns) {
    ContextCache cache;
    struct Row {
        Job job;
        const char* error;  // null: evaluated
    } rows[] = {
        {make_job(std::string(kMaxSourceBytes - 5, ' ') + "value"), nullptr},
        {make_job(std::string(kMaxSourceBytes - 4, ' ') + "value"), "the expression is too long"},
        {make_job("value", std::vector<double>(kMaxTimes, 0.5)), nullptr},
        {make_job("value", std::vector<double>(kMaxTimes + 1, 0.5)), "too many times asked for"},
        {make_job("value", {0, 1}, constant_prop(2e9)), "the property is damaged"},
    };
    for (auto& row : rows) {
        JobResult r = evaluate_job(cache, row.job);
        EXPECT_EQ(r.id, 1u);
        ASSERT_EQ(r.values.size(), row.job.times.size());
        if (row.error) {
            EXPECT_EQ(r.error, row.error);
            EXPECT_EQ(values_text(r), nulls(row.job.times.size()));
        } else {
            EXPECT_EQ(r.error, std::nullopt) << *r.error;
        }
    }
    // A damaged transform value rejects the job even when the expression never reads it.
    Job job = make_job("1");
    job.layer.transform.emplace("zzz", constant_prop(std::nan("")));
    EXPECT_EQ(evaluate_job(cache, job).error, "the layer is damaged");
    // Rejected jobs make no context: only the two sources that ran are cached.
    EXPECT_EQ(cache.size(), 2u);
}

// Math keeps what a run added to it, so a counter on it shows which context ran.
constexpr const char* kCounter = "Math.n = (Math.n || 0) + 1";

TEST(Evaluator, ContextsAreCachedPerSourceAndEvictedLeastRecentlyUsedFirst) {
    ContextCache cache;
    auto count = [&](const std::string& source) {
        JobResult r = evaluate_job(cache, make_job(source));
        return values_text(r);
    };
    EXPECT_EQ(count(kCounter), "[1]");
    EXPECT_EQ(count(kCounter), "[2]");
    // 63 further sources fill the cache; the counter's context is the oldest but stays.
    for (int i = 0; i < 63; ++i) count(std::to_string(i));
    EXPECT_EQ(cache.size(), 64u);
    EXPECT_EQ(count(kCounter), "[3]");
    // 64 more distinct sources push it out: it starts afresh.
    for (int i = 100; i < 164; ++i) count(std::to_string(i));
    EXPECT_EQ(cache.size(), 64u);
    EXPECT_EQ(count(kCounter), "[1]");
}

TEST(Evaluator, LimitsStopTheWholeJobAndDropTheContext) {
    ContextCache cache;
    const std::string loop = std::string(kCounter) + "; if (time > 0) { while (true) {} } Math.n";
    const std::string recursion =
        std::string(kCounter) + "; function f(n) { return 1 + f(n + 1); } time > 0 ? f(0) : Math.n";
    const std::string caught = std::string(kCounter) +
                               "; function g(n) { try { return 1 + g(n + 1); } catch (e) { return n; } } "
                               "time > 0 ? g(0) : Math.n";
    struct Row {
        std::string source;
        const char* error;
    } rows[] = {
        {loop, "the expression was stopped: RangeError: loop iteration limit exceeded"},
        {std::string(kCounter) + "; if (time > 0) { try { while (true) {} } catch (e) {} } Math.n",
         "the expression was stopped: RangeError: loop iteration limit exceeded"},
        {recursion, "the expression was stopped: RangeError: recursion limit exceeded"},
        {caught, "the expression was stopped: RangeError: recursion limit exceeded"},
    };
    for (const auto& row : rows) {
        JobResult r = evaluate_job(cache, make_job(row.source, {0, 1, 2}));
        EXPECT_EQ(r.error, row.error) << row.source;
        EXPECT_EQ(values_text(r), nulls(3)) << row.source;
        // Not reused: the next job with the same source counts from 1 again.
        EXPECT_EQ(values_text(evaluate_job(cache, make_job(row.source, {0}))), "[1]") << row.source;
    }
    // A loop that ends within the budget, and recursion within the limit, are fine.
    JobResult fine = evaluate_job(
        cache,
        make_job("var s = 0; for (var i = 0; i < 1000000; i++) s += i; function d(n) { return n ? 1 + d(n - 1) : 0; } "
                 "s + d(200)"));
    EXPECT_EQ(fine.error, std::nullopt) << *fine.error;
    EXPECT_EQ(values_text(fine), "[499999500200]");
}

TEST(Evaluator, SetupTextEscapesLineSeparators) {
    // The separator in the source itself is a line break between two tokens.
    Job job = make_job("thisLayer.name.length\u2028+ 1");
    job.layer.name = "a\u2028b\u2029c";
    const std::string script = setup_script(job);
    EXPECT_EQ(script.find("\u2028"), std::string::npos);
    EXPECT_EQ(script.find("\u2029"), std::string::npos);
    EXPECT_NE(script.find(R"("name":"a\u2028b\u2029c")"), std::string::npos);
    EXPECT_EQ(script.rfind("__setup({\"comp\":{\"duration\":10.0,\"frame_duration\":0.04,", 0), 0u);
    EXPECT_EQ(script.substr(script.size() - 11), "\n); __run()");
    ContextCache cache;
    JobResult r = evaluate_job(cache, job);
    EXPECT_EQ(r.error, std::nullopt) << *r.error;
    EXPECT_EQ(values_text(r), "[6]");
}

TEST(Evaluator, EntryPointsAScriptReplacedAreCalledThroughTheSetupText) {
    // A warm context keeps what its last run left, a replaced `__run` or a deleted
    // `__setup` among it; the next job with that source calls them by name.
    ContextCache cache;
    const std::string replaces =
        R"(Math.answer = '{"values":[[4]],"error":null}'; __run = function () { return Math.answer; }; 1)";
    const std::string deletes = "delete __setup; 1";
    struct Row {
        const std::string& source;
        std::vector<double> times;
        const char* values;
        const char* error;
    } rows[] = {
        {replaces, {0}, "[1]", nullptr},
        {replaces, {0}, "[4]", nullptr},
        {replaces, {0, 1}, "null;null", "the expression engine answered wrongly"},
        {deletes, {0}, "[1]", nullptr},
        {deletes, {0}, "null", "the expression was stopped: ReferenceError: identifier '__setup' undefined"},
    };
    for (const auto& row : rows) {
        JobResult r = evaluate_job(cache, make_job(row.source, row.times));
        EXPECT_EQ(values_text(r), row.values) << row.source;
        EXPECT_EQ(r.error.value_or("(none)"), row.error ? row.error : "(none)") << row.source;
    }
}

TEST(Evaluator, OutcomeReading) {
    struct Row {
        const char* text;
        bool read;
        std::size_t entries = 0;
    } rows[] = {
        {R"({"values":[[1,2],null],"error":null})", true, 2},
        {R"({"error":"x","values":[],"other":{}})", true, 0},
        {R"({"values":[[1]]})", true, 1},
        {R"({"values":[[null]]})", false},
        {R"({"values":[1]})", false},
        {R"({"values":[[1]],"error":5})", false},
        {R"({"error":null})", false},
        {R"({"values":[],"values":[]})", false},
        {R"([[]])", false},
        {"nonsense", false},
    };
    for (const auto& row : rows) {
        auto o = read_outcome(row.text);
        EXPECT_EQ(o.has_value(), row.read) << row.text;
        if (o) {
            EXPECT_EQ(o->values.size(), row.entries) << row.text;
        }
    }
}

}  // namespace
