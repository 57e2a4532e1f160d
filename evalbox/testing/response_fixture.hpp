#pragma once
// Answers built in code, and answers shown as compact text.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "evalbox/response.hpp"

namespace evalbox::testing {

// One entry per list of numbers; `absent_second`: an absent entry before the second.
inline JobResult result(std::uint64_t id, std::initializer_list<std::vector<double>> entries,
                        bool absent_second = false) {
    JobResult r;
    r.id = id;
    std::size_t i = 0;
    for (const auto& e : entries) {
        if (absent_second && i == 1) r.values.push_absent();
        r.values.push(e);
        ++i;
    }
    return r;
}

inline std::string json_of(const Response& r) {
    std::string out;
    append_response_json(r, out);
    return out;
}

// The variant's name and its fields: "hello 1", "failed no", "results 3:1.0;2.5;- error bad".
inline std::string describe(const Response& response) {
    if (auto* hello = std::get_if<HelloAnswer>(&response)) return "hello " + std::to_string(hello->version);
    if (auto* failed = std::get_if<Failed>(&response)) return "failed " + failed->message;
    std::string out = "results";
    for (const JobResult& r : std::get<Results>(response).results) {
        out += " " + std::to_string(r.id) + ":";
        r.values.for_each([&](std::optional<std::span<const double>> entry) {
            if (!entry) {
                out += "-";
                return;
            }
            for (double x : *entry) out += std::to_string(x).substr(0, 3) + ";";
        });
        if (r.error) out += " error " + *r.error;
    }
    return out;
}

}  // namespace evalbox::testing
