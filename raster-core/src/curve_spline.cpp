/*
 * The constructor solves a tridiagonal system for the second derivative at each point, and value
 * evaluates one cubic piece from the stored results. The three vectors stay equal in length and in
 * the same order. The end entries of second_ remain zero.
 */
#include "curve_spline.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace raster_core {

CurveSpline::CurveSpline(std::span<const adjust::CurvePoint> points) {
    // Points that are not finite say nothing about the curve.
    std::vector<adjust::CurvePoint> sorted;
    std::copy_if(points.begin(), points.end(), std::back_inserter(sorted),
                 [](const auto& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    for (const auto& p : sorted) {
        xs_.push_back(p.x);
        ys_.push_back(p.y);
    }
    const std::size_t n = xs_.size();
    second_.assign(n, 0.0);
    // Two points keep zero second derivatives and so give a straight line.
    if (n < 3) return;
    std::vector<double> h(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) h[i] = std::max(xs_[i + 1] - xs_[i], 1e-9);
    // Forward elimination over the inner points, then back substitution.
    std::vector<double> diag(n), rhs(n);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // For points (0,0), (0.5,0.8), (1,1), diag is 1/3 and rhs is 0.4 - 1.6 = -1.2, so
        // second_[1] becomes -3.6 and value(0.25) is 0.45625 instead of the straight line's 0.4.
        diag[i] = (h[i - 1] + h[i]) / 3;
        rhs[i] = (ys_[i + 1] - ys_[i]) / h[i] - (ys_[i] - ys_[i - 1]) / h[i - 1];
        if (i > 1) {
            const double factor = (h[i - 1] / 6) / diag[i - 1];
            diag[i] -= factor * (h[i - 1] / 6);
            rhs[i] -= factor * rhs[i - 1];
        }
    }
    for (std::size_t i = n - 2; i >= 1; --i) {
        second_[i] = (rhs[i] - (h[i] / 6) * second_[i + 1]) / diag[i];
    }
}

double CurveSpline::value(double x) const {
    const std::size_t n = xs_.size();
    // Without points the curve is the identity, and x is returned unclamped.
    if (n == 0) return x;
    const auto clamp = [](double v) { return std::min(std::max(v, 0.0), 1.0); };
    if (n == 1 || x <= xs_[0]) return clamp(std::max(ys_[0], 0.0));
    if (x >= xs_[n - 1]) return clamp(std::max(ys_[n - 1], 0.0));
    // For x strictly between the outer points, e is within 1..n-1.
    const std::size_t e = static_cast<std::size_t>(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
    const double h = std::max(xs_[e] - xs_[e - 1], 1e-9);
    const double a = (xs_[e] - x) / h, b = (x - xs_[e - 1]) / h;
    const double v =
        a * ys_[e - 1] + b * ys_[e] + ((a * a * a - a) * second_[e - 1] + (b * b * b - b) * second_[e]) * h * h / 6;
    return clamp(v);
}

}  // namespace raster_core
