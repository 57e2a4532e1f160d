// The built program driven through its standard streams.

#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/json.hpp"
#include "program_fixture.hpp"

using evalbox::testing::frame;
using evalbox::testing::header;
using evalbox::testing::run_program;

namespace {

std::string quoted(const std::string& text) { return platform::json::dump(platform::json::Value(text)); }

// `times` is spliced in as raw JSON, so it must already be an array; the default asks for the
// single time 0 and gives one entry in `values`. The property's `value` is 2 in the jobs built
// here.
std::string job(int id, const std::string& source, const std::string& times = "[0]") {
    return R"({"id":)" + std::to_string(id) + R"(,"source":)" + quoted(source) +
           R"(,"prop":{"value":{"type":"number","param":{"value":2}},"unit":1,"dims":1},"times":)" + times +
           R"(,"layer":{"index":1,"in_point":0,"out_point":10,"start":0},)"
           R"("comp":{"width":100,"height":100,"duration":10,"frame_duration":0.04},"seed":1})";
}

std::string evaluate(const std::vector<std::string>& jobs) {
    std::string text = R"({"type":"evaluate","jobs":[)";
    for (std::size_t i = 0; i < jobs.size(); ++i) text += (i ? "," : "") + jobs[i];
    return frame(text + "]}");
}

const std::string kHello = frame(R"({"type":"hello","version":7})");
const std::string kShutdown = frame(R"({"type":"shutdown"})");
// The request above names version 7 while this answer names 1, so the program states its own
// version and does not echo the caller's.
const std::string kHelloAnswer = R"({"type":"hello","version":1})";

// Five frames go in and three answers come back, since the hello after the shutdown is left
// unanswered. Job 1 gives 2 * 0.5 = 1.0 and 2 * 1 = 2.0; job 2 has no times, so its `values` is
// empty.
TEST(Program, ServesUntilShutdown) {
    auto run = run_program({"--memory-mb", "256"},
                           kHello + evaluate({job(1, "value * time", "[0.5,1]"), job(2, "time", "[]")}) + evaluate({}) +
                               kShutdown + kHello);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.answers(),
              (std::vector<std::string>{kHelloAnswer,
                                        R"({"type":"results","results":[{"id":1,"values":[[1.0],[2.0]]},)"
                                        R"({"id":2,"values":[]}]})",
                                        R"({"type":"results","results":[]})"}));
}

TEST(Program, EndsQuietlyOnInputItCannotRead) {
    struct Row {
        std::string input;
        // How many answers come before the program gives up; 1 is the leading hello's. In the last
        // row the second job lacks its fields, and neither that request nor the hello after it is
        // answered: one malformed job drops the whole request and ends the loop.
        std::size_t answers;
    } rows[] = {
        {"", 0},
        {kHello + "EXP2" + std::string(4, '\0'), 1},
        {kHello + header(0x2000001), 1},
        {kHello + header(100) + "{}", 1},
        {kHello + frame("{\"type\":\"hello\"}"), 1},
        {kHello + frame("[1,2"), 1},
        {kHello + "EXP", 1},
        {kHello + evaluate({job(1, "1"), R"({"id":2})"}) + kHello, 1},
    };
    for (const auto& row : rows) {
        auto run = run_program({}, row.input);
        EXPECT_EQ(run.status, 0) << row.input;
        EXPECT_EQ(run.err, "") << row.input;
        EXPECT_EQ(run.answers().size(), row.answers) << row.input;
    }
}

TEST(Program, ContextsAreKeptAcrossRequestsAndTheOldestIsEvicted) {
    // The count lives on the context's own `Math` object, so each result tells how often this
    // source has run in the same context: 1 and 2 in the first request, 3 in the second.
    const std::string counter = "Math.n = (Math.n || 0) + 1";
    std::vector<std::string> fill;
    for (int i = 0; i < 64; ++i) fill.push_back(job(10 + i, std::to_string(i)));
    auto run = run_program({}, evaluate({job(1, counter), job(2, counter)}) + evaluate({job(3, counter)}) +
                                   evaluate(fill) + evaluate({job(4, counter)}));
    auto answers = run.answers();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], R"({"type":"results","results":[{"id":1,"values":[[1.0]]},{"id":2,"values":[[2.0]]}]})");
    EXPECT_EQ(answers[1], R"({"type":"results","results":[{"id":3,"values":[[3.0]]}]})");
    // The 64 sources after it pushed the counter's context out: it starts again.
    EXPECT_EQ(answers[3], R"({"type":"results","results":[{"id":4,"values":[[1.0]]}]})");
}

