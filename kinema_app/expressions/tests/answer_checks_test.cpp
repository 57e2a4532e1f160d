// How long an answer may be for the request it answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "answer_checks.hpp"
#include "editor_jobs.hpp"
#include "evalbox/frame_stream.hpp"

using namespace expressions;
using namespace expressions::test;

namespace {

// The helper's own text of the longest answer to `jobs` that passes the checks: the
// largest id, every value four numbers of the longest form, an error text of the most
// bytes, each written escaped.
std::string longest_passing_answer(std::span<const Job* const> jobs) {
    const double longest = -std::numeric_limits<double>::min();  // -2.2250738585072014e-308
    evalbox::Results answer;
    for (const Job* job : jobs) {
        evalbox::JobResult result;
        result.id = job->id;
        for (std::size_t t = 0; t < job->times.size(); ++t) result.values.push(std::vector(kMaxValueParts, longest));
        result.error = std::string(kMaxErrorBytes, '\x01');
        answer.results.push_back(std::move(result));
    }
    EXPECT_EQ(answer_fault(jobs, answer), std::nullopt);
    std::string text;
    evalbox::append_response_json(answer, text);
    return text;
}

TEST(AnswerLength, TheLongestPassingAnswerFits) {
    const std::uint64_t largest_id = std::numeric_limits<std::uint64_t>::max();
    const Job one = job(largest_id, "a", constant_prop(2), {1.0});
    const Job many = job(largest_id, "b", constant_prop(2), std::vector<double>(300, 1.0));
    const Job* single[] = {&one};
    const Job* several[] = {&one, &many, &one};
    for (std::span<const Job* const> jobs :
         {std::span<const Job* const>(single), std::span<const Job* const>(several)}) {
        const std::string text = longest_passing_answer(jobs);
        EXPECT_LE(text.size(), longest_answer(jobs));
        // Not far beyond it either: the bound stays proportional to what was asked.
        EXPECT_LE(longest_answer(jobs), text.size() + kAnswerSlack + 64 * jobs.size());
    }
}

TEST(AnswerLength, NeverAboveTheFrameLimit) {
    const Job huge = job(1, "a", constant_prop(2), std::vector<double>(400000, 1.0));
    const Job* jobs[] = {&huge, &huge};
    EXPECT_EQ(longest_answer(jobs), evalbox::kMaxFrame);
    EXPECT_EQ(longest_answer({}), kAnswerSlack);
}

}  // namespace
