#pragma once
// What the library needs to know of each value type: its flat number form, how a value is
// rebuilt from numbers, how it is checked, and how its keys resolve.

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "animation/error.hpp"
#include "animation/values.hpp"

namespace animation {

inline constexpr double kValueLimit = 1e9;
inline constexpr std::size_t kMaxPathVertices = 4096;
inline constexpr std::size_t kMaxListNumbers = 24576;

// Finite and of size at most `limit` (NaN and infinities fail).
inline bool within(double x, double limit) { return std::fabs(x) <= limit; }
// From 0 to 1 (NaN fails).
inline bool is_fraction(double x) { return x >= 0 && x <= 1; }

// A value check's verdict: nothing when the value passes, else the reason.
using Problem = std::optional<std::string_view>;

template <class T>
struct ValueKind;

// A value of a fixed count of numbers, read and built through `numbers` and `from`.
template <class T, std::size_t N>
struct FixedKind {
    static constexpr std::size_t kFixedParts = N;
    static std::size_t parts(const T&) { return N; }
    static void flatten(const T& v, std::vector<double>& out) {
        for (double x : ValueKind<T>::numbers(v)) out.push_back(x);
    }
    // The first N numbers; missing ones read as 0, surplus ones are ignored.
    static T rebuild(std::span<const double> n) {
        std::array<double, N> a{};
        for (std::size_t k = 0; k < N && k < n.size(); ++k) a[k] = n[k];
        return ValueKind<T>::from(a);
    }
    static Problem check(const T& v) {
        for (double x : ValueKind<T>::numbers(v))
            if (!within(x, kValueLimit)) return reason::kValue;
        return std::nullopt;
    }
    static bool fits(const T&, const T&) { return true; }
    static bool blends(const T&, const T&) { return true; }
};

template <>
struct ValueKind<double> : FixedKind<double, 1> {
    static constexpr bool kOneDim = true;
    static constexpr bool kSpatial = false;
    static constexpr std::size_t kSeparateParts = 0;
    static std::array<double, 1> numbers(double v) { return {v}; }
    static double from(const std::array<double, 1>& n) { return n[0]; }
};

template <>
struct ValueKind<Angle> : FixedKind<Angle, 1> {
    static constexpr bool kOneDim = true;
    static constexpr bool kSpatial = false;
    static constexpr std::size_t kSeparateParts = 0;
    static std::array<double, 1> numbers(const Angle& v) { return {v.degrees}; }
    static Angle from(const std::array<double, 1>& n) { return {n[0]}; }
};

template <>
struct ValueKind<Vec2> : FixedKind<Vec2, 2> {
    static constexpr bool kOneDim = false;
    static constexpr bool kSpatial = true;
    static constexpr std::size_t kSeparateParts = 2;
    static std::array<double, 2> numbers(const Vec2& v) { return {v.x, v.y}; }
    static Vec2 from(const std::array<double, 2>& n) { return {n[0], n[1]}; }
};

template <>
struct ValueKind<Vec3> : FixedKind<Vec3, 3> {
    static constexpr bool kOneDim = false;
    static constexpr bool kSpatial = true;
    static constexpr std::size_t kSeparateParts = 3;
    static std::array<double, 3> numbers(const Vec3& v) { return {v.x, v.y, v.z}; }
    static Vec3 from(const std::array<double, 3>& n) { return {n[0], n[1], n[2]}; }
};

template <>
struct ValueKind<Color> : FixedKind<Color, 4> {
    static constexpr bool kOneDim = false;
    static constexpr bool kSpatial = true;
    static constexpr std::size_t kSeparateParts = 4;
    static std::array<double, 4> numbers(const Color& v) { return {v.r, v.g, v.b, v.a}; }
    static Color from(const std::array<double, 4>& n) { return {n[0], n[1], n[2], n[3]}; }
};

// Six numbers per vertex: point, in_tangent, out_tangent, each x then y. The closed flag
// is not part of the flat form.
template <>
struct ValueKind<Path> {
    static constexpr std::size_t kFixedParts = 0;
    static constexpr bool kOneDim = false;
    static constexpr bool kSpatial = false;
    static constexpr std::size_t kSeparateParts = 0;
    static std::size_t parts(const Path& p) { return p.vertices.size() * 6; }
    static void flatten(const Path& p, std::vector<double>& out) {
        for (const Vertex& v : p.vertices)
            for (const Vec2& q : {v.point, v.in_tangent, v.out_tangent}) {
                out.push_back(q.x);
                out.push_back(q.y);
            }
    }
    // One vertex per whole group of six numbers; the result is open.
    static Path rebuild(std::span<const double> n) {
        Path p;
        p.vertices.reserve(n.size() / 6);
        for (std::size_t k = 0; k + 6 <= n.size(); k += 6)
            p.vertices.push_back({{n[k], n[k + 1]}, {n[k + 2], n[k + 3]}, {n[k + 4], n[k + 5]}});
        return p;
    }
    static Problem check(const Path& p) {
        if (p.vertices.size() > kMaxPathVertices) return reason::kTooManyPoints;
        for (const Vertex& v : p.vertices)
            for (const Vec2& q : {v.point, v.in_tangent, v.out_tangent})
                if (!within(q.x, kValueLimit) || !within(q.y, kValueLimit)) return reason::kPathPoint;
        return std::nullopt;
    }
    // A handle path has the shape of its key's value.
    static bool fits(const Path& tangent, const Path& value) {
        return tangent.vertices.size() == value.vertices.size() && tangent.closed == value.closed;
    }
    static bool blends(const Path& a, const Path& b) { return fits(a, b); }
};

// Two numbers per point, x then y.
template <>
struct ValueKind<PointList> {
    static constexpr std::size_t kFixedParts = 0;
    static constexpr bool kOneDim = false;
    static constexpr bool kSpatial = false;
    static constexpr std::size_t kSeparateParts = 0;
    static std::size_t parts(const PointList& p) { return p.points.size() * 2; }
    static void flatten(const PointList& p, std::vector<double>& out) {
        for (const Vec2& q : p.points) {
            out.push_back(q.x);
            out.push_back(q.y);
        }
    }
    // Consecutive pairs; a trailing single number is dropped.
    static PointList rebuild(std::span<const double> n) {
        PointList p;
        p.points.reserve(n.size() / 2);
        for (std::size_t k = 0; k + 2 <= n.size(); k += 2) p.points.push_back({n[k], n[k + 1]});
        return p;
    }
    static Problem check(const PointList& p) {
        if (p.points.size() > kMaxListNumbers / 2) return reason::kTooManyParts;
        for (const Vec2& q : p.points)
            if (!within(q.x, kValueLimit) || !within(q.y, kValueLimit)) return reason::kValue;
        return std::nullopt;
    }
    static bool fits(const PointList& tangent, const PointList& value) {
        return tangent.points.size() == value.points.size();
    }
    static bool blends(const PointList& a, const PointList& b) { return fits(a, b); }
};

}  // namespace animation
