#pragma once
// The field lists of the effect stack's records, an effect kind or a puppet pin, made from
// the lists the records declare (model/effects/fields.hpp): a field's codec follows from
// the type of its value and, for a flag, from whether false is written. A kind's fields
// are read where they stand in its node, whose "enabled" and "kind" pass as keys that name
// no field.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "fields/field_list.hpp"
#include "model/effects/tables.hpp"
#include "model/write/fields.hpp"

namespace model {

namespace fields {

// A flag written only when set.
struct WhenSet {
    static ReadStatus read(const Value& v, bool& out, const ReadStyle& style) { return Plain::read(v, out, style); }
    static void write(RecordWriter& o, std::string_view key, bool set) { o.flag(key, set); }
};

// A seed, left out when 0.
struct Seed {
    static ReadStatus read(const Value& v, std::uint32_t& out, const ReadStyle& style) {
        return Plain::read(v, out, style);
    }
    static void write(RecordWriter& o, std::string_view key, std::uint32_t seed) {
        if (seed != 0) o.uint(key, seed);
    }
};

// A 2D point never animated: exactly two numbers.
struct FixedPoint {
    static ReadStatus read(const Value& v, Vec2& out, const ReadStyle& style) {
        return store(out, animation::read_value<Vec2>(v, style));
    }
    static void write(RecordWriter& o, std::string_view key, const Vec2& point) {
        o.field(key, [&](Out& out) { return write::put_vec2_field(out, key, point); });
    }
};

// A colour table as the text of its cube file, parsed when read; a table without the text
// it was read from is refused on writing, as it could not be read back.
struct CubeText {
    static ReadStatus read(const Value& v, LutData& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const LutData& lut);
};

// The codec of a declared field holding a `T`.
template <class T, FlagOutput Output>
struct DeclaredCodec {
    using type = Plain;
};
template <>
struct DeclaredCodec<bool, FlagOutput::WhenSet> {
    using type = WhenSet;
};
template <FlagOutput Output>
struct DeclaredCodec<std::uint32_t, Output> {
    using type = Seed;
};
template <FlagOutput Output>
struct DeclaredCodec<Vec2, Output> {
    using type = FixedPoint;
};
template <FlagOutput Output>
struct DeclaredCodec<LutData, Output> {
    using type = CubeText;
};
template <FlagOutput Output>
struct DeclaredCodec<std::vector<PuppetPin>, Output> {
    using type = Bounded<limits::kPuppetPins>;
};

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

template <FlagOutput Output, class Record, class T, class Absent>
constexpr auto declared_entry(const FieldSpec<Record, T, Absent>& spec) {
    return field<typename DeclaredCodec<T, Output>::type>(spec.key, spec.member, absence_of<Absent>());
}

template <class Record, std::size_t... I>
constexpr auto declared_list(std::string_view name, Forms forms, std::index_sequence<I...>) {
    return record<Record>(
        name, forms, declared_entry<std::get<I>(kFieldEntries<Record>).output>(std::get<I>(kFieldEntries<Record>))...);
}

// The list of a record that declares its fields, named `name` where a value of another
// type stands for it.
template <class Record>
constexpr auto declared_list(std::string_view name, Forms forms) {
    return declared_list<Record>(name, forms, std::make_index_sequence<kFieldCount<Record>>{});
}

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
    std::apply([&](const auto&... spec) { (set_default(out, spec), ...); }, kFieldEntries<Record>);
}

}  // namespace fields

constexpr auto fields_of(const PuppetPin*) {
    return fields::declared_list<PuppetPin>("struct PuppetPin", fields::Forms::ObjectOrArray);
}

namespace effects {

template <class Kind>
requires requires { Kind::id; }
constexpr auto fields_of(const Kind*) {
    return fields::declared_list<Kind>("struct EffectNode", fields::Forms::ObjectOnly);
}

}  // namespace effects

}  // namespace model
