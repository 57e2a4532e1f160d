#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "evalbox/evaluator.hpp"
#include "evalbox/frames.hpp"
#include "expected_matchers.hpp"
#include "job_fixture.hpp"
#include "pipe_fixture.hpp"
#include "response_fixture.hpp"

using platform::testing::FailsWith;

using namespace evalbox;
using evalbox::testing::json_of;
using evalbox::testing::result;

namespace {

TEST(Response, NumberForms) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each number as a component, and (where one gives it) as what an expression yields:
    // nothing on the way from the engine to the answer may change it.
    struct Row {
        double value;
        const char* source;  // null: no expression yields it
        const char* text;
    } rows[] = {
        {1, "1", "[1.0]"},
        {0.5, "0.5", "[0.5]"},
        {-0.0, "-0", "[-0.0]"},
        {1e15, "1e15", "[1000000000000000.0]"},
        {1e16, "1e16", "[1e+16]"},
        {0.00001, "0.00001", "[0.00001]"},
        {0.000001, "0.000001", "[1e-6]"},
        {0.00000015, "0.00000015", "[1.5e-7]"},
        {-2.5e300, "-2.5e300", "[-2.5e+300]"},
        {123.456, "123.456", "[123.456]"},
        // A component that is not finite makes the whole entry null.
        {nan, nullptr, "null"},
        {inf, nullptr, "null"},
        {-inf, nullptr, "null"},
    };
    ContextCache cache;
    for (const auto& row : rows) {
        const std::string expected = std::string(R"({"type":"results","results":[{"id":1,"values":[)") + row.text;
        Results r;
        r.results.push_back(result(1, {{row.value}}));
        EXPECT_EQ(json_of(r), expected + "]}]}") << row.value;
        if (!row.source) continue;
        // At two times: the second one is prepared without the prelude.
        Results evaluated;
        evaluated.results.push_back(evaluate_job(cache, evalbox::testing::make_job(row.source, {0, 1})));
        EXPECT_EQ(json_of(evaluated), expected + "," + row.text + "]}]}") << row.source;
    }
    Results mixed;
    mixed.results.push_back(result(1, {{1, nan, 2}, {3}}));
    EXPECT_EQ(json_of(mixed), R"({"type":"results","results":[{"id":1,"values":[null,[3.0]]}]})");
    Results components;
    components.results.push_back(evaluate_job(cache, evalbox::testing::make_job("[0 * -1, 1]")));
    EXPECT_EQ(json_of(components), R"({"type":"results","results":[{"id":1,"values":[[-0.0,1.0]]}]})");
}

TEST(Response, FrameIsWrittenWholeOrNotAtAll) {
    Results huge;
    huge.results.push_back(JobResult{});
    huge.results[0].error = std::string(kMaxFrame, 'x');
    // Larger than the write buffer: goes straight through after the header.
    Results large;
    large.results.push_back(JobResult{});
    large.results[0].error = std::string(20000, 'y');

    evalbox::testing::Pipe pipe;
    std::string collected;
    std::thread reader([&] { collected = pipe.read_all(); });
    {
        OutputStream out(pipe.write_end());
        EXPECT_TRUE(write_response_frame(out, HelloAnswer{}));
        auto r = write_response_frame(out, huge);
        ASSERT_THAT(r, FailsWith("an expression message is too large"));
        EXPECT_TRUE(write_response_frame(out, large));
    }
    pipe.close_write();
    reader.join();
    std::string expected = evalbox::testing::frame(R"({"type":"hello","version":1})");
    std::string large_text;
    append_response_json(large, large_text);
    expected += evalbox::testing::frame(large_text);
    EXPECT_EQ(collected, expected);
}

}  // namespace
