// Reading the helper's answers: frames, bodies, and the reader thread's queue.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "answer_queue.hpp"
#include "answer_reader.hpp"
#include "pipe_fixture.hpp"
#include "response_read.hpp"

using namespace expressions;
using namespace evalbox::testing;

namespace {

// The variant's name and its fields.
std::string describe(const Response& response) {
    const Response* r = &response;
    if (auto* hello = std::get_if<HelloResponse>(&*r)) return "hello " + std::to_string(hello->version);
    if (auto* failed = std::get_if<FailedResponse>(&*r)) return "failed " + failed->message;
    std::string out = "results";
    for (const JobResult& result : std::get<ResultsResponse>(*r).results) {
        out += " " + std::to_string(result.id) + ":";
        result.values.for_each([&](std::optional<std::span<const double>> entry) {
            if (!entry) {
                out += "-";
                return;
            }
            for (double x : *entry) out += std::to_string(x).substr(0, 3) + ";";
        });
        if (result.error) out += " error " + *result.error;
    }
    return out;
}

std::string parsed(const std::string& body) {
    auto r = parse_response(body);
    return r ? describe(*r) : r.error();
}

TEST(AnswerRead, Bodies) {
    struct Row {
        std::string body;
        std::string outcome;
    } rows[] = {
        {R"({"type":"hello","version":1})", "hello 1"},
        {R"({"version":1,"type":"hello"})", "hello 1"},
        {"\n " R"({"type":"hello","version":1})" "\n", "hello 1"},
        {R"({"type":"hello","version":4294967296})",
         "invalid value: integer `4294967296`, expected u32"},
        {R"({"type":"hello"})", "missing field `version`"},
        {R"({"type":"hello","version":1,"version":1})", "duplicate field `version`"},
        {R"({"type":"hello","type":"hello","version":1})", "duplicate field `type`"},
        {R"({"version":1})", "missing field `type`"},
        {R"({"type":"bye"})", "unknown variant `bye`, expected one of `hello`, `results`, `failed`"},
        {R"({"type":"results","results":[{"id":3,"values":[[1,2.5],null],"x":0}]})", "results 3:1.0;2.5;-"},
        {R"({"type":"results","results":[{"id":3,"values":[],"error":null}]})", "results 3:"},
        {R"({"type":"results","results":[{"id":3,"values":[],"error":"bad"}]})", "results 3: error bad"},
        {R"({"type":"results","results":[{"values":[]}]})", "missing field `id`"},
        {R"({"type":"results","results":[{"id":-1,"values":[]}]})",
         "invalid value: integer `-1`, expected u64"},
        {R"({"type":"results","results":[{"id":1.0,"values":[]}]})",
         "invalid type: floating point `1.0`, expected u64"},
        // A null among a value's numbers is no value at that time.
        {R"({"type":"results","results":[{"id":1,"values":[[1,null],[null],[2]]}]})", "results 1:--2.0;"},
        {R"({"type":"results","results":[{"id":1,"values":[[null,"1"]]}]})",
         "invalid type: string \"1\", expected f64"},
        {R"({"type":"results","results":[{"id":1,"values":[["1"]]}]})",
         "invalid type: string \"1\", expected f64"},
        {R"({"type":"results","results":5})", "invalid type: integer `5`, expected a sequence"},
        {R"({"type":"failed","message":"no"})", "failed no"},
        {R"({"type":"hello","version":1} x)", "trailing characters at line 1 column 30"},
        {R"({"type":"hello","version":1}{})", "trailing characters at line 1 column 29"},
        {"", "EOF while parsing a value at line 1 column 0"},
    };
    for (const auto& row : rows) EXPECT_EQ(parsed(row.body), row.outcome) << row.body;
}

// What the reader hands over for `bytes` when two answers are due, one line per answer.
std::string read_through(const std::string& bytes) {
    Pipe pipe;
    auto queue = std::make_shared<AnswerQueue>();
    queue->expect();
    queue->expect();
    std::thread writer([&] {
        pipe.write(bytes);
        pipe.close_write();
    });
    run_answer_reader({pipe.take_read(), -1}, *queue);
    writer.join();
    std::string out;
    std::optional<Answer> answer;
    while (queue->wait_for(std::chrono::seconds(0), answer) == AnswerQueue::Wait::Answered) {
        out += *answer ? describe(**answer) : answer->error().display();
        out += "\n";
        answer.reset();
    }
    return out;
}

TEST(AnswerRead, FramesUntilTheFirstFailure) {
    const std::string hello = frame(R"({"type":"hello","version":1})");
    std::string large = frame(std::string(0x2000000, ' '));
    large.replace(8, 28, R"({"type":"hello","version":1})");
    struct Row {
        std::string bytes;
        std::string answers;
    } rows[] = {
        {hello + hello, "hello 1\nhello 1\nfailed to fill whole buffer\n"},
        {hello + frame("{}", "EXP2") + hello, "hello 1\nthe expression helper spoke an unknown protocol\n"},
        {frame("", "exp1"), "the expression helper spoke an unknown protocol\n"},
        {large, "hello 1\nfailed to fill whole buffer\n"},
        {std::string("EXP1\x01\x00\x00\x02", 8), "an expression message is too large\n"},
        {frame(""), "a bad expression message: EOF while parsing a value at line 1 column 0\n"},
        {frame("{\"type\":\"x\"}"),
         "a bad expression message: unknown variant `x`, expected one of `hello`, `results`, `failed`\n"},
        {hello.substr(0, 12), "failed to fill whole buffer\n"},
    };
    for (const auto& row : rows) EXPECT_EQ(read_through(row.bytes), row.answers) << row.bytes.substr(0, 40);
}

TEST(AnswerRead, StopsWhenTheClientIsGone) {
    Pipe pipe;
    auto queue = std::make_shared<AnswerQueue>();
    queue->abandon();
    pipe.write(frame(R"({"type":"hello","version":1})"));
    // The write end stays open: the reader stops after the first frame, without waiting.
    run_answer_reader({pipe.take_read(), -1}, *queue);
    std::optional<Answer> answer;
    EXPECT_EQ(queue->wait_for(std::chrono::seconds(0), answer), AnswerQueue::Wait::Closed);
}

TEST(AnswerRead, AnAnswerNobodyAskedForEndsTheReading) {
    Pipe pipe;
    auto queue = std::make_shared<AnswerQueue>();
    queue->expect();
    const std::string hello = frame(R"({"type":"hello","version":1})");
    // The write end stays open: the reader stops at the second frame, holding only the first.
    pipe.write(hello + hello + hello);
    run_answer_reader({pipe.take_read(), -1}, *queue);
    std::optional<Answer> answer;
    EXPECT_EQ(queue->wait_for(std::chrono::seconds(0), answer), AnswerQueue::Wait::Answered);
    EXPECT_TRUE(queue->out_of_turn());
    EXPECT_EQ(queue->wait_for(std::chrono::seconds(0), answer), AnswerQueue::Wait::OutOfTurn);
}

TEST(AnswerRead, ErrorOutputIsDrainedAndItsStartKept) {
    Pipe out, errors;
    ::fcntl(errors.read_end(), F_SETFL, O_NONBLOCK);
    auto queue = std::make_shared<AnswerQueue>();
    queue->expect();
    // Far more than a pipe holds: the writer finishes only if the reader drains it.
    std::thread writer([&] {
        errors.write("first line\n" + std::string(200000, 'e'));
        out.write(frame(R"({"type":"hello","version":1})"));
        errors.write(std::string(200000, 'f'));
        out.close_write();
        errors.close_write();
    });
    run_answer_reader({out.take_read(), errors.take_read()}, *queue);
    writer.join();
    std::optional<Answer> answer;
    ASSERT_EQ(queue->wait_for(std::chrono::seconds(0), answer), AnswerQueue::Wait::Answered);
    EXPECT_TRUE(*answer);
    const std::string kept = queue->error_output(std::chrono::seconds(0));
    EXPECT_EQ(kept.size(), AnswerQueue::kErrorOutputKept);
    EXPECT_EQ(kept.substr(0, 11), "first line\n");
}

TEST(AnswerRead, ThreadHandsAnswersOver) {
    Pipe pipe;
    auto queue = std::make_shared<AnswerQueue>();
    queue->expect();
    ASSERT_TRUE(start_answer_reader({pipe.take_read(), -1}, queue));
    std::optional<Answer> answer;
    EXPECT_EQ(queue->wait_for(std::chrono::milliseconds(20), answer), AnswerQueue::Wait::TimedOut);
    pipe.write(frame(R"({"type":"hello","version":1})"));
    ASSERT_EQ(queue->wait_for(std::chrono::seconds(10), answer), AnswerQueue::Wait::Answered);
    EXPECT_TRUE(*answer);
    pipe.close_write();
    answer.reset();
    ASSERT_EQ(queue->wait_for(std::chrono::seconds(10), answer), AnswerQueue::Wait::Answered);
    EXPECT_EQ(answer->error().display(), "failed to fill whole buffer");
    answer.reset();
    EXPECT_EQ(queue->wait_for(std::chrono::seconds(10), answer), AnswerQueue::Wait::Closed);
}

}  // namespace
