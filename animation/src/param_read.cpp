// Reading a parameter, its keys and the property form, for every value kind: the record
// is read whole, then converted by the checks of the animated values.

#include "animation/param_read.hpp"

#include "animation/validation.hpp"
#include "param_read_fields.hpp"

namespace animation {

namespace {

// The order matters: param_field_from_str turns a position into a ParamField, and the field table
// below picks its names by index. Names, enumerators and table entries must be changed together.
constexpr std::string_view kParamKeys[] = {"value",   "v",        "keys",   "spatial",
                                           "loop_in", "loop_out", "wiggle", "separate"};
// Bound by position in the same way to KeyField and to the table in key_shape: "interp_in" stands
// at 2 and so becomes code 2.
constexpr std::string_view kKeyKeys[] = {"t",    "v",          "interp_in", "interp_out", "ease_in",    "ease_out",
                                         "auto", "continuous", "roving",    "tangent_in", "tangent_out"};

// Describes how a key is read: one entry per member, with its name, what its absence means and a
// function that reads and stores it. Only the time and the value are required. Ranges aren't
// checked here; a key with an extreme time reads well and is refused later by track_from_keys.
template <class T>
const RecordShape<Key<T>>& key_shape() {
    using K = Key<T>;
    // The lambdas capture nothing, which lets the table be a compile-time constant; each gets the
    // key to fill as an argument. Being static, the table outlives the call, so the shape can
    // refer to it and be returned by reference.
    static constexpr Field<K> fields[] = {
        {kKeyKeys[0], Absence::Required,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.time, read_f64(v, s)); }},
        {kKeyKeys[1], Absence::Required,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.value, read_value<T>(v, s)); }},
        {kKeyKeys[2], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.interp_in, read_interp_buffered(v, s)); }},
        {kKeyKeys[3], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.interp_out, read_interp_buffered(v, s)); }},
        {kKeyKeys[4], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.ease_in, read_ease_buffered(v, s)); }},
        {kKeyKeys[5], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.ease_out, read_ease_buffered(v, s)); }},
        {kKeyKeys[6], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.auto_, read_bool(v, s)); }},
        {kKeyKeys[7], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.continuous, read_bool(v, s)); }},
        {kKeyKeys[8], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.roving, read_bool(v, s)); }},
        // The tangents alone may be null (none) and may still be left off an array.
        {kKeyKeys[9], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.tangent_in, read_optional_value<T>(v, s)); }},
        {kKeyKeys[10], Absence::Default,
         [](const Value& v, K& k, const ReadStyle& s) { return store(k.tangent_out, read_optional_value<T>(v, s)); }},
    };
    static constexpr RecordShape<K> shape{"struct Key", Forms::ObjectOrArray, fields};
    return shape;
}

// Describes the raw parameter record. No field is required, and value, keys and separate may all
// be present as far as this table is concerned; param_in_to_animated enforces that exactly one is.
// Fields marked Empty fill optionals, so the conversion can tell a missing one from a given one.
template <class T>
const RecordShape<ParamIn<T>>& param_shape() {
    using P = ParamIn<T>;
    static constexpr Field<P> fields[] = {
        {kParamKeys[0], Absence::Empty,
         [](const Value& v, P& p, const ReadStyle& s) { return store(p.value, read_value<T>(v, s)); }},
        {kParamKeys[1], Absence::Empty,
         [](const Value& v, P& p, const ReadStyle& s) { return store(p.v, read_u32(v, s)); }},
        {kParamKeys[2], Absence::Empty,
         [](const Value& v, P& p, const ReadStyle& s) { return store(p.keys, read_key_list<T>(v, s)); }},
        // Null is refused here, but an array may end before it.
        {kParamKeys[3], Absence::Default,
         [](const Value& v, P& p, const ReadStyle& s) { return store(p.spatial, read_bool(v, s)); }},
        {kParamKeys[4], Absence::Empty,
         [](const Value& v, P& p, const ReadStyle& s) { return store(p.loop_in, read_loop_buffered(v, s)); }},
        {kParamKeys[5], Absence::Empty,
         [](const Value& v, P& p, const ReadStyle& s) { return store(p.loop_out, read_loop_buffered(v, s)); }},
        {kParamKeys[6], Absence::Empty,
         [](const Value& v, P& p, const ReadStyle& s) { return store(p.wiggle, read_wiggle_buffered(v, s)); }},
        {kParamKeys[7], Absence::Empty,
         [](const Value& v, P& p, const ReadStyle& s) { return store(p.separate, read_separate_buffered(v, s)); }},
    };
    static constexpr RecordShape<P> shape{"struct ParamIn", Forms::ObjectOrArray, fields};
    return shape;
}

// The expression of a property object; the parameter's own keys are read from the same
// object afterwards, where they stand (the parameter's reader passes over "expr").
struct PropExpr {
    // A field's reader receives only the style of the surrounding record, so the expression's own
    // style travels inside the record being filled. It must be set before reading starts, since
    // the reader of "expr" dereferences it.
    const ReadStyle* expr_style = nullptr;
    std::optional<Expression> expr;
};

// The style handed in is ignored on purpose in favour of the one carried by the record.
constexpr Field<PropExpr> kPropFields[] = {
    {"expr", Absence::Empty,
     [](const Value& v, PropExpr& p, const ReadStyle&) { return store(p.expr, read_expression(v, *p.expr_style)); }},
};
// Objects only, unlike the parameter's own shape, which also takes arrays: the expression is found
// by its name beside the parameter's keys.
constexpr RecordShape<PropExpr> kProp{"struct Prop", Forms::ObjectOnly, kPropFields};

}  // namespace

