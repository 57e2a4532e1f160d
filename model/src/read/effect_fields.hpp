#pragma once
// Reading the records of the effect stack through their field lists: the value readers,
// chosen by the type of the field they fill, and the record layer's field table that a
// field list becomes at compile time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "animation/param_read.hpp"
#include "model/effect.hpp"
#include "model/effects/tables.hpp"
#include "platform/json_read.hpp"

namespace model::effect_fields {

using platform::json::Absence;
using platform::json::Field;
using platform::json::ReadStatus;
using platform::json::ReadStyle;
using platform::json::Value;

// The value readers, chosen by the type of the field they fill.
template <class T>
ReadStatus read_into(const Value& v, animation::Animated<T>& out, const ReadStyle& style) {
    return animation::store_param(out, v, style);
}
template <class T>
ReadStatus read_into(const Value& v, std::optional<animation::Animated<T>>& out, const ReadStyle& style) {
    return platform::json::store(out, animation::read_param<T>(v, style));
}
ReadStatus read_into(const Value& v, bool& out, const ReadStyle& style);
ReadStatus read_into(const Value& v, std::uint32_t& out, const ReadStyle& style);
ReadStatus read_into(const Value& v, double& out, const ReadStyle& style);
// A 2D point never animated: exactly two numbers.
ReadStatus read_into(const Value& v, Vec2& out, const ReadStyle& style);
// The text of a cube file, parsed at once.
ReadStatus read_into(const Value& v, LutData& out, const ReadStyle& style);
ReadStatus read_into(const Value& v, std::vector<PuppetPin>& out, const ReadStyle& style);

// The record that field reading fills in `target`: the target itself, or the kind that
// an `Effect` target holds (built with that kind before its fields are read).
template <class Record, class Target>
Record& part_of(Target& target) {
    if constexpr (std::is_same_v<Target, Record>) {
        return target;
    } else {
        return *std::get_if<Record>(&target);
    }
}

// Field `I` of the list of `Record`, read into its member.
template <class Target, class Record, std::size_t I>
ReadStatus read_field(const Value& v, Target& out, const ReadStyle& style) {
    constexpr auto member = std::get<I>(Record::fields()).member;
    return read_into(v, part_of<Record>(out).*member, style);
}

template <class Absent>
constexpr Absence absence_of() {
    if constexpr (std::is_same_v<Absent, Required>) {
        return Absence::Required;
    } else if constexpr (std::is_same_v<Absent, Nullable>) {
        return Absence::Empty;
    } else {
        return Absence::Default;
    }
}

template <class Target, class Record, std::size_t... I>
constexpr std::array<Field<Target>, sizeof...(I)> field_table(std::index_sequence<I...>) {
    constexpr auto specs = Record::fields();
    return {Field<Target>{std::get<I>(specs).key, absence_of<decltype(std::get<I>(specs).absent)>(),
                          &read_field<Target, Record, I>}...};
}

// The record layer's fields of `Record`'s list, in its order, read into a `Target`. A
// kind's fields read into the `Effect` that holds it, so that the record layer's reading
// is built once for every kind.
template <class Record, class Target = Record>
inline constexpr auto kFieldTable = field_table<Target, Record>(std::make_index_sequence<kFieldCount<Record>>{});

// The field set to what its absent key gives, where that is a value.
template <class Record, class T, class Absent>
void set_default(Record& out, const FieldSpec<Record, T, Absent>& spec) {
    if constexpr (std::is_invocable_v<Absent>) {
        out.*spec.member = spec.absent();
    } else if constexpr (absence_of<Absent>() == Absence::Default) {
        out.*spec.member = T(spec.absent);
    }
}

// Sets a record as it stands before any of its keys is read.
template <class Record>
void set_defaults(Record& out) {
    std::apply([&](const auto&... spec) { (set_default(out, spec), ...); }, Record::fields());
}

}  // namespace model::effect_fields
