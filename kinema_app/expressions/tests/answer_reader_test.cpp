// Reading the helper's answers: frames, and the reader thread's queue.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "answer_checks.hpp"
#include "answer_queue.hpp"
#include "answer_reader.hpp"
#include "editor_jobs.hpp"
#include "pipe_fixture.hpp"
#include "response_fixture.hpp"

using namespace expressions;
using namespace expressions::test;
using namespace evalbox::testing;

namespace {

const std::string kHello = R"({"type":"hello","version":1})";

// An answer of at most `bytes`, its values bounded by that length alone.
AnswerBound bytes_only(std::uint32_t bytes) { return {bytes, bytes}; }

// What the reader hands over for `bytes` when two answers are due, each within its bound,
// one line per answer.
std::string read_through(const std::string& bytes, AnswerBound first = bytes_only(evalbox::kMaxFrame),
                         AnswerBound second = bytes_only(evalbox::kMaxFrame)) {
    Pipe pipe;
    auto queue = std::make_shared<AnswerQueue>();
    queue->expect(first);
    queue->expect(second);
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

TEST(AnswerRead, AnswersLongerThanTheirRequestAllowsAreRefusedUnread) {
    const std::uint32_t size = static_cast<std::uint32_t>(kHello.size());
    struct Row {
        std::string bytes;
        std::uint32_t first, second;
        std::string answers;
    } rows[] = {
        {frame(kHello), size, size, "hello 1\nfailed to fill whole buffer\n"},
        // The body never comes: reading it would end in the end of the stream instead.
        {header(size + 1) + "{", size, size,
         "a bad expression message: an answer of 29 bytes where at most 28 fit the request\n"},
        {header(evalbox::kMaxFrame), size, size,
         "a bad expression message: an answer of 33554432 bytes where at most 28 fit the request\n"},
        // Each answer within its own request's length.
        {frame(kHello) + frame(kHello), size, size - 1,
         "hello 1\na bad expression message: an answer of 28 bytes where at most 27 fit the request\n"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(read_through(row.bytes, bytes_only(row.first), bytes_only(row.second)), row.answers)
            << row.bytes.substr(0, 40);
    }
}

TEST(AnswerRead, AnswersOfMoreValuesThanTheirRequestAllowsAreRefusedWhileParsed) {
    const Job job_one = job(1, "a", constant_prop(2), {0.0, 1.0});
    const Job job_two = job(2, "b", constant_prop(2), {0.0, 1.0});
    const Job* jobs[] = {&job_one, &job_two};
    const AnswerBound bound = answer_bound(jobs);
    // Every value of four numbers and an error text: the most values the checks let pass.
    const std::string fullest = R"({"type":"results","results":[{"id":1,"values":[[1,2,3,4],[5,6,7,8]],"error":"x"},)"
                                R"({"id":2,"values":[[1,2,3,4],[5,6,7,8]],"error":"y"}]})";
    // Tiny values, far fewer bytes than the request allows: the object, "type", "results",
    // the key and the list are five values, then the zeros.
    const auto zeros = [&](std::size_t values) {
        std::string text = R"({"type":"results","results":[0)";
        for (std::size_t i = 6; i < values; ++i) text += ",0";
        return text + "]}";
    };
    const std::string crowded = zeros(bound.values + 1);
    ASSERT_LT(crowded.size(), bound.bytes);
    struct Row {
        std::string bytes;
        std::string answers;
    } rows[] = {
        {frame(fullest),
         "results 1:1.0;2.0;3.0;4.0;5.0;6.0;7.0;8.0; error x 2:1.0;2.0;3.0;4.0;5.0;6.0;7.0;8.0; error y\n"
         "failed to fill whole buffer\n"},
        {frame(zeros(bound.values)),
         "a bad expression message: invalid type: integer `0`, expected struct JobResult\n"},
        {frame(crowded),
         "a bad expression message: too many values at line 1 column " + std::to_string(crowded.size() - 2) + "\n"},
        // Refused as an answer longer than the request allows is.
        {header(bound.bytes + 1), "a bad expression message: an answer of " + std::to_string(bound.bytes + 1) +
                                      " bytes where at most " + std::to_string(bound.bytes) + " fit the request\n"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(read_through(row.bytes, bound, bound), row.answers) << row.bytes.substr(0, 60);
    }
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
    queue->expect(bytes_only(evalbox::kMaxFrame));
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
    queue->expect(bytes_only(evalbox::kMaxFrame));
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
    queue->expect(bytes_only(evalbox::kMaxFrame));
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
