#pragma once
// Writing animated parameters as JSON value trees, with a fixed key order. Numbers that
// are not finite become null (each array element by itself); the unsigned fields are
// integers and every other number a float. Nothing here fails.
//
// The templates are instantiated for double, Angle, Vec2, Vec3, Color, Path and PointList.

#include <optional>

#include "animation/animated.hpp"
#include "animation/key.hpp"
#include "animation/param_json.hpp"
#include "animation/values.hpp"
#include "platform/json.hpp"

namespace animation {

platform::json::Value vec2_to_value(const Vec2& v);
platform::json::Value vec3_to_value(const Vec3& v);
platform::json::Value color_to_value(const Color& c);
platform::json::Value path_to_value(const Path& p);
platform::json::Value points_to_value(const PointList& p);
platform::json::Value expression_to_value(const Expression& e);

// One value of the kind: a number, an array, a colour or path object, or a point list.
template <class T>
platform::json::Value value_to_json(const T& value);

// One key object: "t" and "v" always, every other key only where it differs from what
// its absence means.
template <class T>
platform::json::Value key_to_value(const Key<T>& key);

// {"value": ...}, {"v": 1, "keys": [...], ...} or {"separate": [...]}.
template <class T>
platform::json::Value param_to_value(const Animated<T>& value);

// The parameter's entries followed by "expr" when there is an expression.
template <class T>
platform::json::Value prop_to_value(const Animated<T>& value, const std::optional<Expression>& expr);

template <class T>
platform::json::Value prop_to_value(const Prop<T>& prop) {
    return prop_to_value(prop.value, prop.expr);
}

// The kind-named entry points.
inline platform::json::Value param_number_to_value(const Animated<double>& v) { return param_to_value(v); }
inline platform::json::Value param_angle_to_value(const Animated<Angle>& v) { return param_to_value(v); }
inline platform::json::Value param_vec2_to_value(const Animated<Vec2>& v) { return param_to_value(v); }
inline platform::json::Value param_vec3_to_value(const Animated<Vec3>& v) { return param_to_value(v); }
inline platform::json::Value param_color_to_value(const Animated<Color>& v) { return param_to_value(v); }
inline platform::json::Value param_path_to_value(const Animated<Path>& v) { return param_to_value(v); }
inline platform::json::Value param_curve_to_value(const Animated<PointList>& v) { return param_to_value(v); }

}  // namespace animation
