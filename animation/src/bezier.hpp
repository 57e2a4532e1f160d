#pragma once
// The cubic Bezier basis, shared by the arc tables and the sampler so both trace one curve.

#include <cmath>
#include <span>

namespace animation {

struct BezierBasis {
    double b0, b1, b2, b3;
    explicit BezierBasis(double s) {
        const double w = 1 - s;
        b0 = w * w * w;
        b1 = (w * (3 * w)) * s;
        b2 = ((3 * w) * s) * s;
        b3 = s * s * s;
    }
    double at(double p0, double p1, double p2, double p3) const { return p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3; }
};

// Euclidean distance over the numbers both lists have.
inline double distance(std::span<const double> a, std::span<const double> b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    double sum = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double d = b[k] - a[k];
        sum += d * d;
    }
    return std::sqrt(sum);
}

}  // namespace animation
