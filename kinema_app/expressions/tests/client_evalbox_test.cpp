// The client with the real helper, and the same values on both routes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "client_fixture.hpp"
#include "helper_session.hpp"
#include "simple_eval.hpp"
#include "simple_parse.hpp"

using namespace expressions;
using namespace expressions::test;

namespace {

// Generous waits: the helper's own limits end these jobs, and a loaded machine must not
// turn a memory or loop failure into a time-out.
ClientSettings real_settings() {
    // Settings not named here keep the defaults of ClientSettings.
    ClientSettings s;
    s.reply_time = std::chrono::milliseconds(15000);
    s.call_budget = std::chrono::milliseconds(60000);
    return s;
}

// Each source is run on the constant 2 at time 1.0, under layer ids from 1 and job ids from 101.
// The third job is simple enough to be worked out in process, while the others take in
// declarations, a layer lookup and a loop. All go in one call, so a job that fails must not cost
// its neighbours their values.
TEST(EndToEnd, TheRealHelperAnswers) {
    ExpressionHelperClient c(EVALBOX_PROGRAM, real_settings());
    c.evaluate({1, 1}, jobs_of({"var x = time; x * 3", "thisComp.layer(1)", "time * 2",
                                "var s = 'x'; for (var i = 0; i < 30; i++) s += s; s.length",
                                "Math.sin(time) > 0 ? value : 7"}));
    EXPECT_EQ(value_at(c, 101, 1.0), 3);
    // Only time 1.0 was asked for. The composition's frame lasts 0.04 s, so 1.04 is the next
    // frame, and 1.04 * 3 gives 3.12.
    EXPECT_EQ(value_at(c, 101, 1.04), 3.12);  // looked ahead
    EXPECT_EQ(failure(c, key_of(2)), "undefined not callable (property 'layer' of [object Object])");
    EXPECT_EQ(value_at(c, 103, 1.0), 2);
    // Thirty doublings of one character would make 2^30 characters, about a thousand million,
    // which the helper's memory limit does not allow.
    EXPECT_EQ(failure(c, key_of(4)), "the expression was stopped: it used too much memory or failed");
    // The sine of 1 is about 0.84, so the condition holds and the property's own value, 2, comes
    // back. This job stands after the one that ran out of memory and still has to be answered.
    EXPECT_EQ(value_at(c, 105, 1.0), 2);
    EXPECT_EQ(failure(c, key_of(1)), "");
    // Failures of single expressions do not count as the helper being unusable.
    EXPECT_FALSE(c.helper_unavailable());
}

TEST(EndToEnd, AnEndlessLoopIsStoppedByTheHelper) {
    ExpressionHelperClient c(EVALBOX_PROGRAM, real_settings());
    c.evaluate({1, 1}, jobs_of({"while (true) {}", "var y = 4; y"}));
    // The text names the loop limit, which shows that the helper ended the job itself; a wait that
    // ran out in the client would read "it took too long".
    EXPECT_EQ(failure(c, key_of(1)), "the expression was stopped: RangeError: loop iteration limit exceeded");
    EXPECT_EQ(value_at(c, 102, 1.0), 4);
}

// Both routes over a table of simple sources: where the editor computes a value, the
// helper computes the same bits; where the editor's value is not a finite number, the
// helper has none either.
TEST(Routes, SameValueInProcessAndInTheHelper) {
    const std::string sources[] = {
        "time*2",
        "value",
        "-value",
        "value/3",
        "7%-3",
        "1/3*3",
        "-0",
        "+value",
        "[1,2][1]",
        "[5]",
        "[1,2,3,4]",
        "index + inPoint + outPoint + startTime",
        "thisComp.width / thisComp.height",
        "thisComp.frameDuration",
        "thisComp.duration",
        "Math.PI * Math.E",
        "position",
        "transform.scale",
        "thisLayer.opacity",
        "scale[1]",
        "xRotation",
        "orientation",
        "add(value, 1)",
        "add([1,2], 3)",
        "sub(3, [1,2])",
        "mul([1,2],[3])",
        "div([1,2],[2])",
        "div(1,[1,2])",
        "mul(value, [2, 3])",
        "length([3,4])",
        "length(-3)",
        "length([])",
        "length([3,4],[0,0,12])",
        "length(3,[1,2])",
        "length(value, 1)",
        "clamp(value)",
        "clamp(value, 0)",
        "clamp(value, 0, 3)",
        "clamp([-1, 5], 0, 3)",
        "clamp(-0, 0, 1)",
        "clamp(value, 3, 0)",
        "linear(time, 0, 2, 0, 100)",
        "linear(0.25, [0,0], 10)",
        "linear(0.5, [5], [10])",
        "ease(time, 0, 3, 10, 20)",
        "easeIn(0.3, 1, 2)",
        "easeOut(time, 1, 1, 0, 10)",
        "linear(0/0, 0, 10)",
        "linear(1, 0, 2, 0, 10, 99)",
        "degreesToRadians(33)",
        "radiansToDegrees(2)",
        "degreesToRadians()",
        "Math.round(-0.4)",
        "Math.round(0.49999999999999994)",
        "Math.round(-2.5)",
        "Math.max(1, 0/0)",
        "Math.min(0, -0)",
        "Math.max(-0, 0)",
        "Math.min()",
        "Math.pow(2, 0.5)",
        "Math.pow(1, 1/0)",
        "Math.pow(-8, 1/3)",
        "Math.atan2(1, 2)",
        "Math.sin(time) + Math.cos(time) + Math.tan(time)",
        "Math.exp(time) + Math.log(time)",
        "Math.asin(0.3) + Math.acos(0.3) + Math.atan(3)",
        "Math.sqrt(value) + Math.abs(-time)",
        "Math.ceil(time) - Math.floor(time)",
        "wiggle(3, 20)",
        "wiggle(3, 20, 4, 0.7)",
        "wiggle(1, 5, 2, 0.5, 0.3)",
        "wiggle(2000, 1)",
        "wiggle(1)",
        "valueAtTime(time - 0.5)",
        "valueAtTime()",
        "loopOut()",
        "loopOut('pingpong')",
        "loopOut('offset', 1)",
        "loopOut('continue')",
        "loopIn('cycle')",
        "loopIn('offset')",
        "1e400",
        "010",
        "1e-320 * 1e10",
        "value + 1",
        "[1,2]+[10]",
        "2*[1,2]",
        "-[1,2]",
        "-[5]",
        "5[0]",
        "value[0]",
        "'3' * 2",
        "['3']",
        "wiggle('1', 2)",
        "+'4'",
        "- -value",
        "1- -1",
        "1 + +value",
    };
    // A plain number, a keyed number that loops after its last key, and a pair, so that one source
    // meets scalar, animated and list values.
    const PropInput props[] = {constant_prop(2), keyed_prop(animation::Loop{animation::LoopMode::Cycle, 0}),
                               vec2_prop(3, 4)};
    // The keyed property has its keys at 0 and 1 s: these times fall before the first key, on it,
    // between the two, and twice after the last, where the cycle applies.
    const std::vector<double> times = {-0.75, 0, 0.37, 1.5, 2.25};

    std::vector<Job> jobs;
    for (const PropInput& prop : props) {
        // The id is the job's index, since the size is read before the job is added. All sources
        // for one property come before the next property, which the failure text below relies on.
        for (const std::string& source : sources) jobs.push_back(job(jobs.size(), source, prop, times));
    }
    // The session is driven directly because the client would work out simple sources in process,
    // and there would be nothing to compare.
    auto session = HelperSession::start(EVALBOX_PROGRAM, real_settings());
    ASSERT_TRUE(session) << expression_failure_message(session.error());
    std::vector<const Job*> sent;
    // These pointers are taken once the list is complete; adding a job afterwards could move the
    // jobs and leave them dangling.
    for (const Job& j : jobs) sent.push_back(&j);
    auto answer = session->evaluate(sent, std::chrono::seconds(30));
    ASSERT_TRUE(answer) << expression_failure_message(answer.error());
    // Must stop the test on a mismatch, as the loop below indexes the results by job.
    ASSERT_EQ(answer->results.size(), jobs.size());

    std::size_t compared = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Job& j = jobs[i];
        auto tree = parse_simple_source(j.source);
        if (!tree) continue;  // not simple: only the helper's route exists
        std::size_t at = 0;
        answer->results[i].values.for_each([&](std::optional<std::span<const double>> helper) {
            // The values come in the order of the job's times. The index advances before any early
            // return, so a skipped value does not shift the later ones.
            const double t = j.times[at++];
            auto mine = evaluate_simple_expression(*tree, SimpleContext{j.prop, j.layer, j.comp, t, j.seed});
            if (!mine) return;  // the client asks the helper
            const auto parts = mine->parts();
            const bool numbers = !mine->is_text() && !parts.empty() && parts.size() <= 4;
            if (!numbers) return;
            // One infinite or NaN component is enough to make the whole value count as not finite.
            const bool finite = std::all_of(parts.begin(), parts.end(), [](double x) { return std::isfinite(x); });
            const std::string where =
                j.source + " at " + std::to_string(t) + " on prop " + std::to_string(i / std::size(sources));
            if (!finite) {
                EXPECT_FALSE(helper) << where;
                return;
            }
            // Inside the lambda a failed assertion leaves only this visit; the remaining times and
            // jobs are still compared.
            ASSERT_TRUE(helper) << where << ": " << answer->results[i].error.value_or("");
            ASSERT_EQ(helper->size(), parts.size()) << where;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                // Comparing bytes tells -0 from 0, which == would treat as equal; sources such as
                // "-0" and "Math.min(0, -0)" depend on it.
                EXPECT_EQ(std::memcmp(&(*helper)[k], &parts[k], sizeof(double)), 0)
                    << where << ": " << (*helper)[k] << " here " << parts[k];
            }
            ++compared;
        });
    }
    // Guards against a run that passes because nearly everything was skipped. A source yields at
    // most 3 properties * 5 times = 15 comparisons, so more than 20 sources' worth must have been
    // compared.
    EXPECT_GT(compared, 300u);
    session->shut_down();
}

}  // namespace
