// Writing parameters, keys and values: one pass over the animated value, each object
// sized for the entries it receives.

#include "animation/param_write.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace animation {

using platform::json::Value;
using platform::json::push_member;

namespace {

// The animation format written beside "keys".
constexpr std::uint64_t kFormat = 1;

Value number(double d) {
    return std::isfinite(d) ? Value(d) : Value(nullptr);
}

// Exact comparisons: -0 counts as zero, a NaN never matches.
bool is_default(const Ease& e) {
    return e.speed == 0 && e.influence == kOneThird;
}

bool is_zero(const Vec2& v) {
    return v.x == 0 && v.y == 0;
}

Value ease_to_value(const Ease& e) {
    Value o = Value::object(2);
    push_member(o, "speed", number(e.speed));
    push_member(o, "influence", number(e.influence));
    return o;
}

Value loop_to_value(const Loop& l) {
    Value o = Value::object(2);
    push_member(o, "mode", std::string(kLoopModeNames[static_cast<std::size_t>(l.mode)]));
    push_member(o, "keys", Value(std::uint64_t{l.keys}));
    return o;
}

Value wiggle_to_value(const Wiggle& w) {
    Value o = Value::object(5);
    push_member(o, "frequency", number(w.frequency));
    push_member(o, "amount", number(w.amount));
    push_member(o, "octaves", Value(std::uint64_t{w.octaves}));
    push_member(o, "falloff", number(w.falloff));
    push_member(o, "seed", Value(std::uint64_t{w.seed}));
    return o;
}

Value interp_to_value(Interp i) {
    return std::string(kInterpNames[static_cast<std::size_t>(i)]);
}

Value vertex_to_value(const Vertex& v) {
    Value o = Value::object(1 + !is_zero(v.in_tangent) + !is_zero(v.out_tangent));
    push_member(o, "point", vec2_to_value(v.point));
    if (!is_zero(v.in_tangent)) push_member(o, "in_tangent", vec2_to_value(v.in_tangent));
    if (!is_zero(v.out_tangent)) push_member(o, "out_tangent", vec2_to_value(v.out_tangent));
    return o;
}

template <class T>
Value track_to_value(const Track<T>& track, std::size_t extra) {
    const std::size_t entries = 2 + track.spatial() + track.loop_in.has_value() + track.loop_out.has_value() +
                                track.wiggle.has_value();
    Value o = Value::object(entries + extra);
    push_member(o, "v", Value(kFormat));
    Value keys = Value::array(track.keys().size());
    for (const auto& k : track.keys()) keys.push_back(key_to_value(k));
    push_member(o, "keys", std::move(keys));
    if (track.spatial()) push_member(o, "spatial", true);
    if (track.loop_in) push_member(o, "loop_in", loop_to_value(*track.loop_in));
    if (track.loop_out) push_member(o, "loop_out", loop_to_value(*track.loop_out));
    if (track.wiggle) push_member(o, "wiggle", wiggle_to_value(*track.wiggle));
    return o;
}

// The parameter's object, with room for `extra` more entries after its own.
template <class T>
Value param_object(const Animated<T>& value, std::size_t extra) {
    if (const T* c = value.constant()) {
        Value o = Value::object(1 + extra);
        push_member(o, "value", value_to_json(*c));
        return o;
    }
    if (const Track<T>* t = value.track()) return track_to_value(*t, extra);
    const Parts& parts = *value.separate();
    Value list = Value::array(parts.size());
    for (const auto& part : parts) list.push_back(param_to_value(part));
    Value o = Value::object(1 + extra);
    push_member(o, "separate", std::move(list));
    return o;
}

}  // namespace

Value vec2_to_value(const Vec2& v) {
    Value a = Value::array(2);
    a.push_back(number(v.x));
    a.push_back(number(v.y));
    return a;
}

Value vec3_to_value(const Vec3& v) {
    Value a = Value::array(3);
    a.push_back(number(v.x));
    a.push_back(number(v.y));
    a.push_back(number(v.z));
    return a;
}

Value color_to_value(const Color& c) {
    Value o = Value::object(4);
    push_member(o, "r", number(c.r));
    push_member(o, "g", number(c.g));
    push_member(o, "b", number(c.b));
    push_member(o, "a", number(c.a));
    return o;
}

Value path_to_value(const Path& p) {
    Value o = Value::object(2);
    push_member(o, "closed", p.closed);
    Value vertices = Value::array(p.vertices.size());
    for (const auto& v : p.vertices) vertices.push_back(vertex_to_value(v));
    push_member(o, "vertices", std::move(vertices));
    return o;
}

