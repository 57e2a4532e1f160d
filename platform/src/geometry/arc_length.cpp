#include "platform/geometry/arc_length.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::geometry {

namespace {

// Eight-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr std::array<double, 4> kNodes{0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
constexpr std::array<double, 4> kWeights{0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                         0.1012285362903763};

double gauss(const Segment& s, double t0, double t1) {
    const double half = (t1 - t0) / 2, mid = (t0 + t1) / 2;
    double sum = 0;
    for (std::size_t i = 0; i < kNodes.size(); ++i) {
        sum +=
            kWeights[i] * (length(s.derivative(mid - half * kNodes[i])) + length(s.derivative(mid + half * kNodes[i])));
    }
    return sum * half;
}

// The integral of the speed over [t0, t1], halving the interval until the two halves
// agree with the whole within `accuracy`.
double integrate(const Segment& s, double t0, double t1, double whole, double accuracy, int depth) {
    const double mid = (t0 + t1) / 2;
    const double left = gauss(s, t0, mid), right = gauss(s, mid, t1);
    if (depth >= 16 || !(std::abs(left + right - whole) > accuracy)) return left + right;
    return integrate(s, t0, mid, left, accuracy / 2, depth + 1) + integrate(s, mid, t1, right, accuracy / 2, depth + 1);
}

// The length of a quadratic over [t0, t1] in closed form. Its speed is 2·|a·t + b|, whose
// square is A·(t − t*)² + h² with t* the parameter closest to a zero velocity. Near-straight
// curves (t* far away) lose precision in this form and are integrated instead.
double quad_length(const Segment& s, double t0, double t1) {
    const Point a = s.p[0] - s.p[1] * 2 + s.p[2], b = s.p[1] - s.p[0];
    const double aa = dot(a, a);
    if (aa <= 0) return 2 * length(b) * (t1 - t0);
    const double centre = -dot(a, b) / aa;
    if (!(std::abs(centre) < 1e3)) return integrate(s, t0, t1, gauss(s, t0, t1), 1e-12 * (length(a) + length(b)), 0);
    const double k = std::abs(cross(a, b)) / aa;
    const auto primitive = [&](double w) {
        const double r = std::hypot(w, k);
        return k > 0 ? 0.5 * (w * r + k * k * std::asinh(w / k)) : 0.5 * w * std::abs(w);
    };
    return 2 * std::sqrt(aa) * (primitive(t1 - centre) - primitive(t0 - centre));
}

double length_between(const Segment& s, double t0, double t1, double accuracy) {
    switch (s.kind) {
        case Segment::Kind::Line: return length(s.p[1] - s.p[0]) * (t1 - t0);
        case Segment::Kind::Quad: return quad_length(s, t0, t1);
        case Segment::Kind::Cubic: break;
    }
    const double polygon = length(s.p[1] - s.p[0]) + length(s.p[2] - s.p[1]) + length(s.p[3] - s.p[2]);
    return integrate(s, t0, t1, gauss(s, t0, t1), std::max(1e-12 * polygon, accuracy), 0);
}

}  // namespace

double arc_length(const Segment& segment, double accuracy) { return length_between(segment, 0, 1, accuracy); }

double inverse_arc_length(const Segment& segment, double target, double accuracy) {
    const double total = arc_length(segment, accuracy);
    if (!(target > 0) || !(total > 0)) return 0;
    if (target >= total) return 1;
    if (segment.kind == Segment::Kind::Line) return target / total;
    // Newton steps on the length, kept inside a shrinking bracket.
    double lo = 0, hi = 1, t = target / total;
    for (int i = 0; i < 64; ++i) {
        const double f = length_between(segment, 0, t, accuracy / 4) - target;
        if (std::abs(f) <= accuracy) break;
        (f > 0 ? hi : lo) = t;
        const double speed = length(segment.derivative(t));
        const double next = speed > 0 ? t - f / speed : lo - 1;
        t = next > lo && next < hi ? next : (lo + hi) / 2;
        if (hi - lo < 1e-15) break;
    }
    return t;
}

}  // namespace platform::geometry
