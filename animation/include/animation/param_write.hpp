#pragma once
// Writing animated parameters in their stored JSON form, with a fixed key order, onto a
// JSON output (text or tree). Numbers that are not finite become null (each array element
// by itself); the unsigned fields are integers and every other number a float. Nothing
// here fails.
//
// The templates are instantiated for double, Angle, Vec2, Vec3, Color, Path and PointList.

#include <optional>

#include "animation/animated.hpp"
#include "animation/key.hpp"
#include "animation/param_json.hpp"
#include "animation/values.hpp"
#include "platform/json.hpp"
#include "platform/json_out.hpp"

namespace animation {

using platform::json::Out;

void write_vec2(Out& out, const Vec2& v);
void write_expression(Out& out, const Expression& e);

// One value of the kind: a number, an array, a colour or path object, or a point list.
template <class T>
void write_value(Out& out, const T& value);

// One key object: "t" and "v" always, every other key only where it differs from what
// its absence means.
template <class T>
void write_key(Out& out, const Key<T>& key);

// {"value": ...}, {"v": 1, "keys": [...], ...} or {"separate": [...]}.
template <class T>
void write_param(Out& out, const Animated<T>& value);

// The parameter's entries followed by "expr" when there is an expression.
template <class T>
void write_prop(Out& out, const Animated<T>& value, const std::optional<Expression>& expr);

// The same as value trees.
template <class T>
platform::json::Value key_to_value(const Key<T>& key);
template <class T>
platform::json::Value param_to_value(const Animated<T>& value);
template <class T>
platform::json::Value prop_to_value(const Animated<T>& value, const std::optional<Expression>& expr);
template <class T>
platform::json::Value prop_to_value(const Prop<T>& prop) {
    return prop_to_value(prop.value, prop.expr);
}

}  // namespace animation
