#pragma once
// What an operation says of its fields: one row per field, in the order of the field's
// key in the render cache. The row is the one place where a field's key, the range it is
// clamped to and the way it is read from its effect are written: the effect reader
// (effect_op_at), the cache key writer and the kernels' clamps all reach the field through
// it. An operation (or one form of an operation's choice) declares, in its struct,
//     static constexpr auto fields() { return std::tuple{number(&Blur::radius, "radius", 0, 1000)}; }
//
// A row's range is the one that clamps: what the drawing code is given. Where the effect
// catalogue's slider (model/effects/*_tables.hpp) offers less, the row says so; the slider
// bounds a drag only, and typed, keyed and scripted values are drawn as given up to the
// row's range. No row may clamp what its slider offers (effect_op_at checks it when built).
//
// An operation is read from the effect kind of its own name, or from the kinds it lists in
// `made_from`. A row reads the effect's parameter of its own key, or the ones it names with
// `from`. Row makers are named so that no field shares their names (a member would hide
// them inside its struct).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "model/record_fields.hpp"

namespace compositor::ops {

// How a field is read from its effect's parameter at the effect's time.
enum class Reading : std::uint8_t {
    Copied,  // as the effect holds it: flags, seeds, tables; curves and pins sampled at the time
    Clamped,  // a number, or an angle's degrees, clamped to the range; not finite: 0 clamped there
    Turned,  // an angle's degrees reduced into 0..360, 360 excluded; not finite: 0
    Point,  // each coordinate clamped to -1000000..1000000 (the sliders: 100000); not finite: 0
    Extent,  // a point, then each coordinate clamped to 0..100000
    Linear,  // a colour in linear light, premultiplied by its alpha (red, green, blue for three)
    Encoded,  // a colour's encoded red, green and blue, each clamped to 0..1; alpha plays no part
    Rounded,  // clamped, then to the nearest whole number, halves away from zero
    Fraction,  // the fractional part of the clamped parameter times the time, in 0..1
    Plain,  // a plain number clamped to the range; not finite: the row's `fallback`
    Time,  // the time itself; no parameter
    Choice,  // one of the forms in a variant, the one made from the effect's kind
};

struct Range {
    double lo = 0, hi = 0;
};

inline constexpr std::size_t kMostParams = 5;

namespace detail {

// Every name set to "", not left value-initialised: g++ 12 cannot read an untouched
// string_view of a constant in a constant expression.
constexpr std::array<std::string_view, kMostParams> no_params() {
    std::array<std::string_view, kMostParams> names;
    for (std::string_view& name : names) name = "";
    return names;
}

}  // namespace detail

template <class Record, class T>
struct Field {
    using Value = T;

    std::string_view key;  // in the cache key; empty: left out of it
    T Record::*member;
    Reading reading = Reading::Copied;
    Range range{};
    std::array<std::string_view, kMostParams> params = detail::no_params();  // none: the one named `key`
    std::string_view when = "";  // a flag of the effect without which the field stays absent
    double fallback = 0;

    // The parameters it is read from; of a list, those of them that the effect has, in order.
    template <class... Names>
    constexpr Field from(Names... names) const {
        Field f = *this;
        std::size_t i = 0;
        ((f.params[i++] = names), ...);
        return f;
    }
    // Present only while the effect's flag `flag` is set.
    constexpr Field when_set(std::string_view flag) const {
        Field f = *this;
        f.when = flag;
        return f;
    }
    constexpr std::string_view param(std::size_t i) const {
        if (i == 0 && params[0].empty()) return key;
        return params[i];
    }
};

// A number, or an angle's degrees, clamped to lo..hi.
template <class Record, class T>
constexpr Field<Record, T> number(T Record::*member, std::string_view key, double lo, double hi) {
    return {key, member, Reading::Clamped, {lo, hi}};
}

template <class Record, class T>
constexpr Field<Record, T> turn(T Record::*member, std::string_view key) {
    return {key, member, Reading::Turned};
}

template <class Record, class T>
constexpr Field<Record, T> point(T Record::*member, std::string_view key) {
    return {key, member, Reading::Point};
}

template <class Record, class T>
constexpr Field<Record, T> extent(T Record::*member, std::string_view key) {
    return {key, member, Reading::Extent};
}

template <class Record, class T>
constexpr Field<Record, T> linear(T Record::*member, std::string_view key) {
    return {key, member, Reading::Linear};
}

template <class Record, class T>
constexpr Field<Record, T> encoded(T Record::*member, std::string_view key) {
    return {key, member, Reading::Encoded};
}

template <class Record, class T>
constexpr Field<Record, T> copied(T Record::*member, std::string_view key) {
    return {key, member, Reading::Copied};
}

template <class Record, class T>
constexpr Field<Record, T> rounded(T Record::*member, std::string_view key, double lo, double hi) {
    return {key, member, Reading::Rounded, {lo, hi}};
}

template <class Record, class T>
constexpr Field<Record, T> fractional(T Record::*member, std::string_view key, double lo, double hi) {
    return {key, member, Reading::Fraction, {lo, hi}};
}

template <class Record, class T>
constexpr Field<Record, T> plain_number(T Record::*member, std::string_view key, double lo, double hi,
                                        double fallback) {
    Field<Record, T> field{key, member, Reading::Plain, {lo, hi}};
    field.fallback = fallback;
    return field;
}

template <class Record, class T>
constexpr Field<Record, T> effect_time(T Record::*member, std::string_view key) {
    return {key, member, Reading::Time};
}

template <class Record, class T>
constexpr Field<Record, T> choice(T Record::*member, std::string_view key) {
    return {key, member, Reading::Choice};
}

// The effect kinds an operation is made from, by their identifiers.
template <class... Ids>
constexpr std::array<std::string_view, sizeof...(Ids)> effect_kinds(Ids... ids) {
    return {ids...};
}

template <class Record>
inline constexpr std::size_t kRows = model::kFieldCount<Record>;

// Row I of `Record`, for constant expressions.
template <class Record, std::size_t I>
inline constexpr auto kRow = std::get<I>(model::kFieldEntries<Record>);

// Calls `f(std::integral_constant<std::size_t, I>{})` for every row index I, in order.
template <class Record, class F>
constexpr void each_row(F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { (f(std::integral_constant<std::size_t, I>{}), ...); }
    (std::make_index_sequence<kRows<Record>>{});
}

// The range of `member`'s row.
template <class Record, class T>
constexpr Range range_of(T Record::*member) {
    Range range;
    model::with_entry(member, [&](const auto& field) { range = field.range; });
    return range;
}

// The range of `Member`'s row, for a kernel that clamps the field again.
template <auto Member>
inline constexpr Range kRangeOf = range_of(Member);

}  // namespace compositor::ops
