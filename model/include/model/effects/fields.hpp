#pragma once
// What a record of the effect stack says of its stored form: its field list, one
// descriptor per field in declaration order. The list is the one place where a field's
// key is written; the reader, the writer, the limit checks and the catalogue rows all
// reach the fields through it (model/record_fields.hpp walks it). A record declares
// `static constexpr auto fields();` and its group's tables header defines it, where the
// record is complete:
//     constexpr auto Blur::fields() { return std::tuple{required(&Blur::radius, "radius")}; }

#include <optional>
#include <string_view>

#include "model/record_fields.hpp"

namespace model {

// What an absent key means, where it does not give a value.
struct Required {};
struct Nullable {};  // absent or null: none

// Whether a flag is written only when set, or when false as well.
enum class FlagOutput : bool { WhenSet, Always };

// One field: its key, its member, what an absent key gives (`Required`, `Nullable`, a
// value the field is built from, or a function that gives that value) and, for a flag,
// whether false is written.
template <class Record, class T, class Absent>
struct FieldSpec {
    std::string_view key;
    T Record::*member;
    Absent absent{};
    FlagOutput output = FlagOutput::WhenSet;
};

template <class Record, class T>
constexpr FieldSpec<Record, T, Required> required(T Record::*member, std::string_view key) {
    return {key, member};
}

// An absent key gives `value`: a number, an `Angle`, a `Color`, a seed, or a function
// for a value that cannot be a constant.
template <class Record, class T, class D>
constexpr FieldSpec<Record, T, D> defaulted(T Record::*member, std::string_view key, D value) {
    return {key, member, value};
}

template <class Record, class T>
constexpr FieldSpec<Record, std::optional<T>, Nullable> nullable(std::optional<T> Record::*member,
                                                                 std::string_view key) {
    return {key, member};
}

// An on/off field: `absent` when the key is left out.
template <class Record>
constexpr FieldSpec<Record, bool, bool> flag(bool Record::*member, std::string_view key, bool absent = false,
                                             FlagOutput output = FlagOutput::WhenSet) {
    return {key, member, absent, output};
}

}  // namespace model
