#pragma once
// What a vector record says of its texts: its fields, one entry each in declaration
// order with the key under which the canonical JSON and the diagnostic text show it, and
// the record's name. The list is the one place where a field's key is written; the
// canonical writer and the diagnostic printer both walk it. A union (a `std::variant`,
// or a record holding one as `v`) lists its alternatives' names instead.
//
// A record's list is `fields_of(const R*)`, a union's `alternatives_of(const U*)`; the
// lists are in fields.hpp.

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <variant>

namespace model::vector {

// Where the canonical JSON puts a field.
enum class Canonical : std::uint8_t {
    Always,
    UnlessDefault,  // left out while it holds the default record's value (an optional: while empty)
    Inline,  // its own keys in the record's object: a union's "type" and fields, or kept keys
};

template <class R, class T, Canonical C>
struct Field {
    static constexpr Canonical canonical = C;
    std::string_view key;
    T R::*member;
};

template <class R, class T>
constexpr Field<R, T, Canonical::Always> field(std::string_view key, T R::*member) {
    return {key, member};
}
template <class R, class T>
constexpr Field<R, T, Canonical::UnlessDefault> unless_default(std::string_view key, T R::*member) {
    return {key, member};
}
template <class R, class T>
constexpr Field<R, T, Canonical::Inline> inlined(std::string_view key, T R::*member) {
    return {key, member};
}

template <class... F>
struct Fields {
    std::string_view name;  // empty for an alternative that its union names
    std::tuple<F...> entries;
};

template <class L>
inline constexpr bool kIsFields = false;
template <class... F>
inline constexpr bool kIsFields<Fields<F...>> = true;

template <class... F>
constexpr Fields<F...> record(std::string_view name, F... fields) {
    return {name, {fields...}};
}

// The fields of a union's alternative, which the union names.
template <class... F>
constexpr Fields<F...> alternative(F... fields) {
    return {{}, {fields...}};
}

// How the diagnostic text shows a union's alternative.
enum class Shown : std::uint8_t {
    Record,  // `Name { field: value, ... }`
    Wrapped,  // `Name(Record { ... })`: the alternative is a record of its own
    Values,  // `Name(value, ...)`, or `Name` alone without fields
};

struct Alternative {
    std::string_view name;  // its words, lower-case and hyphenated, are the canonical "type"
    Shown shown;
};

}  // namespace model::vector
