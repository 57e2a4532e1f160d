#pragma once
// 4 × 4 matrices of 64-bit floats used with row vectors: a point (x, y, z, 1) maps to
// (x, y, z, 1) · M, the translation sits in the fourth row, and in A · B the transform A
// applies first.

#include <array>

#include "animation/values.hpp"

namespace render {

using animation::Vec3;

struct Mat4 {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    double at(int row, int col) const { return m[static_cast<std::size_t>(row * 4 + col)]; }
    double& at(int row, int col) { return m[static_cast<std::size_t>(row * 4 + col)]; }
    bool operator==(const Mat4&) const = default;
};

Mat4 operator*(const Mat4& a, const Mat4& b);

Mat4 translation(Vec3 v);
Mat4 scaling(Vec3 v);
// Rotations by degrees about one axis.
Mat4 rotation_x(double degrees);
Mat4 rotation_y(double degrees);
Mat4 rotation_z(double degrees);

// (x, y, z, 1) · M without the perspective divide.
Vec3 transform_point(const Mat4& m, Vec3 p);
// The fourth row: where the origin lands.
Vec3 translation_of(const Mat4& m);
bool all_finite(const Mat4& m);

// The adjugate over the determinant; identity when any entry of the result is not finite.
Mat4 inverse_or_identity(const Mat4& m);

// The look-at rotation towards `target` from `from`: rows right, up, d; none when the
// direction cannot be formed.
Mat4 look_at(Vec3 from, Vec3 target);

}  // namespace render
