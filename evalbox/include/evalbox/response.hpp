#pragma once
// The answers of the helper and their exact JSON text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/json_writer.hpp"

namespace evalbox {

// One entry per asked time, back to back: entry i has `counts[i]` components taken in
// order from `numbers`, or is absent (the time gave no value).
class ValueList {
public:
    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    void reserve(std::size_t entries) { counts_.reserve(entries); numbers_.reserve(entries); }
    void push_absent() { counts_.push_back(kAbsent); }
    void push(std::span<const double> components) {
        counts_.push_back(static_cast<std::uint32_t>(components.size()));
        numbers_.insert(numbers_.end(), components.begin(), components.end());
    }
    std::size_t size() const { return counts_.size(); }
    std::span<const std::uint32_t> counts() const { return counts_; }
    std::span<const double> numbers() const { return numbers_; }

private:
    std::vector<std::uint32_t> counts_;
    std::vector<double> numbers_;
};

struct JobResult {
    std::uint64_t id = 0;
    ValueList values;
    std::optional<std::string> error;
};

struct HelloAnswer {
    std::uint32_t version = 1;
};
struct Results {
    std::vector<JobResult> results;
};

using Response = std::variant<HelloAnswer, Results>;

// Compact JSON, members in their fixed order. An entry holding a component that is not
// finite is written as null as a whole: the editor refuses null inside a value.
void append_response_json(const Response& response, std::string& out);

// The entries as a JSON array: null for an absent one (or one holding a number that is
// not finite), else the list of its numbers.
void write_value_list(platform::json::Writer& w, const ValueList& values);

}  // namespace evalbox
