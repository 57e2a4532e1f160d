// The JSON of one value of each kind: numbers, number arrays, colour and path records,
// and point lists.

#include <array>
#include <type_traits>

#include "animation/param_read.hpp"
#include "param_read_fields.hpp"

namespace animation {

namespace {

// Reads N numbers into a zero-initialised array and hands it back only on success. On failure the
// error is moved out unchanged, so the partly filled array never reaches the caller.
template <std::size_t N>
Read<std::array<double, N>> read_numbers(const Value& v, const ReadStyle& style) {
    std::array<double, N> n{};
    auto r = platform::json::read_f64_tuple(v, n, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    return n;
}

Read<Vec2> read_vec2(const Value& v, const ReadStyle& style) {
    return read_numbers<2>(v, style).map([](const auto& n) { return Vec2{n[0], n[1]}; });
}

// Alpha is the one channel that may be missing. The shape also admits an array, which carries no
// member names, so the r, g, b, a order of these rows matters as much as their names.
constexpr Field<Color> kColorFields[] = {
    {"r", Absence::Required, [](const Value& v, Color& c, const ReadStyle& s) { return store(c.r, read_f64(v, s)); }},
    {"g", Absence::Required, [](const Value& v, Color& c, const ReadStyle& s) { return store(c.g, read_f64(v, s)); }},
    {"b", Absence::Required, [](const Value& v, Color& c, const ReadStyle& s) { return store(c.b, read_f64(v, s)); }},
    {"a", Absence::Default, [](const Value& v, Color& c, const ReadStyle& s) { return store(c.a, read_f64(v, s)); }},
};
constexpr RecordShape<Color> kColor{"struct Color", Forms::ObjectOrArray, kColorFields};

// Both tangents have to stay optional, because write_vertex leaves out a tangent that is zero.
constexpr Field<Vertex> kVertexFields[] = {
    {"point", Absence::Required,
     [](const Value& v, Vertex& x, const ReadStyle& s) { return store(x.point, read_vec2(v, s)); }},
    {"in_tangent", Absence::Default,
     [](const Value& v, Vertex& x, const ReadStyle& s) { return store(x.in_tangent, read_vec2(v, s)); }},
    {"out_tangent", Absence::Default,
     [](const Value& v, Vertex& x, const ReadStyle& s) { return store(x.out_tangent, read_vec2(v, s)); }},
};
constexpr RecordShape<Vertex> kVertex{"struct Vertex", Forms::ObjectOrArray, kVertexFields};

// The vertices go through read_vertices, which applies kVertex to each item, so a path nests one
// record shape inside another. A path without "closed" is accepted, although write_value always
// writes it.
constexpr Field<Path> kPathFields[] = {
    {"closed", Absence::Default,
     [](const Value& v, Path& p, const ReadStyle& s) { return store(p.closed, read_bool(v, s)); }},
    {"vertices", Absence::Required,
     [](const Value& v, Path& p, const ReadStyle& s) { return store(p.vertices, read_vertices(v, s)); }},
};
constexpr RecordShape<Path> kPath{"struct Path", Forms::ObjectOrArray, kPathFields};

}  // namespace

Read<std::vector<Vertex>> read_vertices(const Value& v, const ReadStyle& style) {
    return platform::json::read_list(
        v, style, [](const Value& item, const ReadStyle& s) { return read_whole(item, kVertex, s); });
}

// Picks the reader at compile time from T. The forms have to stay in step with write_value, which
// produces the same JSON from the same seven kinds.
template <class T>
Read<T> read_value(const Value& v, const ReadStyle& style) {
    if constexpr (std::is_same_v<T, double>) {
        return read_f64(v, style);
    } else if constexpr (std::is_same_v<T, Angle>) {
        // An angle is a bare number of degrees, with no unit in the JSON. The map runs only on
        // success; an error passes through it untouched.
        return read_f64(v, style).map([](double d) { return Angle{d}; });
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return read_vec2(v, style);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return read_numbers<3>(v, style).map([](const auto& n) { return Vec3{n[0], n[1], n[2]}; });
    } else if constexpr (std::is_same_v<T, Color>) {
        return read_whole(v, kColor, style);
    } else if constexpr (std::is_same_v<T, Path>) {
        return read_whole(v, kPath, style);
    } else {
        // The last branch takes what is left, so the assertion turns a kind without a branch into
        // a compile error.
        static_assert(std::is_same_v<T, PointList>);
        return platform::json::read_list(v, style, read_vec2).map([](std::vector<Vec2> points) {
            return PointList{std::move(points)};
        });
    }
}

// The template's body is visible only in this source file, so other files link against these
// instantiations. A new kind needs a branch above and a line here.
template Read<double> read_value<double>(const Value&, const ReadStyle&);
template Read<Angle> read_value<Angle>(const Value&, const ReadStyle&);
template Read<Vec2> read_value<Vec2>(const Value&, const ReadStyle&);
template Read<Vec3> read_value<Vec3>(const Value&, const ReadStyle&);
template Read<Color> read_value<Color>(const Value&, const ReadStyle&);
template Read<Path> read_value<Path>(const Value&, const ReadStyle&);
template Read<PointList> read_value<PointList>(const Value&, const ReadStyle&);

}  // namespace animation
