/*
 * Builds, multiplies and inverts 4 × 4 transforms for points taken as row vectors, so the
 * translation sits in row 3 and a product applies its left factor first. translation and scaling
 * set only some cells and rely on a default Mat4 being the identity. Where an inverse or a viewing
 * direction cannot be had, the identity stands in, so callers get a matrix without an error to
 * check.
 */
#include "render/matrix.hpp"

#include <cmath>
#include <numbers>

namespace render {

namespace {

// An angle that is not finite counts as 0, which makes the rotation built from it an identity.
double radians(double degrees) { return std::isfinite(degrees) ? degrees * (std::numbers::pi / 180) : 0.0; }

}  // namespace

// The order matters: translation({5, 0, 0}) * scaling({2, 2, 2}) takes the origin to x = 10, and
// the swapped product takes it to x = 5.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.at(i, j) =
                a.at(i, 0) * b.at(0, j) + a.at(i, 1) * b.at(1, j) + a.at(i, 2) * b.at(2, j) + a.at(i, 3) * b.at(3, j);
        }
    }
    return r;
}

Mat4 translation(Vec3 v) {
    Mat4 r;
    r.at(3, 0) = v.x;
    r.at(3, 1) = v.y;
    r.at(3, 2) = v.z;
    return r;
}

Mat4 scaling(Vec3 v) {
    Mat4 r;
    r.at(0, 0) = v.x;
    r.at(1, 1) = v.y;
    r.at(2, 2) = v.z;
    return r;
}

Mat4 rotation_x(double degrees) {
    const double a = radians(degrees), c = std::cos(a), s = std::sin(a);
    return Mat4{{1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1}};
}

Mat4 rotation_y(double degrees) {
    const double a = radians(degrees), c = std::cos(a), s = std::sin(a);
    return Mat4{{c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1}};
}

Mat4 rotation_z(double degrees) {
    const double a = radians(degrees), c = std::cos(a), s = std::sin(a);
    return Mat4{{c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

// The fourth column is left out and nothing is divided by w, so this is right for affine matrices
// only.
Vec3 transform_point(const Mat4& m, Vec3 p) {
    return {p.x * m.at(0, 0) + p.y * m.at(1, 0) + p.z * m.at(2, 0) + m.at(3, 0),
            p.x * m.at(0, 1) + p.y * m.at(1, 1) + p.z * m.at(2, 1) + m.at(3, 1),
            p.x * m.at(0, 2) + p.y * m.at(1, 2) + p.z * m.at(2, 2) + m.at(3, 2)};
}

Vec3 translation_of(const Mat4& m) { return {m.at(3, 0), m.at(3, 1), m.at(3, 2)}; }

bool all_finite(const Mat4& m) {
    for (double v : m.m) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// Divides the adjugate by the determinant. The formula holds whether the 16 values run by rows or
// by columns, since the inverse of a transpose is the transpose of the inverse. For scaling({2, 2,
// 2}), inv[0] is 4 and det is 8, which gives 0.5.
Mat4 inverse_or_identity(const Mat4& mat) {
    const auto& a = mat.m;
    std::array<double, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Expands along the first four values of `a`, reusing the cofactors already in inv[0], inv[4],
    // inv[8] and inv[12].
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    // A determinant of 0 needs no test of its own: dividing by it leaves infinities or NaN, as for
    // scaling({0, 1, 1}), and these are caught here.
    return all_finite(r) ? r : Mat4{};
}

// Builds a rotation from three axes: right, up and the direction to the target. The position
// `from` is not put into the matrix. A target straight along +z gives the identity.
Mat4 look_at(Vec3 from, Vec3 target) {
    const Vec3 raw{target.x - from.x, target.y - from.y, target.z - from.z};
    const double h = 1 / std::sqrt(raw.x * raw.x + raw.y * raw.y + raw.z * raw.z);
    // Equal points make h infinite and a length that overflows makes it 0; both end here.
    if (!(std::isfinite(h) && h > 0)) return Mat4{};
    const Vec3 d{raw.x * h, raw.y * h, raw.z * h};
    // This is (0, 1, 0) × d, so it has no y part and stays level. It vanishes when d runs along y;
    // rh is then infinite and the x axis is taken instead.
    Vec3 right{d.z, 0, -d.x};
    const double rh = 1 / std::sqrt(right.x * right.x + right.z * right.z);
    right = std::isfinite(rh) && rh > 0 ? Vec3{right.x * rh, 0, right.z * rh} : Vec3{1, 0, 0};
    if (right.x == 0 && right.y == 0 && right.z == 0) right = Vec3{1, 0, 0};
    // d and right are perpendicular and of unit length, so their cross product needs no
    // normalising.
    const Vec3 up{d.y * right.z - d.z * right.y, d.z * right.x - d.x * right.z, d.x * right.y - d.y * right.x};
    return Mat4{{right.x, right.y, right.z, 0, up.x, up.y, up.z, 0, d.x, d.y, d.z, 0, 0, 0, 0, 1}};
}

}  // namespace render
