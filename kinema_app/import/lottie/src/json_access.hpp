#pragma once
// Looking values up in a Lottie tree, where a missing key and a key holding null differ.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.hpp"
#include "platform/utf8.hpp"

namespace lottie {

using platform::json::Value;

// The first member `key` of an object; null when the value is no object or lacks the key.
inline const Value* find(const Value& object, std::string_view key) {
    for (const platform::json::Member& m : platform::json::members(object))
        if (m.first == key) return &m.second;
    return nullptr;
}
inline const Value* find(const Value* object, std::string_view key) { return object ? find(*object, key) : nullptr; }

// Whether the value was written as the integer `n`: a float such as 1.0 does not count.
inline bool is_integer(const Value* v, std::int64_t n) {
    if (!v) return false;
    if (v->is_number_unsigned()) return n >= 0 && v->get<std::uint64_t>() == static_cast<std::uint64_t>(n);
    return v->type() == Value::Type::Signed && v->get<std::int64_t>() == n;
}

// Whether the value is the boolean true.
inline bool is_true(const Value* v) { return v && v->is_boolean() && v->get<bool>(); }

// The text of a string value; `otherwise` for anything else.
inline std::string_view text_of(const Value* v, std::string_view otherwise = {}) {
    return v && v->is_string() ? v->str() : otherwise;
}

// The string `key` of an object cut to `max_chars` characters; `otherwise` when it is no string.
inline std::string name_at(const Value& object, std::string_view key, std::size_t max_chars,
                           std::string_view otherwise = {}) {
    return std::string(platform::utf8_prefix(text_of(find(object, key), otherwise), max_chars));
}

// A colour component held to 0..1.
inline double unit_component(double c) { return std::clamp(c, 0.0, 1.0); }

// The value of a number of any form when it is finite.
inline std::optional<double> finite_number(const Value& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace lottie
