/*
 * Turns the text of an answer into a `Response`. The tag is read first and picks the record shape
 * whose field table then fills that kind. Job results go down through the list and record readers
 * to the value list reader. An error at any depth is handed up in place of a partly filled answer.
 */
#include "evalbox/response.hpp"
#include "message_read.hpp"
#include "wire_names.hpp"

namespace evalbox {
namespace {

namespace json = platform::json;
using json::Absence;
using json::Field;
using json::Forms;
using json::Read;
using json::ReadStatus;
using json::ReadStyle;
using json::RecordShape;
using json::Value;

// A missing `error` and a null one both leave it empty, while `id` and `values` must be there.
constexpr Field<JobResult> kResultFields[] = {
    {"id", Absence::Required, json::into<&JobResult::id, json::read_u64>},
    {"values", Absence::Required, json::into<&JobResult::values, value_list<NullInEntry::Absent>>},
    {"error", Absence::Empty, json::into<&JobResult::error, json::read_string>},
};
// A result may also come as an array of its fields in table order, so reordering the table changes
// what such an array means. The message kinds below take objects only.
constexpr RecordShape<JobResult> kResultShape{"struct JobResult", Forms::ObjectOrArray, kResultFields};

Read<JobResult> read_result(const Value& v, const ReadStyle& style) { return json::read_whole(v, kResultShape, style); }

Read<std::vector<JobResult>> read_results(const Value& v, const ReadStyle& style) {
    return json::read_list(v, style, read_result);
}

constexpr Field<HelloAnswer> kHelloFields[] = {
    {"version", Absence::Required, json::into<&HelloAnswer::version, json::read_u32>},
};
constexpr RecordShape<HelloAnswer> kHelloShape{"struct variant Response::Hello", Forms::ObjectOnly, kHelloFields};

constexpr Field<Results> kResultsFields[] = {
    {"results", Absence::Required, json::into<&Results::results, read_results>},
};
constexpr RecordShape<Results> kResultsShape{"struct variant Response::Results", Forms::ObjectOnly, kResultsFields};

constexpr Field<Failed> kFailedFields[] = {
    {"message", Absence::Required, json::into<&Failed::message, json::read_string>},
};
constexpr RecordShape<Failed> kFailedShape{"struct variant Response::Failed", Forms::ObjectOnly, kFailedFields};

Read<Response> read_response_value(const Value& v) {
    auto kind = read_message_tag(v, kResponseNames, "internally tagged enum Response");
    if (!kind) return tl::unexpected(std::move(kind.error()));
    // The tag reader has already refused unknown names, so the default can only be position 2,
    // failed.
    switch (*kind) {
        case 0: return read_kind<Response>(v, kHelloShape);
        case 1: return read_kind<Response>(v, kResultsShape);
        default: return read_kind<Response>(v, kFailedShape);
    }
}

}  // namespace

Read<ValueList> read_value_list(const Value& v, NullInEntry nulls, const ReadStyle& style) {
    if (!v.is_array()) return tl::unexpected(json::invalid_type(v, "a sequence", style));
    ValueList out;
    out.reserve(v.size());
    std::vector<double> numbers;
    for (const Value& entry : v) {
        if (entry.is_null()) {
            out.push_absent();
            continue;
        }
        if (!entry.is_array()) return tl::unexpected(json::invalid_type(entry, "a sequence", style));
        // One buffer serves all entries and must be emptied for each, or numbers of the last entry
        // would leak into this one.
        numbers.clear();
        bool absent = false;
        for (const Value& number : entry) {
            if (number.is_null() && nulls == NullInEntry::Absent) {
                // Reading goes on after a null so that a wrong type behind it is still refused:
                // [null,"1"] is an error, while [1,null] becomes one absent entry and its 1 is
                // dropped.
                absent = true;
                continue;
            }
            auto x = json::read_f64(number, style);
            if (!x) return tl::unexpected(std::move(x.error()));
            numbers.push_back(*x);
        }
        if (absent) {
            out.push_absent();
        } else {
            out.push(numbers);
        }
    }
    return out;
}

tl::expected<Response, std::string> parse_response(std::string_view body, std::size_t max_values) {
    return parse_message(body, read_response_value, max_values);
}

}  // namespace evalbox
