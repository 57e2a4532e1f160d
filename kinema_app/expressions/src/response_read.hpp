#pragma once
// The answers of the helper as the editor reads them: one frame each, its JSON body
// parsed into a response.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tl/expected.hpp>

#include "evalbox/frame_stream.hpp"

namespace expressions {

// One entry per asked time, back to back: either no value or a list of numbers.
class ValueEntries {
public:
    void push_absent() { counts_.push_back(kAbsent); }
    void push(std::span<const double> numbers) {
        counts_.push_back(static_cast<std::uint32_t>(numbers.size()));
        numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    }
    std::size_t size() const { return counts_.size(); }

    // Walks the entries in order; `entry` is nullopt for a time without a value.
    template <class F>
    void for_each(F&& f) const {
        std::size_t at = 0;
        for (std::uint32_t count : counts_) {
            if (count == kAbsent) {
                f(std::optional<std::span<const double>>());
                continue;
            }
            f(std::optional<std::span<const double>>(std::span<const double>(numbers_).subspan(at, count)));
            at += count;
        }
    }

private:
    static constexpr std::uint32_t kAbsent = UINT32_MAX;
    std::vector<std::uint32_t> counts_;
    std::vector<double> numbers_;
};

struct JobResult {
    std::uint64_t id = 0;
    ValueEntries values;
    std::optional<std::string> error;
};

struct HelloResponse {
    std::uint32_t version = 0;
};
struct ResultsResponse {
    std::vector<JobResult> results;
};
struct FailedResponse {
    std::string message;
};

using Response = std::variant<HelloResponse, ResultsResponse, FailedResponse>;

// A frame body: one object told apart by "type" (anywhere among its keys), white space
// around it. The error is the JSON reader's text with its line and column where it has
// one.
tl::expected<Response, std::string> parse_response(std::string_view body);

// One frame, read whole and parsed; a body that is no response is the error "a bad
// expression message: {}".
tl::expected<Response, evalbox::FrameError> read_response_frame(evalbox::InputStream& in);

}  // namespace expressions
