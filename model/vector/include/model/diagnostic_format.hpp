/*
 * Turns a field value into diagnostic text by choosing a form from its type at compile time.
 * `value_text` makes the choice and calls itself through the list and map helpers for nested
 * values, until it reaches plain values or a record's own `diagnostic_text`. `Record` gathers such
 * texts into one braced record. The `multiline` flag is passed down unchanged, while lists and
 * maps add no line breaks of their own.
 */
#pragma once
// The diagnostic text of one field value: numbers, flags, texts, lists, optional and
// shared values, and records through the `diagnostic_text` of their namespace.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "model/diagnostic.hpp"
#include "model/extra.hpp"
#include "platform/json.hpp"

namespace model::diagnostic_format {

// Sorts standard containers and handles into the kinds `value_text` branches on; 0 means none of
// them. The map form matches only the default comparator, so a map ordered by `std::less<>` stays
// 0.
template <class T>
struct Shape {
    static constexpr int kind = 0;
};
template <class T>
struct Shape<std::vector<T>> {
    static constexpr int kind = 1;
};
template <class T, std::size_t N>
struct Shape<std::array<T, N>> {
    static constexpr int kind = 1;
};
template <class T>
struct Shape<std::optional<T>> {
    static constexpr int kind = 2;
};
template <class T>
struct Shape<std::shared_ptr<T>> {
    static constexpr int kind = 3;
};
template <class A, class B>
struct Shape<std::pair<A, B>> {
    static constexpr int kind = 4;
};
template <class K, class V>
struct Shape<std::map<K, V>> {
    static constexpr int kind = 5;
};

// Declared ahead because `list_text` and `value_text` call each other; for a list of int,
// argument-dependent lookup would not find it later.
template <class T>
std::string value_text(const T& v, bool multiline);

// The numbers 1 and 2 give `[1, 2]`, and an empty list gives `[]`.
template <class List>
std::string list_text(const List& items, bool multiline) {
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ", ";
        first = false;
        out += value_text(item, multiline);
    }
    out += ']';
    return out;
}

// `{"key": value, ...}` in key order.
template <class Map, class ValueText>
std::string map_text(const Map& map, ValueText&& text) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ", ";
        first = false;
        out += diagnostic_quoted(key) + ": " + text(value);
    }
    out += '}';
    return out;
}

template <class T>
std::string value_text(const T& v, bool multiline) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return diagnostic_quoted(v);
    } else if constexpr (std::is_same_v<T, Extra>) {
        return map_text(v.entries, [](const platform::json::Value& j) { return platform::json::dump(j); });
    } else if constexpr (Shape<T>::kind == 1) {
        return list_text(v, multiline);
    } else if constexpr (Shape<T>::kind == 2) {
        // Marks presence, so an optional 3 reads `Some(3)` and an optional holding an empty
        // optional reads `Some(None)`.
        return v ? "Some(" + value_text(*v, multiline) + ")" : "None";
    } else if constexpr (Shape<T>::kind == 3) {
        // A shared handle is transparent: the value it points to is shown without a wrapper, and
        // only null reads `None`.
        return v ? value_text(*v, multiline) : "None";
    } else if constexpr (Shape<T>::kind == 4) {
        return "(" + value_text(v.first, multiline) + ", " + value_text(v.second, multiline) + ")";
    } else if constexpr (Shape<T>::kind == 5) {
        return map_text(v, [&](const auto& item) { return value_text(item, multiline); });
    } else {
        return diagnostic_text(v, multiline);  // found in the record's own namespace
    }
}

// A record's text: `Record("Name", ml).field("x", p.x).finish()`.
class Record {
public:
    Record(std::string_view name, bool multiline) : rec_(name, multiline), multiline_(multiline) {}

    template <class T>
    Record& field(std::string_view name, const T& value) {
        rec_.field(name, value_text(value, multiline_));
        return *this;
    }
    // A value already in diagnostic form.
    Record& raw(std::string_view name, std::string_view text) {
        rec_.field(name, text);
        return *this;
    }
    std::string finish() { return rec_.finish(); }

private:
    // Lays out this record's own fields; `multiline_` repeats the flag for the values nested
    // inside them.
    DiagnosticRecord rec_;
    bool multiline_;
};

// A variant that holds a record: `Name(record text)`.
template <class T>
std::string wrapped(std::string_view name, const T& value, bool multiline) {
    return std::string(name) + "(" + value_text(value, multiline) + ")";
}

}  // namespace model::diagnostic_format
