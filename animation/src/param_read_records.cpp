// The small records inside a parameter: eases, interpolations, loops, wiggles and the
// expression of a property.

#include "animation/param_read.hpp"
#include "param_read_fields.hpp"

namespace animation {

namespace {

// Both numbers must be given. Their limits are not tested here but in check_key, once the keys
// become a track.
constexpr Field<Ease> kEaseFields[] = {
    {"speed", Absence::Required,
     [](const Value& v, Ease& e, const ReadStyle& s) { return store(e.speed, read_f64(v, s)); }},
    {"influence", Absence::Required,
     [](const Value& v, Ease& e, const ReadStyle& s) { return store(e.influence, read_f64(v, s)); }},
};
constexpr RecordShape<Ease> kEase{"struct Ease", Forms::ObjectOrArray, kEaseFields};

// The mode must be given, while the number of keys may be left out.
constexpr Field<Loop> kLoopFields[] = {
    {"mode", Absence::Required,
     [](const Value& v, Loop& l, const ReadStyle& s) { return store(l.mode, read_loop_mode_buffered(v, s)); }},
    {"keys", Absence::Default,
     [](const Value& v, Loop& l, const ReadStyle& s) { return store(l.keys, read_u32(v, s)); }},
};
constexpr RecordShape<Loop> kLoop{"struct Loop", Forms::ObjectOrArray, kLoopFields};

// The positions are the codes of WiggleField and the indexes used in the table below, so the order
// must match both.
constexpr std::string_view kWiggleKeys[] = {"frequency", "amount", "octaves", "falloff", "seed"};
// Frequency and amount are required, the rest may be missing. Ranges, such as 1 to 10 octaves, are
// left to check_wiggle during conversion.
constexpr Field<Wiggle> kWiggleFields[] = {
    {kWiggleKeys[0], Absence::Required,
     [](const Value& v, Wiggle& w, const ReadStyle& s) { return store(w.frequency, read_f64(v, s)); }},
    {kWiggleKeys[1], Absence::Required,
     [](const Value& v, Wiggle& w, const ReadStyle& s) { return store(w.amount, read_f64(v, s)); }},
    {kWiggleKeys[2], Absence::Default,
     [](const Value& v, Wiggle& w, const ReadStyle& s) { return store(w.octaves, read_u32(v, s)); }},
    {kWiggleKeys[3], Absence::Default,
     [](const Value& v, Wiggle& w, const ReadStyle& s) { return store(w.falloff, read_f64(v, s)); }},
    {kWiggleKeys[4], Absence::Default,
     [](const Value& v, Wiggle& w, const ReadStyle& s) { return store(w.seed, read_u32(v, s)); }},
};
constexpr RecordShape<Wiggle> kWiggle{"struct Wiggle", Forms::ObjectOrArray, kWiggleFields};

// Only the source text is required. It is stored as it is read, with no look at its content.
constexpr Field<Expression> kExpressionFields[] = {
    {"source", Absence::Required,
     [](const Value& v, Expression& e, const ReadStyle& s) { return store(e.source, read_string(v, s)); }},
    {"enabled", Absence::Default,
     [](const Value& v, Expression& e, const ReadStyle& s) { return store(e.enabled, read_bool(v, s)); }},
};
constexpr RecordShape<Expression> kExpression{"struct Expression", Forms::ObjectOrArray, kExpressionFields};

}  // namespace

WiggleField wiggle_field_from_str(std::string_view key) { return field_from_str<WiggleField>(kWiggleKeys, key); }

// The position of a name is taken as the enumerator's value, so kLoopModeNames must follow the
// order of LoopMode. The match is exact. Unlike an unknown field name, which is ignored, an
// unknown mode is an error that is built from the list of accepted names.
Read<LoopMode> loop_mode_from_str(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kLoopModeNames); ++i) {
        if (kLoopModeNames[i] == name) return static_cast<LoopMode>(i);
    }
    return tl::unexpected(platform::json::unknown_variant(name, kLoopModeNames));
}

Read<Ease> read_ease_buffered(const Value& v, const ReadStyle& style) { return read_whole(v, kEase, style); }

// Takes its names from kInterpNames; the key table uses this one reader for both the incoming and
// the outgoing side.
Read<Interp> read_interp_buffered(const Value& v, const ReadStyle& style) {
    return platform::json::read_enum<Interp>(v, kInterpNames, style);
}

Read<LoopMode> read_loop_mode_buffered(const Value& v, const ReadStyle& style) {
    return platform::json::read_enum<LoopMode>(v, kLoopModeNames, style);
}

// Yields a plain Loop and not an optional; leaving the loop out is handled by the parameter's
// field table.
Read<Loop> read_loop_buffered(const Value& v, const ReadStyle& style) { return read_whole(v, kLoop, style); }

Read<Wiggle> read_wiggle_buffered(const Value& v, const ReadStyle& style) { return read_whole(v, kWiggle, style); }

// Null is a success meaning no expression. Otherwise the record is read whole and wrapped in an
// optional, so an empty result never hides a failed read: that comes back as an error.
Read<std::optional<Expression>> read_expression(const Value& v, const ReadStyle& style) {
    if (v.is_null()) return std::optional<Expression>();
    return read_whole(v, kExpression, style).map([](Expression e) { return std::optional<Expression>(std::move(e)); });
}

}  // namespace animation
