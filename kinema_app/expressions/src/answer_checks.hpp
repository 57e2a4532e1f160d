#pragma once
// What an answer of the helper may hold for the request it answers: the longest body and
// the most JSON values the answer reader takes for it, and the checks every results answer passes before anything
// of it is kept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "evalbox/response.hpp"
#include "expressions/job.hpp"

namespace expressions {

inline constexpr std::size_t kMaxErrorBytes = 4096;
inline constexpr std::size_t kMaxValueParts = 4;

// The longest body of an answer without results (the hello), and what any answer may
// hold beyond its results: the tags around them and white space.
inline constexpr std::uint32_t kAnswerSlack = 4096;

// The longest body a results answer to `jobs` can have while it passes the checks: per
// job its id, the longest error text written with every byte escaped, and per time the
// longest value, each number in its longest shortest form; plus the slack. Never above
// the frame limit.
std::uint32_t longest_answer(std::span<const Job* const> jobs);

// The most JSON values, keys counted, that the answer reader takes for `jobs`: per job its
// record's members, and per time twice what an entry that passes the checks holds; plus
// the tags around them, which also hold the hello. Never above the frame limit.
std::size_t most_answer_values(std::span<const Job* const> jobs);

// What the answer reader takes of one answer: its body's length and the JSON values in it.
struct AnswerBound {
    std::uint32_t bytes = 0;
    std::size_t values = 0;
};

// Both bounds of an answer to `jobs`; with no jobs, those of the hello.
AnswerBound answer_bound(std::span<const Job* const> jobs);

// The first check that `answer` breaks for `jobs`, as the detail of a wrong answer: "a
// different number of results", "results for other work", "an overlong message" or "a
// value out of range". Numbers beyond the magnitude limit are the expression's own
// failure, not the helper's, and pass.
[[nodiscard]] std::optional<std::string> answer_fault(std::span<const Job* const> jobs, const evalbox::Results& answer);

}  // namespace expressions
