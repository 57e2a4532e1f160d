#pragma once
// Looking values up in a Lottie tree, where a missing key and a key holding null differ.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/json.hpp"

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

// The value of a number of any form when it is finite.
inline std::optional<double> finite_number(const Value& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace lottie