// An unknown name gives Ignored and no error.
ParamField param_field_from_str(std::string_view key) { return field_from_str<ParamField>(kParamKeys, key); }

KeyField key_field_from_str(std::string_view key) { return field_from_str<KeyField>(kKeyKeys, key); }

// Reads a single key without judging it; limits and the fit of tangents are tested only when a
// list becomes a track.
template <class T>
Read<Key<T>> read_key(const Value& v, const ReadStyle& style) {
    return read_whole(v, key_shape<T>(), style);
}

// Keys stay in the order given. Sorting, dropping repeated times and refusing an empty list are
// left to track_from_keys.
template <class T>
Read<std::vector<Key<T>>> read_key_list(const Value& v, const ReadStyle& style) {
    return platform::json::read_list(v, style, read_key<T>);
}

// Null means no separate parts and is a success. Otherwise each element is read as a full number
// parameter, with its own constant or keys. As that parameter has a "separate" field too, reading
// can recurse; check_separate_parts judges the list afterwards, during conversion.
Read<std::optional<Parts>> read_separate_buffered(const Value& v, const ReadStyle& style) {
    if (v.is_null()) return std::optional<Parts>();
    // The map touches only a successful list, wrapping it in the optional; an error passes through
    // unchanged.
    return platform::json::read_list(v, style, read_param<double>).map([](Parts parts) {
        return std::optional<Parts>(std::move(parts));
    });
}

// Works in two steps: the record is filled from the JSON, then converted with all checks. A
// malformed field is thus reported before any rule about the parameter as a whole, such as the one
// that exactly one form be given.
template <class T>
Read<Animated<T>> read_param(const Value& v, const ReadStyle& style) {
    ParamIn<T> in;
    auto r = platform::json::read_record(v, param_shape<T>(), in, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    // Conversion errors become read errors carrying the displayed text, so callers handle one
    // error type for both steps.
    return param_in_to_animated<T>(std::move(in)).map_error(param_error_to_json_error);
}

// Reads the same object twice, first for the expression and then for the parameter. If both are
// faulty, the expression's error is the one returned.
template <class T>
Read<Prop<T>> read_prop(const Value& v, const ReadStyle& style, const ReadStyle& expr_style) {
    // This record lives only during the call, and so does its pointer to the caller's style; only
    // the expression is moved out.
    PropExpr prop;
    prop.expr_style = &expr_style;
    auto r = platform::json::read_record(v, kProp, prop, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    auto value = read_param<T>(v, style);
    if (!value) return tl::unexpected(std::move(value.error()));
    return Prop<T>{std::move(*value), std::move(prop.expr)};
}

// The templates are defined in this source file, so a kind can be read from elsewhere only if it
// is listed. A new kind needs a line in each of the four groups: keys, key lists, parameters and
// properties.
template Read<Key<double>> read_key<double>(const Value&, const ReadStyle&);
template Read<Key<Angle>> read_key<Angle>(const Value&, const ReadStyle&);
template Read<Key<Vec2>> read_key<Vec2>(const Value&, const ReadStyle&);
template Read<Key<Vec3>> read_key<Vec3>(const Value&, const ReadStyle&);
template Read<Key<Color>> read_key<Color>(const Value&, const ReadStyle&);
template Read<Key<Path>> read_key<Path>(const Value&, const ReadStyle&);
template Read<Key<PointList>> read_key<PointList>(const Value&, const ReadStyle&);

template Read<std::vector<Key<double>>> read_key_list<double>(const Value&, const ReadStyle&);
template Read<std::vector<Key<Angle>>> read_key_list<Angle>(const Value&, const ReadStyle&);
template Read<std::vector<Key<Vec2>>> read_key_list<Vec2>(const Value&, const ReadStyle&);
template Read<std::vector<Key<Vec3>>> read_key_list<Vec3>(const Value&, const ReadStyle&);
template Read<std::vector<Key<Color>>> read_key_list<Color>(const Value&, const ReadStyle&);
template Read<std::vector<Key<Path>>> read_key_list<Path>(const Value&, const ReadStyle&);
template Read<std::vector<Key<PointList>>> read_key_list<PointList>(const Value&, const ReadStyle&);

template Read<Animated<double>> read_param<double>(const Value&, const ReadStyle&);
template Read<Animated<Angle>> read_param<Angle>(const Value&, const ReadStyle&);
template Read<Animated<Vec2>> read_param<Vec2>(const Value&, const ReadStyle&);
template Read<Animated<Vec3>> read_param<Vec3>(const Value&, const ReadStyle&);
template Read<Animated<Color>> read_param<Color>(const Value&, const ReadStyle&);
template Read<Animated<Path>> read_param<Path>(const Value&, const ReadStyle&);
template Read<Animated<PointList>> read_param<PointList>(const Value&, const ReadStyle&);

template Read<Prop<double>> read_prop<double>(const Value&, const ReadStyle&, const ReadStyle&);
template Read<Prop<Angle>> read_prop<Angle>(const Value&, const ReadStyle&, const ReadStyle&);
template Read<Prop<Vec2>> read_prop<Vec2>(const Value&, const ReadStyle&, const ReadStyle&);
template Read<Prop<Vec3>> read_prop<Vec3>(const Value&, const ReadStyle&, const ReadStyle&);
template Read<Prop<Color>> read_prop<Color>(const Value&, const ReadStyle&, const ReadStyle&);
template Read<Prop<Path>> read_prop<Path>(const Value&, const ReadStyle&, const ReadStyle&);
template Read<Prop<PointList>> read_prop<PointList>(const Value&, const ReadStyle&, const ReadStyle&);

}  // namespace animation
