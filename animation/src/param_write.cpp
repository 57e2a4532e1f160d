// Writing parameters, keys and values: one pass over the animated value.

#include "animation/param_write.hpp"

#include <cstdint>
#include <type_traits>

#include "platform/json_tree_writer.hpp"

namespace animation {

namespace {

// The animation format written beside "keys".
constexpr std::uint64_t kFormat = 1;

// Exact comparisons: -0 counts as zero, a NaN never matches.
bool is_default(const Ease& e) { return e.speed == 0 && e.influence == kOneThird; }

// As with is_default, -0 counts as zero and a NaN does not, so a NaN tangent is still written out.
bool is_zero(const Vec2& v) { return v.x == 0 && v.y == 0; }

// Writes both members even when just one differs from its default; write_key decides whether the
// ease appears at all.
void write_ease(Out& out, const Ease& e) {
    out.begin_object();
    out.key("speed").number(e.speed);
    out.key("influence").number(e.influence);
    out.end_object();
}

// The mode's numeric value indexes kLoopModeNames, so that table has to follow the order of the
// enum and cover all its values.
void write_loop(Out& out, const Loop& l) {
    out.begin_object();
    out.key("mode").string(kLoopModeNames[static_cast<std::size_t>(l.mode)]);
    // The braces refuse a narrowing conversion: if the field became a signed type, this line would
    // stop compiling instead of wrapping negative counts.
    out.key("keys").integer(std::uint64_t{l.keys});
    out.end_object();
}

void write_wiggle(Out& out, const Wiggle& w) {
    out.begin_object();
    out.key("frequency").number(w.frequency);
    out.key("amount").number(w.amount);
    out.key("octaves").integer(std::uint64_t{w.octaves});
    out.key("falloff").number(w.falloff);
    out.key("seed").integer(std::uint64_t{w.seed});
    out.end_object();
}

// Looks the name up by the enum's numeric value, so kInterpNames has to keep the enum's order.
void write_interp(Out& out, Interp i) { out.string(kInterpNames[static_cast<std::size_t>(i)]); }

// The point is always written, a tangent only when it is not zero. A vertex with in tangent (0, 0)
// and out tangent (5, 0) gets "point" and "out_tangent" alone.
void write_vertex(Out& out, const Vertex& v) {
    out.begin_object();
    // key() returns the writer, ready for the value that belongs to that name, so each key() call
    // must be followed by exactly one value.
    write_vec2(out.key("point"), v.point);
    if (!is_zero(v.in_tangent)) write_vec2(out.key("in_tangent"), v.in_tangent);
    if (!is_zero(v.out_tangent)) write_vec2(out.key("out_tangent"), v.out_tangent);
    out.end_object();
}

// The format number and the key list are always present, even for defaults; the other members
// appear only when set. "v" is the format here, while inside a key the same name holds the key's
// value.
template <class T>
void write_track_members(Out& out, const Track<T>& track) {
    out.key("v").integer(kFormat);
    out.key("keys").begin_array();
    for (const auto& k : track.keys()) write_key(out, k);
    out.end_array();
    if (track.spatial()) out.key("spatial").boolean(true);
    if (track.loop_in) write_loop(out.key("loop_in"), *track.loop_in);
    if (track.loop_out) write_loop(out.key("loop_out"), *track.loop_out);
    if (track.wiggle) write_wiggle(out.key("wiggle"), *track.wiggle);
}

// The entries of the parameter's object, without its braces.
template <class T>
void write_param_members(Out& out, const Animated<T>& value) {
    // The three forms are told apart by the member that appears: "value", "keys" or "separate".
    // The last branch dereferences separate() without a test, so it relies on a value that is
    // neither constant nor a track being separate.
    if (const T* c = value.constant()) {
        write_value(out.key("value"), *c);
    } else if (const Track<T>* t = value.track()) {
        write_track_members(out, *t);
    } else {
        out.key("separate").begin_array();
        // Each part goes through write_param and so becomes an object with its own braces, holding
        // its own constant or track. Parts carry no expression; only write_prop adds one, on the
        // outer object.
        for (const auto& part : *value.separate()) write_param(out, part);
        out.end_array();
    }
}

}  // namespace

// The array form [x, y] is what read_vec2 takes back. Vertex points, tangents and point lists all
// share it, so a change here alters each of them.
void write_vec2(Out& out, const Vec2& v) {
    out.begin_array();
    out.number(v.x);
    out.number(v.y);
    out.end_array();
}

// An expression is enabled unless the JSON says otherwise: "enabled" is written only when it is
// false.
void write_expression(Out& out, const Expression& e) {
    out.begin_object();
    out.key("source").string(e.source);
    if (!e.enabled) out.key("enabled").boolean(false);
    out.end_object();
}

// The counterpart of read_value, chosen at compile time by kind. It writes exactly one JSON value,
// which lets callers use it directly after key() or inside an array.
template <class T>
void write_value(Out& out, const T& value) {
    if constexpr (std::is_same_v<T, double>) {
        out.number(value);
    } else if constexpr (std::is_same_v<T, Angle>) {
        out.number(value.degrees);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        write_vec2(out, value);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        out.begin_array();
        out.number(value.x);
        out.number(value.y);
        out.number(value.z);
        out.end_array();
    } else if constexpr (std::is_same_v<T, Color>) {
        out.begin_object();
        out.key("r").number(value.r);
        out.key("g").number(value.g);
        out.key("b").number(value.b);
        // Alpha is written whatever its value, though the reader would accept a colour without it.
        out.key("a").number(value.a);
        out.end_object();
    } else if constexpr (std::is_same_v<T, Path>) {
        out.begin_object();
        out.key("closed").boolean(value.closed);
        out.key("vertices").begin_array();
        for (const auto& v : value.vertices) write_vertex(out, v);
        out.end_array();
        out.end_object();
    } else {
        // A kind with no branch of its own stops the build here instead of being written as a
        // point list.
        static_assert(std::is_same_v<T, PointList>);
        out.begin_array();
        for (const auto& point : value.points) write_vec2(out, point);
        out.end_array();
    }
}

// Only the time and the value are unconditional; each other member is left out while it holds its
// default. A linear key with default eases, no flags and no tangents is therefore just "t" and
// "v". A default changed on the reading side has to change here too, or omitted members would come
// back different.
template <class T>
void write_key(Out& out, const Key<T>& k) {
    out.begin_object();
    out.key("t").number(k.time);
    write_value(out.key("v"), k.value);
    if (k.interp_in != Interp::Linear) write_interp(out.key("interp_in"), k.interp_in);
    if (k.interp_out != Interp::Linear) write_interp(out.key("interp_out"), k.interp_out);
    // Left out only when the speed is 0 and the influence is exactly one third. An influence that
    // differs in the last bit is written, so no precision is lost by omission.
    if (!is_default(k.ease_in)) write_ease(out.key("ease_in"), k.ease_in);
    if (!is_default(k.ease_out)) write_ease(out.key("ease_out"), k.ease_out);
    // The three flags are written only when true, so an absent flag stands for false.
    if (k.auto_) out.key("auto").boolean(true);
    if (k.continuous) out.key("continuous").boolean(true);
    if (k.roving) out.key("roving").boolean(true);
    // Presence decides here, not the amount: a zero tangent that was set explicitly is still
    // written. It differs from an absent one, because resolving a spatial track computes a tangent
    // where none is set.
    if (k.tangent_in) write_value(out.key("tangent_in"), *k.tangent_in);
    if (k.tangent_out) write_value(out.key("tangent_out"), *k.tangent_out);
    out.end_object();
}

// Wraps the members in their own braces, giving a complete object. write_param_members also calls
// this for each separate part, so the two functions are mutually recursive.
template <class T>
void write_param(Out& out, const Animated<T>& value) {
    out.begin_object();
    write_param_members(out, value);
    out.end_object();
}

// The expression sits in the same object as the value's own members, which is why
// write_param_members leaves the braces to its callers.
template <class T>
void write_prop(Out& out, const Animated<T>& value, const std::optional<Expression>& expr) {
    out.begin_object();
    write_param_members(out, value);
    if (expr) write_expression(out.key("expr"), *expr);
    out.end_object();
}

// Builds a JSON tree by running the ordinary writer against a TreeWriter, so the tree and other
// output cannot drift apart in their members or defaults. take() is called on an rvalue because
// the tree gives up its contents and is finished afterwards.
template <class T>
platform::json::Value key_to_value(const Key<T>& key) {
    platform::json::TreeWriter tree;
    write_key(tree, key);
    return std::move(tree).take();
}

// The same route as key_to_value, for a whole parameter without an expression.
template <class T>
platform::json::Value param_to_value(const Animated<T>& value) {
    platform::json::TreeWriter tree;
    write_param(tree, value);
    return std::move(tree).take();
}

// As param_to_value, with "expr" added when there is one; an empty optional gives the same tree as
// param_to_value.
template <class T>
platform::json::Value prop_to_value(const Animated<T>& value, const std::optional<Expression>& expr) {
    platform::json::TreeWriter tree;
    write_prop(tree, value, expr);
    return std::move(tree).take();
}

// The templates are defined in this source file, so each function needs an instantiation for each
// of the seven kinds. A new kind means one more line in every group below, as well as a branch in
// write_value.
template void write_value<double>(Out&, const double&);
template void write_value<Angle>(Out&, const Angle&);
template void write_value<Vec2>(Out&, const Vec2&);
template void write_value<Vec3>(Out&, const Vec3&);
template void write_value<Color>(Out&, const Color&);
template void write_value<Path>(Out&, const Path&);
template void write_value<PointList>(Out&, const PointList&);

template void write_key<double>(Out&, const Key<double>&);
template void write_key<Angle>(Out&, const Key<Angle>&);
template void write_key<Vec2>(Out&, const Key<Vec2>&);
template void write_key<Vec3>(Out&, const Key<Vec3>&);
template void write_key<Color>(Out&, const Key<Color>&);
template void write_key<Path>(Out&, const Key<Path>&);
template void write_key<PointList>(Out&, const Key<PointList>&);

template void write_param<double>(Out&, const Animated<double>&);
template void write_param<Angle>(Out&, const Animated<Angle>&);
template void write_param<Vec2>(Out&, const Animated<Vec2>&);
template void write_param<Vec3>(Out&, const Animated<Vec3>&);
template void write_param<Color>(Out&, const Animated<Color>&);
template void write_param<Path>(Out&, const Animated<Path>&);
template void write_param<PointList>(Out&, const Animated<PointList>&);

template void write_prop<double>(Out&, const Animated<double>&, const std::optional<Expression>&);
template void write_prop<Angle>(Out&, const Animated<Angle>&, const std::optional<Expression>&);
template void write_prop<Vec2>(Out&, const Animated<Vec2>&, const std::optional<Expression>&);
template void write_prop<Vec3>(Out&, const Animated<Vec3>&, const std::optional<Expression>&);
template void write_prop<Color>(Out&, const Animated<Color>&, const std::optional<Expression>&);
template void write_prop<Path>(Out&, const Animated<Path>&, const std::optional<Expression>&);
template void write_prop<PointList>(Out&, const Animated<PointList>&, const std::optional<Expression>&);

template platform::json::Value key_to_value<double>(const Key<double>&);
template platform::json::Value key_to_value<Angle>(const Key<Angle>&);
template platform::json::Value key_to_value<Vec2>(const Key<Vec2>&);
template platform::json::Value key_to_value<Vec3>(const Key<Vec3>&);
template platform::json::Value key_to_value<Color>(const Key<Color>&);
template platform::json::Value key_to_value<Path>(const Key<Path>&);
template platform::json::Value key_to_value<PointList>(const Key<PointList>&);

template platform::json::Value param_to_value<double>(const Animated<double>&);
template platform::json::Value param_to_value<Angle>(const Animated<Angle>&);
template platform::json::Value param_to_value<Vec2>(const Animated<Vec2>&);
template platform::json::Value param_to_value<Vec3>(const Animated<Vec3>&);
template platform::json::Value param_to_value<Color>(const Animated<Color>&);
template platform::json::Value param_to_value<Path>(const Animated<Path>&);
template platform::json::Value param_to_value<PointList>(const Animated<PointList>&);

template platform::json::Value prop_to_value<double>(const Animated<double>&, const std::optional<Expression>&);
template platform::json::Value prop_to_value<Angle>(const Animated<Angle>&, const std::optional<Expression>&);
template platform::json::Value prop_to_value<Vec2>(const Animated<Vec2>&, const std::optional<Expression>&);
template platform::json::Value prop_to_value<Vec3>(const Animated<Vec3>&, const std::optional<Expression>&);
template platform::json::Value prop_to_value<Color>(const Animated<Color>&, const std::optional<Expression>&);
template platform::json::Value prop_to_value<Path>(const Animated<Path>&, const std::optional<Expression>&);
template platform::json::Value prop_to_value<PointList>(const Animated<PointList>&, const std::optional<Expression>&);
}  // namespace animation