TEST(Program, RunawayExpressionsAreStopped) {
    // Job 1 has two times and gets two nulls but a single error. Job 3 still yields 7.0, so a
    // stopped expression neither ends the process nor spoils the jobs after it.
    auto run = run_program({}, evaluate({job(1, "while (true) {}", "[0,1]"),
                                         job(2, "function f(n) { return 1 + f(n + 1); } f(0)"), job(3, "7")}));
    EXPECT_EQ(run.answers(),
              (std::vector<std::string>{
                  R"({"type":"results","results":[{"id":1,"values":[null,null],"error":"the expression was stopped: )"
                  R"(RangeError: loop iteration limit exceeded"},{"id":2,"values":[null],"error":"the expression was )"
                  R"(stopped: RangeError: recursion limit exceeded"},{"id":3,"values":[[7.0]]}]})"}));
}

TEST(Program, WatchdogEndsAJobOverTenSeconds) {
    // Backtracking in the regular expression engine runs for hours. The program is stopped
    // soon after the job starts, so the job's ten seconds pass without it computing: on
    // any machine it is far from its loop budget when it goes on.
    const std::string slow = "/(a+)+b/.test('" + std::string(40, 'a') + "c')";
    evalbox::testing::RunningProgram program({});
    program.write_input(kHello + evaluate({job(1, slow)}) + kHello);
    // Gives the program time to answer the hello and start the job; a stop before the job's start
    // would leave its ten seconds uncounted.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(program.pid(), SIGSTOP), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(10500));
    const auto resumed = std::chrono::steady_clock::now();
    ASSERT_EQ(::kill(program.pid(), SIGCONT), 0);
    auto run = program.finish();
    // The next tick of the watchdog, not the end of the job, ends it.
    EXPECT_LT(std::chrono::steady_clock::now() - resumed, std::chrono::milliseconds(1000));
    EXPECT_EQ(run.signal, SIGABRT);
    // The second hello was already sent; its missing answer shows that the process ended inside
    // the job.
    EXPECT_EQ(run.answers(), std::vector<std::string>{kHelloAnswer});
}

TEST(Program, MemoryLimitFromTheCommandLine) {
    // About 64 MiB of live strings.
    const std::string hungry =
        "var s = 'x'; while (s.length < (1 << 20)) s += s; var a = []; for (var i = 0; i < 64; i++) a.push(s + i); "
        "a.length";
    // The script doubles one string to 1,048,576 characters and keeps 64 longer copies. That fits
    // the default limit and 100 but not 16. A 0 is a real limit rather than no limit, and of two
    // flags the last one counts.
    struct Row {
        std::vector<std::string> args;
        bool aborts;
    } rows[] = {
        {{}, false},
        {{"--memory-mb", "16"}, true},
        {{"--memory-mb", "0"}, true},
        {{"--memory-mb", "16", "--memory-mb", "100"}, false},
    };
    for (const auto& row : rows) {
        auto run = run_program(row.args, evaluate({job(1, hungry)}));
        if (row.aborts) {
            EXPECT_EQ(run.signal, SIGABRT);
            // Which allocation fails first depends on the engine, so the byte count is left open
            // here.
            EXPECT_TRUE(run.err.starts_with("memory allocation of ") && run.err.ends_with(" bytes failed\n"))
                << run.err;
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.answers(),
                      std::vector<std::string>{R"({"type":"results","results":[{"id":1,"values":[[64.0]]}]})"});
        }
    }
    // A payload the limit cannot hold ends the process while it is read.
    auto run = run_program({"--memory-mb", "16"}, frame(std::string(20000000, ' ')));
    // The payload is asked for in one allocation, so this message has an exact size.
    EXPECT_EQ(run.signal, SIGABRT);
    EXPECT_EQ(run.err, "memory allocation of 20000000 bytes failed\n");
}

TEST(Program, UsageErrorsComeBeforeTheSandbox) {
    // The rows are a flag without its value, an unknown flag, a stray argument and a value that is
    // no number. A valid hello waits on standard input, yet nothing is answered.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--memory-mb"}, {"--verbose"}, {"--memory-mb", "64", "x"}, {"--memory-mb", "abc"}}) {
        auto run = run_program(args, kHello);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "usage: evalbox [--memory-mb <n>]\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(Program, AClosedOutputEndsTheLoopWithoutASignal) {
    // The reading end is closed before any input is sent, so the first answer already meets a
    // broken pipe. The fixture ignores SIGPIPE before it forks, and an ignored signal stays
    // ignored across exec, so the write returns an error instead.
    auto run = run_program({}, kHello + kHello, /*close_output=*/true);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 0);
}

}  // namespace
