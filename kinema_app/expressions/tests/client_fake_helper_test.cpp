// The conversation with a helper that misbehaves: greetings that fail, answers that break
// the protocol, crashes and silence, and how the client narrows them down.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "client_fixture.hpp"
#include "helper_session.hpp"

using namespace expressions;
using namespace expressions::test;

namespace {

const std::string kEnded = "the expression was stopped: it used too much memory or failed";
const std::string kTooLong = "the expression was stopped: it took too long";

TEST_F(FakeHelperTest, GreetingFailuresGiveTheHelperUp) {
    struct Row {
        std::string hello;
        std::string text;
    } rows[] = {
        {"version2", "expressions cannot run: the expression helper is a different version"},
        {"results", "expressions cannot run: the expression helper is a different version"},
        {"garbage", "expressions cannot run: the expression helper is a different version"},
        {"silent", "expressions cannot run: the expression helper did not answer in time"},
        {"exit3", "expressions cannot run: the expression helper stopped (exit status 3): refused by the sandbox"},
        {"abort", "expressions cannot run: the expression helper stopped (signal 6)"},
    };
    for (const auto& row : rows) {
        ::setenv("FAKE_HELPER_HELLO", row.hello.c_str(), 1);
        auto c = client();
        const std::size_t before = starts();
        c.evaluate({1, 1}, jobs_of({"n:1", "n:2"}));
        EXPECT_TRUE(c.helper_unavailable()) << row.hello;
        EXPECT_EQ(failure(c, key_of(1)), row.text) << row.hello;
        EXPECT_EQ(failure(c, key_of(2)), row.text) << row.hello;
        // Given up: no new start, the same text at once; simple expressions still work.
        auto again = jobs_of({"n:1", "time * 2"});
        c.evaluate({1, 1}, std::move(again));
        EXPECT_EQ(starts(), before + 1) << row.hello;
        EXPECT_EQ(failure(c, key_of(1)), row.text) << row.hello;
        EXPECT_EQ(failure(c, key_of(2)), "") << row.hello;
        EXPECT_EQ(value_at(c, 102, 1.0), 2.0) << row.hello;
    }
}

TEST_F(FakeHelperTest, AProgramThatCannotStart) {
    ExpressionHelperClient c("/nonexistent/evalbox", quick_settings());
    c.evaluate({1, 1}, jobs_of({"n:1"}));
    EXPECT_EQ(failure(c, key_of(1)),
              "expressions cannot run: the expression helper could not start (No such file or directory (os error 2))");
}

TEST_F(FakeHelperTest, ValuesAreCheckedAndStored) {
    auto c = client();
    std::vector<PendingJob> jobs = jobs_of({"n:50", "null", "error:boom", "huge", "big"}, {1.0, 2.0});
    jobs[0].job.prop.unit = 100;
    c.evaluate({1, 1}, std::move(jobs));
    EXPECT_EQ(value_at(c, 101, 2.0), 0.5);
    EXPECT_EQ(failure(c, key_of(1)), "");
    EXPECT_EQ(value_at(c, 102, 1.0), -1);
    EXPECT_EQ(failure(c, key_of(2)), "");
    EXPECT_EQ(failure(c, key_of(3)), "boom");
    EXPECT_EQ(value_at(c, 104, 1.0), 1e9);
    // A number beyond the limit is the expression's failure; the helper served well.
    EXPECT_EQ(value_at(c, 105, 1.0), -1);
    EXPECT_EQ(failure(c, key_of(5)), "the expression gave a value out of range");
    EXPECT_EQ(starts(), 1u);
    // A later success clears the failure.
    c.evaluate({1, 1}, jobs_of({"n:1", "n:2", "n:3"}, {3.0}));
    EXPECT_EQ(failure(c, key_of(3)), "");
    EXPECT_EQ(starts(), 1u);
}

TEST_F(FakeHelperTest, AnswersThatBreakTheProtocol) {
    struct Row {
        std::string source;
        std::string text;
    } rows[] = {
        {"short", "the expression helper answered wrongly (a different number of results)"},
        {"otherid", "the expression helper answered wrongly (results for other work)"},
        {"longerror", "the expression helper answered wrongly (an overlong message)"},
        {"empty", "the expression helper answered wrongly (a value out of range)"},
        {"five", "the expression helper answered wrongly (a value out of range)"},
        {"failed", "the expression helper answered wrongly (an answer out of turn)"},
        {"garbage", kEnded},
        // An answer far longer than one value needs is refused unread.
        {"flood", kEnded},
        // As is one of far more values, within that length.
        {"crowd", kEnded},
        {"exit", kEnded},
    };
    for (const auto& row : rows) {
        auto c = client();
        const std::size_t before = starts();
        c.evaluate({1, 1}, jobs_of({row.source}));
        EXPECT_EQ(failure(c, key_of(1)), row.text) << row.source;
        EXPECT_EQ(value_at(c, 101, 1.0), -1) << row.source;
        EXPECT_FALSE(c.helper_unavailable()) << row.source;
        // Not sent again while the source stays; a new helper for the next batch.
        c.evaluate({1, 1}, jobs_of({row.source, "n:7"}));
        EXPECT_EQ(failure(c, key_of(1)), row.text) << row.source;
        EXPECT_EQ(value_at(c, 102, 1.0), 7) << row.source;
        EXPECT_EQ(starts(), before + 2) << row.source;
    }
}

TEST_F(FakeHelperTest, HalvingFindsTheJobThatFails) {
    auto c = client();
    c.evaluate({1, 1}, jobs_of({"n:1", "n:2", "exit", "n:4", "n:5"}));
    for (std::uint64_t layer : {1, 2, 4, 5}) {
        EXPECT_EQ(failure(c, key_of(layer)), "") << layer;
        EXPECT_EQ(value_at(c, 100 + layer, 1.0), static_cast<double>(layer)) << layer;
    }
    EXPECT_EQ(failure(c, key_of(3)), kEnded);
    // [1..5] fails; on a second helper [1,2] passes and [3,4,5] fails; [3] fails alone on a
    // third; [4,5] passes on a fourth.
    EXPECT_EQ(starts(), 4u);
    EXPECT_EQ(c.batch_size(), 4096u);

    // The same source is not sent again; a changed one is.
    auto again = jobs_of({"n:1", "n:2", "exit"}, {2.0});
    c.evaluate({1, 1}, std::move(again));
    EXPECT_EQ(failure(c, key_of(3)), kEnded);
    EXPECT_EQ(log().back(), "evaluate 2");
    auto changed = jobs_of({"n:1", "n:2", "n:3"}, {2.0});
    c.evaluate({1, 1}, std::move(changed));
    EXPECT_EQ(failure(c, key_of(3)), "");
    EXPECT_EQ(value_at(c, 103, 2.0), 3);
}

TEST_F(FakeHelperTest, SilenceTimesOut) {
    auto c = client();
    c.evaluate({1, 1}, jobs_of({"n:1", "sleep"}));
    EXPECT_EQ(failure(c, key_of(2)), kTooLong);
    EXPECT_EQ(value_at(c, 101, 1.0), 1);
}

TEST_F(FakeHelperTest, TheCallBudgetLeavesJobsWaiting) {
    ClientSettings s = quick_settings();
    s.reply_time = std::chrono::milliseconds(200);
    s.time_per_value = std::chrono::microseconds(500000);
    s.call_budget = std::chrono::milliseconds(400);
    auto c = client(s);
    // [exit, sleep] ends, [exit] ends alone, and [sleep] is cut short by the budget.
    c.evaluate({1, 1}, jobs_of({"exit", "sleep"}));
    EXPECT_EQ(failure(c, key_of(1)), kEnded);
    EXPECT_EQ(failure(c, key_of(2)), "waiting for the expression helper");
    EXPECT_EQ(c.batch_size(), 1u);
    // Without a failure record, the job is tried again by the next call, in batches of one.
    c.evaluate({1, 1}, jobs_of({"exit", "n:2", "n:3"}));
    EXPECT_EQ(value_at(c, 102, 1.0), 2);
    EXPECT_EQ(value_at(c, 103, 1.0), 3);
    EXPECT_EQ(c.batch_size(), 4096u);
    EXPECT_EQ(log().back(), "evaluate 1");
}

TEST_F(FakeHelperTest, LookAheadAndTheTimeLimit) {
    auto c = client();
    std::vector<PendingJob> jobs = jobs_of({"n:1", "n:2", "n:3"}, {1.0});
    jobs[1].job.times = {9.9};
    jobs[2].job.comp.frame_duration = 0;
    c.evaluate({1, 1}, std::move(jobs));
    EXPECT_EQ(value_at(c, 101, 1.0 + 15 * 0.04), 1);
    EXPECT_EQ(value_at(c, 101, 1.0 + 16 * 0.04), -1);
    // Not past the composition's end plus one frame.
    EXPECT_EQ(value_at(c, 102, 9.9 + 3 * 0.04), 2);
    EXPECT_EQ(value_at(c, 102, 9.9 + 4 * 0.04), -1);
    EXPECT_EQ(value_at(c, 103, 1.04), -1);

    std::vector<double> many(5000);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<double>(i) * 0.001;
    std::vector<PendingJob> long_list;
    long_list.push_back(pending(job(500, "n:4", constant_prop(2), many), 1, "rotation"));
    c.evaluate({1, 1}, std::move(long_list));
    EXPECT_EQ(value_at(c, 500, many[4095]), 4);
    EXPECT_EQ(value_at(c, 500, many[4096]), -1);
}

TEST_F(FakeHelperTest, AHelperThatStopsReadingTimesOut) {
    ::setenv("FAKE_HELPER_HELLO", "deaf", 1);
    auto c = client();
    // Together more than a pipe holds: writing the request itself cannot finish.
    const std::string padding(40000, ' ');
    c.evaluate({1, 1}, jobs_of({"n:1" + padding, "n:2" + padding}));
    EXPECT_EQ(failure(c, key_of(1)), kTooLong);
    EXPECT_EQ(failure(c, key_of(2)), kTooLong);
}

TEST_F(FakeHelperTest, AHelperChattyOnItsErrorOutputStillAnswers) {
    ::setenv("FAKE_HELPER_CHATTY", "1", 1);
    auto c = client();
    c.evaluate({1, 1}, jobs_of({"n:1", "n:2"}));
    c.evaluate({1, 1}, jobs_of({"n:3"}, {2.0}));
    EXPECT_EQ(value_at(c, 101, 1.0), 1);
    EXPECT_EQ(value_at(c, 101, 2.0), 3);
    EXPECT_TRUE(c.error_record().empty());
    EXPECT_EQ(starts(), 1u);
}

TEST_F(FakeHelperTest, AnAnswerNobodyAskedForIsOutOfTurn) {
    auto session = HelperSession::start(FAKE_HELPER_PROGRAM, quick_settings());
    ASSERT_TRUE(session);
    const Job spam = job(1, "spam", constant_prop(2), {1.0});
    const Job* jobs[] = {&spam};
    ASSERT_TRUE(session->evaluate(jobs, std::chrono::seconds(10)));
    // The answers that follow unasked are not kept; the helper cannot be asked again.
    for (int i = 0; i < 1000 && !session->spoke_out_of_turn(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(session->spoke_out_of_turn());
    auto again = session->evaluate(jobs, std::chrono::seconds(10));
    ASSERT_FALSE(again);
    EXPECT_EQ(expression_failure_message(again.error()),
              "the expression helper answered wrongly (an answer out of turn)");
}

TEST_F(FakeHelperTest, CachedTimesAreNotAskedAgain) {
    auto c = client();
    c.evaluate({1, 1}, jobs_of({"n:1"}));
    c.evaluate({1, 1}, jobs_of({"n:1"}));
    const auto lines = log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "evaluate 1"), 1);
}

TEST_F(FakeHelperTest, TheHelperHoldsNoOtherDescriptor) {
    // A descriptor this process opened without close-on-exec.
    const int stray = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(stray, 0);
    auto c = client();
    c.evaluate({1, 1}, jobs_of({"fds"}));
    ::close(stray);
    EXPECT_EQ(value_at(c, 101, 1.0), 0);
}

TEST_F(FakeHelperTest, FailuresAreKeptPerDocument) {
    auto c = client();
    c.evaluate({1, 1}, jobs_of({"error:first"}));
    std::vector<PendingJob> other = jobs_of({"n:2"});
    other[0].key.document = 2;
    c.evaluate({2, 1}, std::move(other));
    EXPECT_EQ(failure(c, key_of(1, 1)), "first");
    EXPECT_EQ(failure(c, key_of(1, 2)), "");
    // The expression was removed from document 1: its failure goes with it.
    c.evaluate({1, 1}, {});
    EXPECT_EQ(failure(c, key_of(1, 1)), "");
    EXPECT_TRUE(c.error_record().empty());
}

TEST_F(FakeHelperTest, SimpleFailuresAskTheHelper) {
    auto c = client();
    c.evaluate({1, 1}, jobs_of({"5[0]", "time + 1"}));
    EXPECT_EQ(failure(c, key_of(1)), "the helper ran 5[0]");
    EXPECT_EQ(value_at(c, 102, 1.0), 2);
    // Only the failing job went to the helper.
    EXPECT_EQ(log().back(), "evaluate 1");
    // Its refusal is remembered: later frames ask nothing more.
    c.evaluate({1, 1}, jobs_of({"5[0]", "time + 1"}, {2.0}));
    c.evaluate({1, 1}, jobs_of({"5[0]", "time + 1"}, {3.0}));
    EXPECT_EQ(failure(c, key_of(1)), "the helper ran 5[0]");
    const auto lines = log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "evaluate 1"), 1);

    // Without a helper the evaluator's own text is recorded.
    ExpressionHelperClient alone;
    alone.evaluate({1, 1}, jobs_of({"5[0]", "thisComp.layer(1)", "'x'"}));
    EXPECT_EQ(failure(alone, key_of(1)), "only a list can be indexed");
    EXPECT_EQ(failure(alone, key_of(2)), "the expression helper is not installed");
    EXPECT_EQ(failure(alone, key_of(3)), "the expression did not give a number");
}

TEST_F(FakeHelperTest, TooLongSources) {
    auto c = client();
    c.evaluate({1, 1}, jobs_of({"7" + std::string(65536, ' '), "7" + std::string(65535, ' ')}));
    EXPECT_EQ(failure(c, key_of(1)), "the expression is too long");
    EXPECT_EQ(value_at(c, 101, 1.0), -1);
    EXPECT_EQ(value_at(c, 102, 1.0), 7);
}

}  // namespace
