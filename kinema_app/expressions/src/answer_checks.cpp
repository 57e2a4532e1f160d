#include "answer_checks.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "evalbox/frame_stream.hpp"

namespace expressions {
namespace {

// "-1.2345678901234567e-308": a sign, 17 digits, the point and a three-digit exponent.
constexpr std::size_t kLongestNumber = 24;
// "[n,n,n,n]," with the comma that follows an entry.
constexpr std::size_t kLongestValue = 2 + kMaxValueParts * (kLongestNumber + 1);
constexpr std::size_t kLongestId = 20;
// A byte of an error text at its longest: "\u00XX".
constexpr std::size_t kLongestEscape = 6;
constexpr std::size_t kLongestResult =
    std::string_view(R"({"id":,"values":[],"error":""},)").size() + kLongestId + kLongestEscape * kMaxErrorBytes;

// The object, the "type" and "results" members and the list, or the hello's members.
constexpr std::size_t kAnswerValueSlack = 8;
// The object and its three keys and values.
constexpr std::size_t kResultValues = 8;
// An entry's list and its numbers, twice over: an answer that breaks the checks by a few
// numbers still reaches them and is told as such.
constexpr std::size_t kEntryValues = 2 * (1 + kMaxValueParts);

}  // namespace

std::uint32_t longest_answer(std::span<const Job* const> jobs) {
    std::size_t longest = kAnswerSlack;
    for (const Job* job : jobs) {
        longest += kLongestResult + std::min<std::size_t>(job->times.size(), evalbox::kMaxFrame) * kLongestValue;
        if (longest >= evalbox::kMaxFrame) return evalbox::kMaxFrame;
    }
    return static_cast<std::uint32_t>(longest);
}

std::size_t most_answer_values(std::span<const Job* const> jobs) {
    std::size_t most = kAnswerValueSlack;
    for (const Job* job : jobs) {
        most += kResultValues + std::min<std::size_t>(job->times.size(), evalbox::kMaxFrame) * kEntryValues;
        // No frame holds more values than bytes.
        if (most >= evalbox::kMaxFrame) return evalbox::kMaxFrame;
    }
    return most;
}

AnswerBound answer_bound(std::span<const Job* const> jobs) { return {longest_answer(jobs), most_answer_values(jobs)}; }

std::optional<std::string> answer_fault(std::span<const Job* const> jobs, const evalbox::Results& answer) {
    if (answer.results.size() != jobs.size()) return "a different number of results";
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const evalbox::JobResult& result = answer.results[i];
        const Job& job = *jobs[i];
        if (result.id != job.id || result.values.size() != job.times.size()) return "results for other work";
        if (result.error && result.error->size() > kMaxErrorBytes) return "an overlong message";
        bool good = true;
        result.values.for_each([&](std::optional<std::span<const double>> entry) {
            if (!entry) return;
            good = good && !entry->empty() && entry->size() <= kMaxValueParts &&
                   std::all_of(entry->begin(), entry->end(), [](double x) { return std::isfinite(x); });
        });
        if (!good) return "a value out of range";
    }
    return std::nullopt;
}

}  // namespace expressions
