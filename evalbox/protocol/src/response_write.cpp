/*
 * Writes an answer as JSON text, appended to a string the caller owns, so what the string already
 * holds stays in front. The type comes first, then the fields of the alternative held, with job
 * results and their value lists written by the helpers above it.
 */
#include <algorithm>
#include <cmath>

#include "evalbox/response.hpp"
#include "platform/overloaded.hpp"
#include "wire_names.hpp"

namespace evalbox {
namespace {

namespace json = platform::json;

void write_result(json::Writer& w, const JobResult& r) {
    w.begin_object();
    w.key("id").integer(r.id);
    w.key("values");
    write_value_list(w, r.values);
    if (r.error) w.key("error").string(*r.error);
    w.end_object();
}

}  // namespace

void write_value_list(json::Writer& w, const ValueList& values) {
    w.begin_array();
    auto numbers = values.numbers();
    std::size_t at = 0;
    for (std::uint32_t count : values.counts()) {
        // An absent entry has no numbers stored: counts 2, absent, 0, 1 over three numbers give
        // the first two, null, [] and the third.
        if (count == ValueList::kAbsent) {
            w.null();
            continue;
        }
        auto entry = numbers.subspan(at, count);
        // Moves on before the check below, so an entry written as null still uses up its numbers.
        at += count;
        // One NaN or infinity turns the whole entry into null; an empty entry passes and is
        // written as [].
        if (!std::all_of(entry.begin(), entry.end(), [](double d) { return std::isfinite(d); })) {
            w.null();
            continue;
        }
        w.begin_array();
        for (double d : entry) w.number(d);
        w.end_array();
    }
    w.end_array();
}

void append_response_json(const Response& response, std::string& out) {
    json::Writer w([&out](std::string_view chunk) { out += chunk; });
    w.begin_object();
    w.key("type").string(kResponseNames[response.index()]);
    std::visit(platform::Overloaded{
                   [&](const HelloAnswer& hello) { w.key("version").integer(hello.version); },
                   [&](const Results& answer) {
                       w.key("results").begin_array();
                       for (const JobResult& r : answer.results) write_result(w, r);
                       w.end_array();
                   },
                   [&](const Failed& failed) { w.key("message").string(failed.message); },
               },
               response);
    w.end_object();
}

}  // namespace evalbox
