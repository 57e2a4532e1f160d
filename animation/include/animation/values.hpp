#pragma once
// The value records of animated properties.

#include <cstdint>
#include <vector>

namespace animation {

// The six kinds of a parameter, in their fixed order; the code is the kind's number.
enum class Kind : std::uint8_t { Number = 0, Angle = 1, Vec2 = 2, Vec3 = 3, Color = 4, Path = 5 };

// An angle in degrees, held as written: never wrapped or normalised.
struct Angle {
    double degrees = 0;
    bool operator==(const Angle&) const = default;
};

struct Vec2 {
    double x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    double x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

// Straight (not premultiplied) channels, nominally 0 to 1; never clamped here.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

// Both tangents are offsets from `point`.
struct Vertex {
    Vec2 point, in_tangent, out_tangent;
    bool operator==(const Vertex&) const = default;
};

struct Path {
    std::vector<Vertex> vertices;
    bool closed = false;
    bool operator==(const Path&) const = default;
};

// The curve of a curves-effect channel: animated like the kinds above, but not a kind.
struct PointList {
    std::vector<Vec2> points;
    bool operator==(const PointList&) const = default;
};

}  // namespace animation
