#pragma once
// Reading animated parameters from a JSON value tree, with the reading errors' exact
// messages. Every reader takes the caller's `ReadStyle` and passes it down, so the same
// reader words its errors as the project reader, the shape readers or the helper's
// request reader expect. Conversion failures carry the `AnimationError` display text.
//
// The templates are instantiated for double, Angle, Vec2, Vec3, Color, Path and PointList
// (the curve of a curves-effect channel).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "animation/animated.hpp"
#include "animation/key.hpp"
#include "animation/param_json.hpp"
#include "animation/values.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace animation {

// The fields of the parameter, key and wiggle objects by key (exact, case-sensitive);
// `Ignored` for any other key.
enum class ParamField : std::uint8_t { Value, V, Keys, Spatial, LoopIn, LoopOut, Wiggle, Separate, Ignored };
enum class KeyField : std::uint8_t {
    T,
    V,
    InterpIn,
    InterpOut,
    EaseIn,
    EaseOut,
    Auto,
    Continuous,
    Roving,
    TangentIn,
    TangentOut,
    Ignored
};
enum class WiggleField : std::uint8_t { Frequency, Amount, Octaves, Falloff, Seed, Ignored };

ParamField param_field_from_str(std::string_view key);
KeyField key_field_from_str(std::string_view key);
WiggleField wiggle_field_from_str(std::string_view key);
// "cycle", "ping-pong", "offset", "continue"; anything else is an unknown variant.
platform::json::Read<LoopMode> loop_mode_from_str(std::string_view name);

// One value of the kind: a parameter's "value", a key's "v" and its tangents. Null is
// refused here; the fields that allow it decide before calling.
template <class T>
platform::json::Read<T> read_value(const platform::json::Value& v, const platform::json::ReadStyle& style);

// One key object (or array of its eleven fields), and the list under "keys".
template <class T>
platform::json::Read<Key<T>> read_key(const platform::json::Value& v, const platform::json::ReadStyle& style);
template <class T>
platform::json::Read<std::vector<Key<T>>> read_key_list(const platform::json::Value& v,
                                                        const platform::json::ReadStyle& style);

// A whole parameter (object or array of its eight fields), converted by the checks of
// the animated values.
template <class T>
platform::json::Read<Animated<T>> read_param(const platform::json::Value& v, const platform::json::ReadStyle& style);

// A property: an object whose "expr" is the expression and whose other keys are the
// parameter's. The expression's messages follow `expr_style`, the rest `style`.
template <class T>
platform::json::Read<Prop<T>> read_prop(const platform::json::Value& v, const platform::json::ReadStyle& style,
                                        const platform::json::ReadStyle& expr_style);
template <class T>
platform::json::Read<Prop<T>> read_prop(const platform::json::Value& v, const platform::json::ReadStyle& style) {
    return read_prop<T>(v, style, style);
}

platform::json::Read<Ease> read_ease_buffered(const platform::json::Value& v, const platform::json::ReadStyle& style);
platform::json::Read<Interp> read_interp_buffered(const platform::json::Value& v,
                                                  const platform::json::ReadStyle& style);
platform::json::Read<LoopMode> read_loop_mode_buffered(const platform::json::Value& v,
                                                       const platform::json::ReadStyle& style);
platform::json::Read<Loop> read_loop_buffered(const platform::json::Value& v, const platform::json::ReadStyle& style);
platform::json::Read<Wiggle> read_wiggle_buffered(const platform::json::Value& v,
                                                  const platform::json::ReadStyle& style);
// Null gives no list; an array gives one number parameter per element.
platform::json::Read<std::optional<Parts>> read_separate_buffered(const platform::json::Value& v,
                                                                  const platform::json::ReadStyle& style);
// Null gives no expression.
platform::json::Read<std::optional<Expression>> read_expression(const platform::json::Value& v,
                                                                const platform::json::ReadStyle& style);
platform::json::Read<std::vector<Vertex>> read_vertices(const platform::json::Value& v,
                                                        const platform::json::ReadStyle& style);

// A value that may be absent: null gives none.
template <class T>
platform::json::Read<std::optional<T>> read_optional_value(const platform::json::Value& v,
                                                           const platform::json::ReadStyle& style) {
    if (v.is_null()) return std::optional<T>();
    return read_value<T>(v, style).map([](T value) { return std::optional<T>(std::move(value)); });
}

// The kind-named entry points.
inline platform::json::Read<Animated<double>> read_param_number_buffered(const platform::json::Value& v,
                                                                         const platform::json::ReadStyle& s) {
    return read_param<double>(v, s);
}
inline platform::json::Read<Animated<Angle>> read_param_angle_buffered(const platform::json::Value& v,
                                                                       const platform::json::ReadStyle& s) {
    return read_param<Angle>(v, s);
}
inline platform::json::Read<Animated<Vec2>> read_param_vec2_buffered(const platform::json::Value& v,
                                                                     const platform::json::ReadStyle& s) {
    return read_param<Vec2>(v, s);
}
inline platform::json::Read<Animated<Vec3>> read_param_vec3_buffered(const platform::json::Value& v,
                                                                     const platform::json::ReadStyle& s) {
    return read_param<Vec3>(v, s);
}
inline platform::json::Read<Animated<Color>> read_param_color_buffered(const platform::json::Value& v,
                                                                       const platform::json::ReadStyle& s) {
    return read_param<Color>(v, s);
}
inline platform::json::Read<Animated<Path>> read_param_path_buffered(const platform::json::Value& v,
                                                                     const platform::json::ReadStyle& s) {
    return read_param<Path>(v, s);
}
inline platform::json::Read<Animated<PointList>> read_param_curve_buffered(const platform::json::Value& v,
                                                                           const platform::json::ReadStyle& s) {
    return read_param<PointList>(v, s);
}
inline platform::json::Read<std::optional<double>> read_number_buffered(const platform::json::Value& v,
                                                                        const platform::json::ReadStyle& s) {
    return read_optional_value<double>(v, s);
}
inline platform::json::Read<Vec2> read_vec2_buffered(const platform::json::Value& v,
                                                     const platform::json::ReadStyle& s) {
    return read_value<Vec2>(v, s);
}
inline platform::json::Read<Vec3> read_vec3_buffered(const platform::json::Value& v,
                                                     const platform::json::ReadStyle& s) {
    return read_value<Vec3>(v, s);
}
inline platform::json::Read<Color> read_color_buffered(const platform::json::Value& v,
                                                       const platform::json::ReadStyle& s) {
    return read_value<Color>(v, s);
}
inline platform::json::Read<Path> read_path(const platform::json::Value& v, const platform::json::ReadStyle& s) {
    return read_value<Path>(v, s);
}
inline platform::json::Read<std::vector<Key<Path>>> read_path_keys(const platform::json::Value& v,
                                                                   const platform::json::ReadStyle& s) {
    return read_key_list<Path>(v, s);
}

}  // namespace animation