Value points_to_value(const PointList& p) {
    Value a = Value::array(p.points.size());
    for (const auto& point : p.points) a.push_back(vec2_to_value(point));
    return a;
}

Value expression_to_value(const Expression& e) {
    Value o = Value::object(e.enabled ? 1 : 2);
    push_member(o, "source", e.source);
    if (!e.enabled) push_member(o, "enabled", false);
    return o;
}

template <class T>
Value value_to_json(const T& value) {
    if constexpr (std::is_same_v<T, double>) {
        return number(value);
    } else if constexpr (std::is_same_v<T, Angle>) {
        return number(value.degrees);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return vec2_to_value(value);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return vec3_to_value(value);
    } else if constexpr (std::is_same_v<T, Color>) {
        return color_to_value(value);
    } else if constexpr (std::is_same_v<T, Path>) {
        return path_to_value(value);
    } else {
        static_assert(std::is_same_v<T, PointList>);
        return points_to_value(value);
    }
}

template <class T>
Value key_to_value(const Key<T>& k) {
    const bool in = k.interp_in != Interp::Linear, out = k.interp_out != Interp::Linear;
    const bool ease_in = !is_default(k.ease_in), ease_out = !is_default(k.ease_out);
    Value o = Value::object(2 + in + out + ease_in + ease_out + k.auto_ + k.continuous + k.roving +
                         k.tangent_in.has_value() + k.tangent_out.has_value());
    push_member(o, "t", number(k.time));
    push_member(o, "v", value_to_json(k.value));
    if (in) push_member(o, "interp_in", interp_to_value(k.interp_in));
    if (out) push_member(o, "interp_out", interp_to_value(k.interp_out));
    if (ease_in) push_member(o, "ease_in", ease_to_value(k.ease_in));
    if (ease_out) push_member(o, "ease_out", ease_to_value(k.ease_out));
    if (k.auto_) push_member(o, "auto", true);
    if (k.continuous) push_member(o, "continuous", true);
    if (k.roving) push_member(o, "roving", true);
    if (k.tangent_in) push_member(o, "tangent_in", value_to_json(*k.tangent_in));
    if (k.tangent_out) push_member(o, "tangent_out", value_to_json(*k.tangent_out));
    return o;
}

template <class T>
Value param_to_value(const Animated<T>& value) {
    return param_object(value, 0);
}

template <class T>
Value prop_to_value(const Animated<T>& value, const std::optional<Expression>& expr) {
    Value o = param_object(value, expr.has_value());
    if (expr) push_member(o, "expr", expression_to_value(*expr));
    return o;
}

template Value value_to_json<double>(const double&);
template Value value_to_json<Angle>(const Angle&);
template Value value_to_json<Vec2>(const Vec2&);
template Value value_to_json<Vec3>(const Vec3&);
template Value value_to_json<Color>(const Color&);
template Value value_to_json<Path>(const Path&);
template Value value_to_json<PointList>(const PointList&);

template Value key_to_value<double>(const Key<double>&);
template Value key_to_value<Angle>(const Key<Angle>&);
template Value key_to_value<Vec2>(const Key<Vec2>&);
template Value key_to_value<Vec3>(const Key<Vec3>&);
template Value key_to_value<Color>(const Key<Color>&);
template Value key_to_value<Path>(const Key<Path>&);
template Value key_to_value<PointList>(const Key<PointList>&);

template Value param_to_value<double>(const Animated<double>&);
template Value param_to_value<Angle>(const Animated<Angle>&);
template Value param_to_value<Vec2>(const Animated<Vec2>&);
template Value param_to_value<Vec3>(const Animated<Vec3>&);
template Value param_to_value<Color>(const Animated<Color>&);
template Value param_to_value<Path>(const Animated<Path>&);
template Value param_to_value<PointList>(const Animated<PointList>&);

template Value prop_to_value<double>(const Animated<double>&, const std::optional<Expression>&);
template Value prop_to_value<Angle>(const Animated<Angle>&, const std::optional<Expression>&);
template Value prop_to_value<Vec2>(const Animated<Vec2>&, const std::optional<Expression>&);
template Value prop_to_value<Vec3>(const Animated<Vec3>&, const std::optional<Expression>&);
template Value prop_to_value<Color>(const Animated<Color>&, const std::optional<Expression>&);
template Value prop_to_value<Path>(const Animated<Path>&, const std::optional<Expression>&);
template Value prop_to_value<PointList>(const Animated<PointList>&, const std::optional<Expression>&);

}  // namespace animation
