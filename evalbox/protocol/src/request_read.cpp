/*
 * Reads a frame's payload into a `Request`. The text is parsed to a JSON tree first, the tag then
 * selects a record shape, and the field tables of that shape drive the reading down through jobs,
 * layers and properties. A property's animation is the exception, read by hand because its kind
 * decides the type that its parameter is read as. Each reader hands back either a value or an
 * error, and the first error travels up unchanged until `parse_request` wraps it as a frame error.
 */
#include <string_view>

#include "animation/param_read.hpp"
#include "evalbox/request.hpp"
#include "message_read.hpp"
#include "wire_names.hpp"

namespace evalbox {
namespace {

namespace json = platform::json;
using json::Absence;
using json::Field;
using json::Forms;
using json::Read;
using json::ReadStyle;
using json::RecordShape;
using json::Value;

// Names the alternative by type, so the index of the resulting `PropValue` follows from `T` alone.
template <class T>
Read<PropValue> param_as(const Value& v, const ReadStyle& style) {
    auto r = animation::read_param<T>(v, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    return PropValue(std::in_place_type<animation::Animated<T>>, std::move(*r));
}

// The cases follow the order of `kKindNames` and of the alternatives in `PropValue`. Callers pass
// an index below the number of names, so the default stands for 4, the colour; a further kind
// needs a case of its own, or it would be read as a colour.
Read<PropValue> read_param_of_kind(std::size_t kind, const Value& param, const ReadStyle& style) {
    switch (kind) {
        case 0: return param_as<double>(param, style);
        case 1: return param_as<animation::Angle>(param, style);
        case 2: return param_as<animation::Vec2>(param, style);
        case 3: return param_as<animation::Vec3>(param, style);
        default: return param_as<animation::Color>(param, style);
    }
}

// Accepts two forms: an object with "type" and "param", or an array of exactly the kind and the
// parameter, in that order.
Read<PropValue> read_prop_value(const Value& v, const ReadStyle& style) {
    if (v.is_array()) {
        // Too short and too long are told apart because their errors word the expected length
        // differently.
        if (v.size() < 2) return tl::unexpected(json::invalid_length(v.size(), "struct PropValue with 2 elements"));
        if (v.size() > 2) return tl::unexpected(json::invalid_length(v.size(), json::surplus_expected(2, style)));
        const Value& kind = v[0];
        // In the array form the kind may also be a number: [2, p] reads p as a `Vec2`, just as
        // ["vec2", p] does.
        if (kind.is_number_unsigned() || kind.is_number_integer()) {
            // A negative integer is not unsigned and fails here before `get` could convert it; 5
            // and above fail on the bound. The message spells the number of kinds out, so it has
            // to change along with `kKindNames`.
            if (!kind.is_number_unsigned() || kind.get<std::uint64_t>() >= kKindNames.size()) {
                return tl::unexpected(json::invalid_value(kind, "variant index 0 <= i < 5", style));
            }
            return read_param_of_kind(kind.get<std::size_t>(), v[1], style);
        }
        auto k = json::read_word(kind, kKindNames, style);
        if (!k) return tl::unexpected(std::move(k.error()));
        return read_param_of_kind(*k, v[1], style);
    }
    if (!v.is_object()) return tl::unexpected(json::invalid_type(v, "struct PropValue", style));
    // The parameter cannot be read until the kind is known, and "param" may come before "type", so
    // both are only noted during the walk. A second "type" or "param" is an error, while members
    // with other names are skipped.
    const Value* type = nullptr;
    const Value* param = nullptr;
    for (const auto& [key, item] : json::members(v)) {
        if (key == "type") {
            if (type) return tl::unexpected(json::duplicate_field("type"));
            type = &item;
        } else if (key == "param") {
            if (param) return tl::unexpected(json::duplicate_field("param"));
            param = &item;
        }
    }
    // The kind is settled before "param" is asked for: an object lacking both reports "type", and
    // an unknown kind is reported even where "param" is missing too.
    if (!type) return tl::unexpected(json::missing_field("type"));
    auto kind = json::read_word(*type, kKindNames, style);
    if (!kind) return tl::unexpected(std::move(kind.error()));
    if (!param) return tl::unexpected(json::missing_field("param"));
    return read_param_of_kind(*kind, *param, style);
}

// Declared ahead because `read_transform` needs it, while its definition needs the field table
// further down.
Read<PropInput> read_prop_input(const Value& v, const ReadStyle& style);

// Property names are not compared with `kTransformPropertyNames`: whatever name the object holds
// becomes a key of the map. One property that fails to read fails the whole transform.
Read<std::map<std::string, PropInput, std::less<>>> read_transform(const Value& v, const ReadStyle& style) {
    if (!v.is_object()) return tl::unexpected(json::invalid_type(v, "a map", style));
    std::map<std::string, PropInput, std::less<>> out;
    for (const auto& [key, item] : json::members(v)) {
        auto p = read_prop_input(item, style);
        if (!p) return tl::unexpected(std::move(p.error()));
        // A name that comes again replaces the earlier property instead of failing, though the
        // earlier one must still have read without error.
        out.insert_or_assign(std::string(key), std::move(*p));
    }
    return out;
}

Read<std::vector<double>> read_times(const Value& v, const ReadStyle& style) {
    return json::read_list(v, style, json::read_f64);
}

// Only `start` may be left out. `unit` and `dims` must be present, even though the record has
// defaults for them. The names have to match the keys that `write_prop_input` writes.
constexpr Field<PropInput> kPropInputFields[] = {
    {"value", Absence::Required, json::into<&PropInput::value, read_prop_value>},
    {"start", Absence::Default, json::into<&PropInput::start, json::read_f64>},
    {"unit", Absence::Required, json::into<&PropInput::unit, json::read_f64>},
    {"dims", Absence::Required, json::into<&PropInput::dims, json::read_u64>},
};
constexpr RecordShape<PropInput> kPropInputShape{"struct PropInput", Forms::ObjectOrArray, kPropInputFields};

Read<PropInput> read_prop_input(const Value& v, const ReadStyle& style) {
    return json::read_whole(v, kPropInputShape, style);
}

// A layer may omit its name and its transform, which then stay empty. Its `start` is required,
// unlike the `start` of a property.
constexpr Field<LayerInfo> kLayerFields[] = {
    {"index", Absence::Required, json::into<&LayerInfo::index, json::read_u64>},
    {"name", Absence::Default, json::into<&LayerInfo::name, json::read_string>},
    {"in_point", Absence::Required, json::into<&LayerInfo::in_point, json::read_f64>},
    {"out_point", Absence::Required, json::into<&LayerInfo::out_point, json::read_f64>},
    {"start", Absence::Required, json::into<&LayerInfo::start, json::read_f64>},
    {"transform", Absence::Default, json::into<&LayerInfo::transform, read_transform>},
};
constexpr RecordShape<LayerInfo> kLayerShape{"struct LayerInfo", Forms::ObjectOrArray, kLayerFields};

// Only the name is optional; the sizes and durations must be given, so a composition is not
// silently read as zero wide or zero long.
constexpr Field<CompInfo> kCompFields[] = {
    {"name", Absence::Default, json::into<&CompInfo::name, json::read_string>},
    {"width", Absence::Required, json::into<&CompInfo::width, json::read_f64>},
    {"height", Absence::Required, json::into<&CompInfo::height, json::read_f64>},
    {"duration", Absence::Required, json::into<&CompInfo::duration, json::read_f64>},
    {"frame_duration", Absence::Required, json::into<&CompInfo::frame_duration, json::read_f64>},
};
constexpr RecordShape<CompInfo> kCompShape{"struct CompInfo", Forms::ObjectOrArray, kCompFields};

// Every member is required, so a job never runs on a default seed or an empty list of times that
// the sender merely forgot. `layer` and `comp` are read by lambdas that fill the job's own records
// in place; they capture nothing, which lets them stand in a constant table beside the other
// readers.
constexpr Field<Job> kJobFields[] = {
    {"id", Absence::Required, json::into<&Job::id, json::read_u64>},
    {"source", Absence::Required, json::into<&Job::source, json::read_string>},
    {"prop", Absence::Required, json::into<&Job::prop, read_prop_input>},
    {"times", Absence::Required, json::into<&Job::times, read_times>},
    {"layer", Absence::Required,
     [](const Value& v, Job& o, const ReadStyle& s) { return json::read_record(v, kLayerShape, o.layer, s); }},
    {"comp", Absence::Required,
     [](const Value& v, Job& o, const ReadStyle& s) { return json::read_record(v, kCompShape, o.comp, s); }},
    {"seed", Absence::Required, json::into<&Job::seed, json::read_u32>},
};
constexpr RecordShape<Job> kJobShape{"struct Job", Forms::ObjectOrArray, kJobFields};

Read<Job> read_job(const Value& v, const ReadStyle& style) { return json::read_whole(v, kJobShape, style); }

Read<std::vector<Job>> read_jobs(const Value& v, const ReadStyle& style) { return json::read_list(v, style, read_job); }

// The version must be given, so an omitted one is not taken for `kProtocolVersion`. Its value is
// not compared here: a differing number still reads, and the caller gets to see it.
constexpr Field<Hello> kHelloFields[] = {
    {"version", Absence::Required, json::into<&Hello::version, json::read_u32>},
};
constexpr RecordShape<Hello> kHelloShape{"struct variant Request::Hello", Forms::ObjectOrArray, kHelloFields};

constexpr Field<Evaluate> kEvaluateFields[] = {
    {"jobs", Absence::Required, json::into<&Evaluate::jobs, read_jobs>},
};
constexpr RecordShape<Evaluate> kEvaluateShape{"struct variant Request::Evaluate", Forms::ObjectOrArray,
                                               kEvaluateFields};

// Every other member is skipped; the array form takes no further element.
constexpr RecordShape<Shutdown> kShutdownShape{"struct variant Request::Shutdown", Forms::ObjectOrArray, {}};

// Reads the value twice: once for the tag alone, then as a whole with the shape that the tag
// selects. The cases follow the order of `kRequestNames`, and the default is the shutdown, so a
// new request name needs its own case before it.
Read<Request> read_request_value(const Value& v) {
    auto kind = read_message_tag(v, kRequestNames, "internally tagged enum Request");
    if (!kind) return tl::unexpected(std::move(kind.error()));
    switch (*kind) {
        case 0: return read_kind<Request>(v, kHelloShape);
        case 1: return read_kind<Request>(v, kEvaluateShape);
        default: return read_kind<Request>(v, kShutdownShape);
    }
}

}  // namespace

// Faults in the JSON text and faults in its content both arrive as one string, so callers have a
// single kind of error to handle for a bad payload.
tl::expected<Request, FrameError> parse_request(std::string_view payload) {
    return parse_message(payload, read_request_value).map_error([](std::string detail) {
        return FrameError::bad_message(std::move(detail));
    });
}

}  // namespace evalbox
