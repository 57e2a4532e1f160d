/*
 * Appends a response to the caller's string as one JSON object, either a hello with its version or
 * the list of job results. Each result's values are rebuilt from a flat run of numbers and a list
 * of counts. Text already in the string is kept.
 */
#include <cmath>

#include "evalbox/response.hpp"
#include "platform/json.hpp"
#include "platform/number_text.hpp"

namespace evalbox {
namespace {

void append_values(const ValueList& values, std::string& out) {
    out += '[';
    auto numbers = values.numbers();
    std::size_t at = 0;
    bool first = true;
    // Counts 2, kAbsent, 1 over the numbers 1, 2, 5 give [[1,2],null,[5]]: an absent entry takes
    // no numbers, so `at` stays put.
    for (std::uint32_t count : values.counts()) {
        if (!first) out += ',';
        first = false;
        if (count == ValueList::kAbsent) {
            out += "null";
            continue;
        }
        auto entry = numbers.subspan(at, count);
        at += count;
        bool finite = true;
        // JSON has no NaN or infinity, so one such number makes the whole entry null, decided
        // before its bracket is written.
        for (double d : entry) finite = finite && std::isfinite(d);
        if (!finite) {
            out += "null";
            continue;
        }
        out += '[';
        for (std::size_t i = 0; i < entry.size(); ++i) {
            if (i) out += ',';
            platform::append_json_number(out, entry[i]);
        }
        out += ']';
    }
    out += ']';
}

void append_result(const JobResult& r, std::string& out) {
    out += "{\"id\":";
    platform::append_integer(out, static_cast<unsigned long long>(r.id));
    out += ",\"values\":";
    append_values(r.values, out);
    if (r.error) {
        out += ",\"error\":";
        platform::json::dump_to(platform::json::Value(*r.error), out);
    }
    out += '}';
}

}  // namespace

void append_response_json(const Response& response, std::string& out) {
    if (std::holds_alternative<HelloAnswer>(response)) {
        out += "{\"type\":\"hello\",\"version\":";
        platform::append_integer(out, static_cast<unsigned long long>(std::get<HelloAnswer>(response).version));
        out += '}';
        return;
    }
    out += "{\"type\":\"results\",\"results\":[";
    bool first = true;
    // A further alternative needs its own branch above, as std::get throws for anything but
    // Results.
    for (const JobResult& r : std::get<Results>(response).results) {
        if (!first) out += ',';
        first = false;
        append_result(r, out);
    }
    out += "]}";
}

}  // namespace evalbox
